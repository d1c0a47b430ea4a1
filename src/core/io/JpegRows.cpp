#include "io/JpegRows.h"

#include "io/JpegBands.h"
#include "util/HandOver.h"

#include <tbb/task_arena.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace velmora::jpeg {

namespace {

// A band of about 256 K pixels: its blocks (0.75 MB, 1.5 MB with full chroma) are kept by the
// spares, and its compressor's set-up is a small part of its work. A smaller picture is cut finer,
// into 16 bands, down to 64 K pixels, so that it still gives several cores some.
int bandRowsFor(const CompressionSettings& settings) {
    const double pixels = double(settings.width) * settings.height;
    const double bandPixels = std::clamp(pixels / 16, 65536.0, 262144.0);
    const int unit = mcuRows(settings.chroma);
    const int rows = std::max(1, int(bandPixels / settings.width / unit + 0.5)) * unit;
    return rows < settings.height ? rows : 0;
}

}  // namespace

struct RowEncoder::State final : BandSource {
    const std::uint8_t* rgb = nullptr;
    int rowBytes = 0;
    CompressionSettings settings;
    int bandRows = 0;  // 0: the picture is encoded in one piece, row after row, by the writer

    enum class Stage { Waiting, Made, Failed };
    struct Band {
        Stage stage = Stage::Waiting;
        bool handed = false;  // to the pool, its rows all ready
        CodedBand coded;
    };

    std::mutex lock;
    std::condition_variable changed;
    std::vector<bool> rowReady;  // each row, handed over
    int ready = 0;               // rows handed over from the top, with none missing
    bool closed = false;         // no more rows come: finish() was called
    bool stopping = false;       // the encoder goes away unfinished
    std::vector<Band> bands;
    int joined = 0;  // bands whose bits the writer has read
    std::optional<Result<std::vector<std::uint8_t>>> result;
    // The bands run in the arena of the thread that made the encoder (an export's), whichever
    // thread hands the rows over or waits for them; the writer, which waits for them in order, on
    // a thread of its own.
    tbb::task_arena arena{tbb::task_arena::attach()};
    tbb::task_group making;
    std::thread writer;

    int bandCount() const override { return int(bands.size()); }
    int bandEnd(int band) const { return std::min(settings.height, (band + 1) * bandRows); }

    void start() {
        rowReady.assign(std::size_t(settings.height), false);
        if (bandRows == 0) {
            writer = std::thread([this] { encodeInOrder(); });
            return;
        }
        bands.resize(std::size_t((settings.height + bandRows - 1) / bandRows));
        for (int b = 0; b < bandCount(); ++b) {
            bands[std::size_t(b)].coded.firstRow = b * bandRows;
            bands[std::size_t(b)].coded.rows = bandEnd(b) - b * bandRows;
        }
        writer = std::thread([this] { write(); });
    }

    // How many rows from `next` on may be encoded now, once there are any; 0 when no more will
    // come, -1 when the encoder is going away.
    int waitForRows(int next) {
        std::unique_lock guard(lock);
        changed.wait(guard, [&] { return ready > next || closed || stopping; });
        return stopping ? -1 : ready - next;
    }

    // libjpeg's state, outside the frame that calls setjmp: what changes between it and a jump
    // back keeps its value.
    struct Compression {
        jpeg_compress_struct info{};
        ErrorManager errors;
        VectorDestination destination;
        ~Compression() { jpeg_destroy_compress(&info); }
    };

    // The whole picture through one compressor as its rows come: for a picture too small for
    // bands, or a pool of one thread, where bands would only add their set-up.
    void encodeInOrder() {
        const auto compression = std::make_unique<Compression>();
        jpeg_compress_struct& info = compression->info;
        compression->errors.attach(info);
        if (setjmp(compression->errors.jump)) {
            finishWith(failure(std::string("JPEG encode failed: ") + compression->errors.message));
            return;
        }
        jpeg_create_compress(&info);
        if (!compression->destination.attach(&info,
                                             VectorDestination::expectedBytes(settings.width, settings.height))) {
            finishWith(failure("JPEG encode failed: out of memory"));
            return;
        }
        configure(info, settings, settings.height);
        jpeg_start_compress(&info, TRUE);
        JSAMPROW rows[64];
        while (info.next_scanline < info.image_height) {
            const int next = int(info.next_scanline);
            const int available = std::min(waitForRows(next), int(std::size(rows)));
            if (available <= 0) {
                finishWith(failure(available < 0 ? "JPEG encode stopped" : "JPEG encode: rows missing"));
                return;
            }
            for (int i = 0; i < available; ++i)
                rows[i] = const_cast<JSAMPROW>(rgb + std::size_t(next + i) * std::size_t(rowBytes));
            jpeg_write_scanlines(&info, rows, JDIMENSION(available));
        }
        jpeg_finish_compress(&info);
        finishWith(std::move(compression->destination.bytes));
    }

    void finishWith(Result<std::vector<std::uint8_t>> outcome) {
        std::lock_guard guard(lock);
        result = std::move(outcome);
    }

    // Marks rows first … end - 1 ready (under the lock). Those above `ready` are marked already:
    // rows handed over from the top, each call for all of them so far, cost only the new ones.
    void markReady(int first, int end) {
        for (int row = std::max(first, ready); row < end; ++row) rowReady[std::size_t(row)] = true;
        while (ready < settings.height && rowReady[std::size_t(ready)]) ++ready;
    }

    // Hands the bands over rows first … end - 1 whose rows are all ready to the pool.
    void schedule(int first, int end) {
        std::vector<int> now;
        {
            std::lock_guard guard(lock);
            for (int b = first / bandRows; !stopping && b < bandCount() && b * bandRows < end; ++b) {
                Band& band = bands[std::size_t(b)];
                const auto from = rowReady.begin() + b * bandRows, to = rowReady.begin() + bandEnd(b);
                if (band.handed || !std::all_of(from, to, [](bool row) { return row; })) continue;
                band.handed = true;
                now.push_back(b);
            }
        }
        if (!now.empty())
            arena.execute([&] {
                for (const int b : now) {
                    handingOver(&bands[std::size_t(b)]);
                    making.run([this, b] {
                        takingOver(&bands[std::size_t(b)]);
                        make(b);
                    });
                }
            });
    }

    void make(int b) {
        Band& band = bands[std::size_t(b)];
        bool made = false;
        {
            std::lock_guard guard(lock);
            if (stopping) band.stage = Stage::Failed;
        }
        if (band.stage == Stage::Waiting) {
            try {
                made = !codeBand(rgb, rowBytes, settings, band.coded);
            } catch (...) {
                // Told as a failed band: finish() encodes the whole picture again.
            }
        }
        {
            std::lock_guard guard(lock);
            band.stage = made ? Stage::Made : Stage::Failed;
            if (!made || stopping) band.coded.rest = BitString();
        }
        changed.notify_all();
    }

    const CodedBand* band(int b) override {
        std::unique_lock guard(lock);
        for (; joined < b; ++joined) bands[std::size_t(joined)].coded.rest = BitString();
        changed.wait(guard, [&] {
            return bands[std::size_t(b)].stage != Stage::Waiting || stopping ||
                   (closed && !bands[std::size_t(b)].handed);
        });
        const Band& band = bands[std::size_t(b)];
        return band.stage == Stage::Made && !stopping ? &band.coded : nullptr;
    }

    void write() {
        auto bytes = writeBands(settings, *this);
        std::lock_guard guard(lock);
        // The bands' bits are written: dropped, but those of bands still being coded (an encoder
        // going away stops reading them), which their coding writes into until it ends.
        for (; joined < bandCount(); ++joined)
            if (Band& band = bands[std::size_t(joined)]; !band.handed || band.stage != Stage::Waiting)
                band.coded.rest = BitString();
        result = std::move(bytes);
    }
};

RowEncoder::RowEncoder(const std::uint8_t* rgb, int width, int height, int rowBytes, int quality,
                       std::optional<ChromaSubsampling> chroma)
    : m_state(std::make_unique<State>()) {
    State& s = *m_state;
    s.rgb = rgb;
    s.rowBytes = rowBytes;
    s.settings = {width, height, quality, chroma.value_or(chromaSubsampling(quality))};
    if (!rgb || width < 1 || height < 1 || rowBytes < width * 3) {
        s.result = failure("Cannot encode an empty picture");
        return;
    }
    if (tbb::this_task_arena::max_concurrency() > 1) s.bandRows = bandRowsFor(s.settings);
    s.start();
}

RowEncoder::~RowEncoder() {
    {
        std::lock_guard guard(m_state->lock);
        m_state->stopping = true;
    }
    m_state->changed.notify_all();
    m_state->making.cancel();
    m_state->arena.execute([this] { m_state->making.wait(); });
    if (m_state->writer.joinable()) m_state->writer.join();
}

void RowEncoder::rowsReady(int rows) { rowsReady(0, rows); }

void RowEncoder::rowsReady(int first, int count) {
    State& s = *m_state;
    if (s.rowReady.empty()) return;  // nothing to encode: an empty picture
    const int from = std::clamp(first, 0, s.settings.height);
    const int to = std::clamp(first + std::max(count, 0), from, s.settings.height);
    {
        std::lock_guard guard(s.lock);
        s.markReady(from, to);
    }
    s.changed.notify_all();
    if (s.bandRows > 0) s.schedule(from, to);
}

Result<std::vector<std::uint8_t>> RowEncoder::finish() {
    State& s = *m_state;
    {
        std::lock_guard guard(s.lock);
        s.closed = true;
    }
    s.changed.notify_all();
    // What is left of the bands runs here too, so a pool of one thread finishes them.
    s.arena.execute([&s] { s.making.wait(); });
    if (s.writer.joinable()) s.writer.join();
    std::lock_guard guard(s.lock);
    if (s.result && (*s.result || s.bandRows == 0)) return std::move(*s.result);
    if (s.ready < s.settings.height) return failure("JPEG encode: rows missing");
    // A band or the writer failed: the whole picture at once, the same bytes.
    return encodeRows(s.rgb, s.settings.width, s.settings.height, s.rowBytes, s.settings.quality, s.settings.chroma);
}

}  // namespace velmora::jpeg
