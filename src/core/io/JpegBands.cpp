#include "io/JpegBands.h"

#include "util/SpareMemory.h"

#include <algorithm>
#include <cstring>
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

// A band's quantised blocks: for each component, block rows of blocksPerRow blocks, top first.
struct BandBlocks {
    spares::Lent memory;
    std::array<JBLOCKROW, 3> planes{};
    std::array<std::size_t, 3> blocksPerRow{};

    // False when there is no memory for them.
    bool allocate(const jpeg_compress_struct& info) {
        std::size_t blocks = 0;
        std::array<std::size_t, 3> starts{};
        for (int c = 0; c < 3; ++c) {
            const jpeg_component_info& component = info.comp_info[c];
            starts[c] = blocks;
            blocksPerRow[c] = component.width_in_blocks;
            blocks += blocksPerRow[c] * std::size_t(info.total_iMCU_rows) * std::size_t(component.v_samp_factor);
        }
        try {
            memory = spares::Lent(spares::takeOrAllocate(blocks * sizeof(JBLOCK)));
        } catch (const std::bad_alloc&) {
            return false;
        }
        for (int c = 0; c < 3; ++c) planes[c] = memory.as<JBLOCK>() + starts[c];
        return true;
    }
};

// Takes the place of the band compressor's coefficient stage: each MCU row's samples, colour
// converted, downsampled and expanded at the edges by the stages before, go through the forward
// DCT into the band's blocks instead of on to the entropy coder.
struct BlockCapture {
    jpeg_c_coef_controller controller{};  // first: libjpeg sees only this
    BandBlocks* blocks = nullptr;
    JDIMENSION mcuRow = 0;

    static boolean captureRow(j_compress_ptr info, JSAMPIMAGE input) {
        auto* self = reinterpret_cast<BlockCapture*>(info->coef);
        const bool last = self->mcuRow + 1 == info->total_iMCU_rows;
        for (int c = 0; c < info->num_components; ++c) {
            jpeg_component_info* component = &info->comp_info[c];
            // Block rows below the picture's last are made up when the MCUs are coded.
            const int blockRows = last ? component->last_row_height : component->v_samp_factor;
            for (int y = 0; y < blockRows; ++y) {
                const std::size_t row = std::size_t(self->mcuRow) * std::size_t(component->v_samp_factor) + y;
                info->fdct->forward_DCT(info, component, input[c],
                                        self->blocks->planes[c] + row * self->blocks->blocksPerRow[c],
                                        JDIMENSION(y * DCTSIZE), 0, component->width_in_blocks);
            }
        }
        ++self->mcuRow;
        return TRUE;
    }
};

// The blocks of one MCU in the order they are coded, with the library's dummy blocks past the
// right and bottom edges (no AC, the DC of the block before); how many.
int gatherMcu(const jpeg_compress_struct& info, const BandBlocks& blocks, JDIMENSION mcuRow, JDIMENSION column,
              JBLOCKROW* mcu, int* componentOf, JBLOCK* dummies) {
    const bool lastRow = mcuRow + 1 == info.total_iMCU_rows;
    const bool lastColumn = column + 1 == info.MCUs_per_row;
    int n = 0;
    for (int s = 0; s < info.comps_in_scan; ++s) {
        const jpeg_component_info* component = info.cur_comp_info[s];
        const int c = component->component_index;
        const int count = lastColumn ? component->last_col_width : component->MCU_width;
        for (int y = 0; y < component->MCU_height; ++y) {
            int x = 0;
            if (!lastRow || y < component->last_row_height) {
                JBLOCKROW row =
                    blocks.planes[c] +
                    (std::size_t(mcuRow) * std::size_t(component->v_samp_factor) + y) * blocks.blocksPerRow[c] +
                    std::size_t(column) * std::size_t(component->MCU_width);
                for (; x < count; ++x, ++n) {
                    mcu[n] = row + x;
                    componentOf[n] = c;
                }
            }
            for (; x < component->MCU_width; ++x, ++n) {
                mcu[n] = &dummies[n];
                mcu[n][0][0] = mcu[n - 1][0][0];
                componentOf[n] = c;
            }
        }
    }
    return n;
}

struct ComponentCodes {
    std::array<HuffmanCodes, 3> dc, ac;

    explicit ComponentCodes(const jpeg_compress_struct& info) {
        for (int c = 0; c < 3; ++c) {
            dc[c] = HuffmanCodes::from(*info.dc_huff_tbl_ptrs[info.comp_info[c].dc_tbl_no]);
            ac[c] = HuffmanCodes::from(*info.ac_huff_tbl_ptrs[info.comp_info[c].ac_tbl_no]);
            complete = complete && dc[c].completeForDc() && ac[c].completeForAc();
        }
    }
    bool complete = true;
};

// Codes the band's MCUs after its first into `band.rest`; false when a block cannot be coded.
bool codeMcus(const jpeg_compress_struct& info, const BandBlocks& blocks, CodedBand& band) {
    const ComponentCodes codes(info);
    if (!codes.complete) return false;
    JBLOCK dummies[C_MAX_BLOCKS_IN_MCU] = {};
    JBLOCKROW mcu[C_MAX_BLOCKS_IN_MCU];
    int componentOf[C_MAX_BLOCKS_IN_MCU];
    std::array<int, 3>& lastDc = band.lastDc;
    // About 3 bits a pixel, as a photo takes at the export's usual qualities.
    band.rest = BitString(std::size_t(info.image_width) * info.image_height * 3 / 8);
    for (JDIMENSION row = 0; row < info.total_iMCU_rows; ++row)
        for (JDIMENSION column = 0; column < info.MCUs_per_row; ++column) {
            const int n = gatherMcu(info, blocks, row, column, mcu, componentOf, dummies);
            if (row == 0 && column == 0) {
                band.firstMcuBlocks = n;
                for (int i = 0; i < n; ++i) {
                    std::memcpy(band.firstMcu[i], mcu[i], sizeof(JBLOCK));
                    band.componentOf[i] = componentOf[i];
                    lastDc[componentOf[i]] = mcu[i][0][0];
                }
                continue;
            }
            for (int i = 0; i < n; ++i) {
                const int c = componentOf[i];
                if (!codeBlock(band.rest, *mcu[i], lastDc[c], codes.dc[c], codes.ac[c])) return false;
            }
        }
    band.rest.close();
    return true;
}

struct BandCompression {
    jpeg_compress_struct info{};
    ErrorManager errors;
    DiscardDestination destination;
    BlockCapture capture;
    BandBlocks blocks;
    ~BandCompression() { jpeg_destroy_compress(&info); }
};

// The scan's bytes from the bands, in order; false when a band is missing or cannot be coded.
bool joinBands(const jpeg_compress_struct& info, BandSource& source, ScanBytes& scan) {
    const ComponentCodes codes(info);
    if (!codes.complete) return false;
    std::array<int, 3> lastDc{};
    for (int b = 0; b < source.bandCount(); ++b) {
        const CodedBand* band = source.band(b);
        if (!band) return false;
        BitString first(64);
        for (int i = 0; i < band->firstMcuBlocks; ++i) {
            const int c = band->componentOf[i];
            if (!codeBlock(first, band->firstMcu[i], lastDc[c], codes.dc[c], codes.ac[c])) return false;
        }
        first.close();
        scan.append(first);
        scan.append(band->rest);
        lastDc = band->lastDc;
    }
    scan.finish();
    return true;
}

// Takes the place of the writer's coefficient stage: at the first MCU row, after the headers, the
// scan's bytes, joined before; nothing at the others.
struct ScanCopy {
    jpeg_c_coef_controller controller{};  // first: libjpeg sees only this
    const std::uint8_t* bytes = nullptr;
    std::size_t size = 0;

    static boolean copy(j_compress_ptr info, JSAMPIMAGE) {
        auto* self = reinterpret_cast<ScanCopy*>(info->coef);
        jpeg_destination_mgr& destination = *info->dest;
        for (std::size_t at = 0; at < self->size;) {
            if (destination.free_in_buffer == 0 && !destination.empty_output_buffer(info)) return FALSE;
            const std::size_t count = std::min(destination.free_in_buffer, self->size - at);
            std::memcpy(destination.next_output_byte, self->bytes + at, count);
            destination.next_output_byte += count;
            destination.free_in_buffer -= count;
            at += count;
        }
        self->size = 0;
        return TRUE;
    }
};

struct WriterCompression {
    jpeg_compress_struct info{};
    ErrorManager errors;
    VectorDestination destination;
    std::optional<ScanBytes> scan;
    ScanCopy copy;
    ~WriterCompression() { jpeg_destroy_compress(&info); }
};

}  // namespace

std::optional<std::string> codeBand(const std::uint8_t* rgb, int rowBytes, const CompressionSettings& settings,
                                    CodedBand& band) {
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
    if (info.num_components != 3 || info.comps_in_scan != 3 || !compression->blocks.allocate(info))
        return std::string("out of memory");
    compression->capture.blocks = &compression->blocks;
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
    // Every MCU row is made once the last row is in.
    if (!codeMcus(info, compression->blocks, band))
        return std::string("a coefficient out of range, or a table without its code");
    return std::nullopt;
}

Result<std::vector<std::uint8_t>> writeBands(const CompressionSettings& settings, BandSource& source) {
    const auto compression = std::make_unique<WriterCompression>();
    jpeg_compress_struct& info = compression->info;
    compression->errors.attach(info);
    if (setjmp(compression->errors.jump))
        return failure(std::string("JPEG encode failed: ") + compression->errors.message);
    jpeg_create_compress(&info);
    const std::size_t expected = VectorDestination::expectedBytes(settings.width, settings.height);
    if (!compression->destination.attach(&info, expected)) return failure("JPEG encode failed: out of memory");
    configure(info, settings, settings.height);
    // The coefficient stage that would read these is replaced before it runs.
    jvirt_barray_ptr unused[MAX_COMPONENTS] = {};
    jpeg_write_coefficients(&info, unused);
    ScanBytes& scan = compression->scan.emplace(expected);
    if (!joinBands(info, source, scan)) return failure("JPEG encode: a band missing");
    compression->copy.bytes = scan.bytes().data();
    compression->copy.size = scan.bytes().size();
    compression->copy.controller.start_pass = [](j_compress_ptr, J_BUF_MODE) {};
    compression->copy.controller.compress_data = ScanCopy::copy;
    info.coef = &compression->copy.controller;
    jpeg_finish_compress(&info);
    return std::move(compression->destination.bytes);
}

}  // namespace velmora::jpeg
