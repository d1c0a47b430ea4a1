#include "io/JpegBands.h"

// libjpeg's internal interface: its stages are called one by one here.
#include <jpegint.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>

namespace velmora::jpeg {

namespace {

// The band's compressor writes headers too: nobody reads them.
struct DiscardDestination {
    jpeg_destination_mgr manager{};  // first: libjpeg sees only this
    JOCTET buffer[4096];

    void attach(j_compress_ptr info) {
        manager.init_destination = restart;
        manager.empty_output_buffer = [](j_compress_ptr info) -> boolean {
            restart(info);
            return TRUE;
        };
        manager.term_destination = [](j_compress_ptr) {};
        info->dest = &manager;
    }
    static void restart(j_compress_ptr info) {
        auto* self = reinterpret_cast<DiscardDestination*>(info->dest);
        self->manager.next_output_byte = self->buffer;
        self->manager.free_in_buffer = sizeof self->buffer;
    }
};

// Takes the place of the band compressor's coefficient stage: each MCU row's samples, colour
// converted, downsampled and expanded at the edges by the stages before, go through the forward
// DCT into the band's blocks instead of on to the entropy coder.
struct BlockCapture {
    jpeg_c_coef_controller controller{};  // first: libjpeg sees only this
    BandBlocks* band = nullptr;
    JDIMENSION mcuRow = 0;

    static boolean captureRow(j_compress_ptr info, JSAMPIMAGE input) {
        auto* self = reinterpret_cast<BlockCapture*>(info->coef);
        const bool last = self->mcuRow + 1 == info->total_iMCU_rows;
        for (int c = 0; c < info->num_components; ++c) {
            jpeg_component_info* component = &info->comp_info[c];
            // Block rows below the picture's last are made up by the writer, as by the library.
            const int blockRows = last ? component->last_row_height : component->v_samp_factor;
            for (int y = 0; y < blockRows; ++y) {
                const std::size_t row = std::size_t(self->mcuRow) * std::size_t(component->v_samp_factor) + y;
                info->fdct->forward_DCT(info, component, input[c],
                                        self->band->planes[c] + row * self->band->blocksPerRow[c],
                                        JDIMENSION(y * DCTSIZE), 0, component->width_in_blocks);
            }
        }
        ++self->mcuRow;
        return TRUE;
    }
};

struct BandCompression {
    jpeg_compress_struct info{};
    ErrorManager errors;
    DiscardDestination destination;
    BlockCapture capture;
    ~BandCompression() { jpeg_destroy_compress(&info); }
};

// The blocks' memory, laid out component after component; false when there is none.
bool allocateBlocks(const jpeg_compress_struct& info, BandBlocks& band) {
    std::size_t blocks = 0;
    std::array<std::size_t, 3> starts{};
    for (int c = 0; c < 3; ++c) {
        const jpeg_component_info& component = info.comp_info[c];
        starts[c] = blocks;
        band.blocksPerRow[c] = component.width_in_blocks;
        blocks += band.blocksPerRow[c] * std::size_t(info.total_iMCU_rows) * std::size_t(component.v_samp_factor);
    }
    try {
        band.memory = spares::Lent(spares::takeOrAllocate(blocks * sizeof(JBLOCK)));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int c = 0; c < 3; ++c) band.planes[c] = band.memory.as<JBLOCK>() + starts[c];
    return true;
}

// Takes the place of the writer's coefficient stage: each MCU row's blocks come from its band, with
// the library's dummy blocks past the right and bottom edges (no AC, the DC of the block before).
struct BandCoder {
    jpeg_c_coef_controller controller{};  // first: libjpeg sees only this
    BandSource* source = nullptr;
    int rowsPerMcuRow = 0;
    JDIMENSION mcuRow = 0;
    JBLOCK dummies[C_MAX_BLOCKS_IN_MCU] = {};

    static boolean codeRow(j_compress_ptr info, JSAMPIMAGE) {
        auto* self = reinterpret_cast<BandCoder*>(info->coef);
        const BandBlocks* band = self->source->bandAt(int(self->mcuRow) * self->rowsPerMcuRow);
        // libjpeg cannot suspend here, so this ends the encoding with an error.
        if (!band) return FALSE;
        const std::size_t local = self->mcuRow - JDIMENSION(band->firstRow / self->rowsPerMcuRow);
        const bool lastRow = self->mcuRow + 1 == info->total_iMCU_rows;
        JBLOCKROW mcu[C_MAX_BLOCKS_IN_MCU];
        for (JDIMENSION column = 0; column < info->MCUs_per_row; ++column) {
            const bool lastColumn = column + 1 == info->MCUs_per_row;
            int n = 0;
            for (int s = 0; s < info->comps_in_scan; ++s) {
                const jpeg_component_info* component = info->cur_comp_info[s];
                const int c = component->component_index;
                const int count = lastColumn ? component->last_col_width : component->MCU_width;
                for (int y = 0; y < component->MCU_height; ++y) {
                    int x = 0;
                    if (!lastRow || y < component->last_row_height) {
                        JBLOCKROW blocks = band->planes[c] +
                                           (local * std::size_t(component->v_samp_factor) + y) * band->blocksPerRow[c] +
                                           std::size_t(column) * std::size_t(component->MCU_width);
                        for (; x < count; ++x) mcu[n++] = blocks + x;
                    }
                    for (; x < component->MCU_width; ++x, ++n) {
                        mcu[n] = &self->dummies[n];
                        mcu[n][0][0] = mcu[n - 1][0][0];
                    }
                }
            }
            if (!info->entropy->encode_mcu(info, mcu)) return FALSE;
        }
        ++self->mcuRow;
        return TRUE;
    }
};

struct WriterCompression {
    jpeg_compress_struct info{};
    ErrorManager errors;
    VectorDestination destination;
    BandCoder coder;
    ~WriterCompression() { jpeg_destroy_compress(&info); }
};

}  // namespace

std::optional<std::string> quantiseBand(const std::uint8_t* rgb, int rowBytes, const CompressionSettings& settings,
                                        BandBlocks& band) {
    // libjpeg's state, outside the frame that calls setjmp: what changes between it and a jump
    // back keeps its value.
    const auto compression = std::make_unique<BandCompression>();
    jpeg_compress_struct& info = compression->info;
    compression->errors.attach(info);
    if (setjmp(compression->errors.jump)) return std::string(compression->errors.message);
    jpeg_create_compress(&info);
    compression->destination.attach(&info);
    configure(info, settings, band.rows);
    jpeg_start_compress(&info, TRUE);
    if (info.num_components != 3 || !allocateBlocks(info, band)) return std::string("out of memory");
    compression->capture.band = &band;
    compression->capture.controller.start_pass = [](j_compress_ptr, J_BUF_MODE) {};
    compression->capture.controller.compress_data = BlockCapture::captureRow;
    info.coef = &compression->capture.controller;
    JSAMPROW rows[64];
    while (info.next_scanline < info.image_height) {
        const int next = int(info.next_scanline);
        const int count = std::min(band.rows - next, int(std::size(rows)));
        for (int i = 0; i < count; ++i)
            rows[i] = const_cast<JSAMPROW>(rgb + std::size_t(band.firstRow + next + i) * std::size_t(rowBytes));
        jpeg_write_scanlines(&info, rows, JDIMENSION(count));
    }
    // Every MCU row is made once the last row is in; the rest of the compression is not wanted.
    jpeg_abort_compress(&info);
    return std::nullopt;
}

Result<std::vector<std::uint8_t>> writeBands(const CompressionSettings& settings, BandSource& source) {
    const auto compression = std::make_unique<WriterCompression>();
    jpeg_compress_struct& info = compression->info;
    compression->errors.attach(info);
    if (setjmp(compression->errors.jump))
        return failure(std::string("JPEG encode failed: ") + compression->errors.message);
    jpeg_create_compress(&info);
    if (!compression->destination.attach(&info,
                                         VectorDestination::expectedBytes(settings.width, settings.height)))
        return failure("JPEG encode failed: out of memory");
    configure(info, settings, settings.height);
    // The coefficient stage that would read these is replaced before it runs.
    jvirt_barray_ptr unused[MAX_COMPONENTS] = {};
    jpeg_write_coefficients(&info, unused);
    BandCoder& coder = compression->coder;
    coder.source = &source;
    coder.rowsPerMcuRow = mcuRows(settings.chroma);
    coder.controller.start_pass = [](j_compress_ptr, J_BUF_MODE) {};
    coder.controller.compress_data = BandCoder::codeRow;
    info.coef = &coder.controller;
    jpeg_finish_compress(&info);
    return std::move(compression->destination.bytes);
}

}  // namespace velmora::jpeg
