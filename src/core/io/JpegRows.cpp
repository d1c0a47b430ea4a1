#include "io/JpegRows.h"

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>
#include <cstddef>
#include <cstdio>
// After jpeglib.h: its macros name libjpeg's structures.
#include <jerror.h>

#include <algorithm>
#include <condition_variable>
#include <csetjmp>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string>
#include <thread>

namespace velmora::jpeg {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the encoder's setjmp with the library's message.
struct ErrorManager {
    jpeg_error_mgr library{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
};

void exitWithMessage(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    info->err->format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

void silently(j_common_ptr) {}

// The encoded bytes straight into the vector that is handed on, sized from an estimate: libjpeg's
// memory destination starts at 4 KB and moves into a fresh block of twice the size each time it
// fills, and its bytes are then copied once more into a vector, each copy on pages faulted in anew.
struct VectorDestination {
    jpeg_destination_mgr manager{};  // first: libjpeg sees only this
    std::vector<std::uint8_t> bytes;

    // About 3 bits a pixel, what a photo takes at the export's usual qualities, and the headers: a
    // photo that takes more grows the vector by half, once or twice.
    static std::size_t expectedBytes(int width, int height) {
        constexpr std::size_t kHeaders = std::size_t(64) << 10;
        return std::size_t(width) * std::size_t(height) * 3 / 8 + kHeaders;
    }

    // False when there is no memory for the expected bytes.
    bool attach(j_compress_ptr info, std::size_t expected) {
        try {
            bytes.resize(expected);
        } catch (const std::bad_alloc&) {
            return false;
        }
        manager.init_destination = [](j_compress_ptr) {};
        manager.empty_output_buffer = grow;
        manager.term_destination = [](j_compress_ptr info) {
            auto* self = reinterpret_cast<VectorDestination*>(info->dest);
            self->bytes.resize(self->bytes.size() - self->manager.free_in_buffer);
        };
        manager.next_output_byte = bytes.data();
        manager.free_in_buffer = bytes.size();
        info->dest = &manager;
        return true;
    }

    // The vector is full: libjpeg goes on writing where it ended.
    static boolean grow(j_compress_ptr info) {
        auto* self = reinterpret_cast<VectorDestination*>(info->dest);
        const std::size_t used = self->bytes.size();
        bool grown = true;
        try {
            self->bytes.resize(used + used / 2 + 1);
        } catch (const std::bad_alloc&) {
            grown = false;
        }
        // Outside the handler: the error jumps back to the encoder, past no live exception.
        if (!grown) ERREXIT(info, JERR_OUT_OF_MEMORY);
        self->manager.next_output_byte = self->bytes.data() + used;
        self->manager.free_in_buffer = self->bytes.size() - used;
        return TRUE;
    }
};

}  // namespace

struct RowEncoder::State {
    const std::uint8_t* rgb = nullptr;
    int width = 0, height = 0, rowBytes = 0, quality = 0;
    ChromaSubsampling chroma = ChromaSubsampling::Half;

    std::mutex lock;
    std::condition_variable changed;
    int ready = 0;          // rows handed over
    bool closed = false;    // no more rows come: finish() was called
    bool stopping = false;  // the encoder goes away unfinished
    std::optional<Result<std::vector<std::uint8_t>>> result;
    std::thread worker;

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

    // tjCompress2's settings for packed RGB with the accurate DCT, made through libjpeg's own
    // interface, which takes rows in parts: the same encoder, so the same bytes.
    void encode() {
        const auto compression = std::make_unique<Compression>();
        jpeg_compress_struct& info = compression->info;
        ErrorManager& errors = compression->errors;
        info.err = jpeg_std_error(&errors.library);
        errors.library.error_exit = exitWithMessage;
        errors.library.output_message = silently;
        if (setjmp(errors.jump)) {
            finishWith(failure(std::string("JPEG encode failed: ") + errors.message));
            return;
        }
        jpeg_create_compress(&info);
        if (!compression->destination.attach(&info, VectorDestination::expectedBytes(width, height))) {
            finishWith(failure("JPEG encode failed: out of memory"));
            return;
        }
        info.image_width = JDIMENSION(width);
        info.image_height = JDIMENSION(height);
        info.input_components = 3;
        info.in_color_space = JCS_EXT_RGB;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, std::clamp(quality, 1, 100), TRUE);
        info.dct_method = JDCT_ISLOW;
        jpeg_set_colorspace(&info, JCS_YCbCr);
        const int luma = chroma == ChromaSubsampling::Full ? 1 : 2;
        info.comp_info[0].h_samp_factor = info.comp_info[0].v_samp_factor = luma;
        for (int c = 1; c < 3; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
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
        changed.notify_all();
    }
};

RowEncoder::RowEncoder(const std::uint8_t* rgb, int width, int height, int rowBytes, int quality,
                       std::optional<ChromaSubsampling> chroma)
    : m_state(std::make_unique<State>()) {
    State& s = *m_state;
    s.rgb = rgb;
    s.width = width;
    s.height = height;
    s.rowBytes = rowBytes;
    s.quality = quality;
    s.chroma = chroma.value_or(chromaSubsampling(quality));
    if (!rgb || width < 1 || height < 1 || rowBytes < width * 3) {
        m_state->result = failure("Cannot encode an empty picture");
        return;
    }
    m_state->worker = std::thread([state = m_state.get()] { state->encode(); });
}

RowEncoder::~RowEncoder() {
    {
        std::lock_guard guard(m_state->lock);
        m_state->stopping = true;
    }
    m_state->changed.notify_all();
    if (m_state->worker.joinable()) m_state->worker.join();
}

void RowEncoder::rowsReady(int rows) {
    {
        std::lock_guard guard(m_state->lock);
        m_state->ready = std::clamp(rows, m_state->ready, m_state->height);
    }
    m_state->changed.notify_all();
}

Result<std::vector<std::uint8_t>> RowEncoder::finish() {
    {
        std::lock_guard guard(m_state->lock);
        m_state->closed = true;
    }
    m_state->changed.notify_all();
    if (m_state->worker.joinable()) m_state->worker.join();
    std::lock_guard guard(m_state->lock);
    return m_state->result.value_or(failure("JPEG encode did not run"));
}

}  // namespace velmora::jpeg
