#include "io/JpegRows.h"

#include "io/JpegBands.h"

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
    // A picture of one band is encoded whole at the end: it is small, and fast to encode.
    return rows < settings.height ? rows : 0;
}

}  // namespace

struct RowEncoder::State final : BandSource {
    const std::uint8_t* rgb = nullptr;
    int rowBytes = 0;
    CompressionSettings settings;
    int bandRows = 0;  // 0: the picture is encoded whole by finish()

    enum class Stage { Waiting, Made, Failed };
    struct Band {
        Stage stage = Stage::Waiting;
        BandBlocks blocks;
    };

    std::mutex lock;
    std::condition_variable changed;
    int ready = 0;          // rows handed over
    bool closed = false;    // no more rows come: finish() was called
    bool stopping = false;  // the encoder goes away unfinished
    std::vector<Band> bands;
    int scheduled = 0;  // bands handed to the pool, in order
    int coded = 0;      // bands whose blocks the writer has read
    std::optional<Result<std::vector<std::uint8_t>>> result;
    // The bands run on the pool of the thread that hands the rows over (an export's arena); the
    // writer, which waits for them in order, on a thread of its own.
    tbb::task_group making;
    std::thread writer;

    int bandCount() const { return int(bands.size()); }
    int bandEnd(int band) const { return std::min(settings.height, (band + 1) * bandRows); }

    void start() {
        bands.resize(std::size_t((settings.height + bandRows - 1) / bandRows));
        for (int b = 0; b < bandCount(); ++b) {
            bands[std::size_t(b)].blocks.firstRow = b * bandRows;
            bands[std::size_t(b)].blocks.rows = bandEnd(b) - b * bandRows;
        }
        writer = std::thread([this] { write(); });
    }

    // Hands the bands whose rows are all ready to the pool.
    void schedule() {
        int first = 0, end = 0;
        {
            std::lock_guard guard(lock);
            first = end = scheduled;
            while (!stopping && end < bandCount() && bandEnd(end) <= ready) ++end;
            scheduled = end;
        }
        for (int b = first; b < end; ++b) making.run([this, b] { make(b); });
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
                made = !quantiseBand(rgb, rowBytes, settings, band.blocks);
            } catch (...) {
                // Told as a failed band: finish() encodes the whole picture again.
            }
        }
        {
            std::lock_guard guard(lock);
            band.stage = made ? Stage::Made : Stage::Failed;
            if (!made) band.blocks.memory = {};
        }
        changed.notify_all();
    }

    const BandBlocks* bandAt(int row) override {
        const int b = row / bandRows;
        std::unique_lock guard(lock);
        for (; coded < b; ++coded) bands[std::size_t(coded)].blocks.memory = {};
        changed.wait(guard, [&] {
            return bands[std::size_t(b)].stage != Stage::Waiting || stopping || (closed && b >= scheduled);
        });
        const Band& band = bands[std::size_t(b)];
        return band.stage == Stage::Made && !stopping ? &band.blocks : nullptr;
    }

    void write() {
        auto bytes = writeBands(settings, *this);
        std::lock_guard guard(lock);
        for (; coded < bandCount(); ++coded) bands[std::size_t(coded)].blocks.memory = {};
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
    s.bandRows = bandRowsFor(s.settings);
    if (s.bandRows > 0) s.start();
}

RowEncoder::~RowEncoder() {
    {
        std::lock_guard guard(m_state->lock);
        m_state->stopping = true;
    }
    m_state->changed.notify_all();
    m_state->making.cancel();
    m_state->making.wait();
    if (m_state->writer.joinable()) m_state->writer.join();
}

void RowEncoder::rowsReady(int rows) {
    {
        std::lock_guard guard(m_state->lock);
        m_state->ready = std::clamp(rows, m_state->ready, m_state->settings.height);
    }
    if (m_state->bandRows > 0) m_state->schedule();
}

Result<std::vector<std::uint8_t>> RowEncoder::finish() {
    State& s = *m_state;
    {
        std::lock_guard guard(s.lock);
        s.closed = true;
    }
    s.changed.notify_all();
    // What is left of the bands runs here too, so a pool of one thread finishes them.
    s.making.wait();
    if (s.writer.joinable()) s.writer.join();
    std::lock_guard guard(s.lock);
    if (s.result && (*s.result || s.bandRows == 0)) return std::move(*s.result);
    if (s.ready < s.settings.height) return failure("JPEG encode: rows missing");
    // Small, or a band or the writer failed: the whole picture at once, the same bytes.
    return encodeRows(s.rgb, s.settings.width, s.settings.height, s.rowBytes, s.settings.quality, s.settings.chroma);
}

}  // namespace velmora::jpeg
