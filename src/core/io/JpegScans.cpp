#include "io/JpegScans.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
// After jpeglib.h: its macros name libjpeg's structures.
#include <jerror.h>

#include <algorithm>
#include <csetjmp>
#include <iterator>
#include <memory>

namespace velmora::jpeg {

namespace {

// libjpeg calls back into these through `library`, the first member, from inside the decoder:
// a fatal error or a warning that means damage jumps back to the setjmp in decodeScans.
struct ScanErrors {
    jpeg_error_mgr library{};
    std::jmp_buf jump{};
    bool readingScans = false;  // false while the headers before the first scan are read
    bool endedEarly = false;    // the data ran out before an end marker
    bool failed = false;
    std::string endMessage;
    std::string message;
};

std::string formatted(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX] = {};
    info->err->format_message(info, text);
    return text;
}

[[noreturn]] void fail(j_common_ptr info) {
    auto* errors = reinterpret_cast<ScanErrors*>(info->err);
    errors->failed = true;
    errors->message = formatted(info);
    std::longjmp(errors->jump, 1);
}

void judge(j_common_ptr info, int level) {
    if (level >= 0) return;  // trace messages
    auto* errors = reinterpret_cast<ScanErrors*>(info->err);
    ++errors->library.num_warnings;
    if (!errors->readingScans) return;  // an odd header: the picture data is untouched
    const jpeg_error_mgr& e = errors->library;
    if (e.msg_code == JWRN_JPEG_EOF) {
        errors->endedEarly = true;
        errors->endMessage = formatted(info);
        return;
    }
    if (!warningMeansDamage(e.msg_code, e.msg_parm.i[0], e.msg_parm.i[1])) return;
    // Data that ran out is what the damage is: the decoder's later complaints follow from it.
    errors->message = errors->endedEarly ? errors->endMessage : formatted(info);
    std::longjmp(errors->jump, 1);
}

// After a progressive picture's scans: whether every coefficient of every component arrived at
// full precision. A file that ends between two scans leaves some missing or coarse.
bool everyCoefficientArrived(const jpeg_decompress_struct& info) {
    if (!info.progressive_mode || !info.coef_bits) return true;
    for (int c = 0; c < info.num_components; ++c)
        for (int k = 0; k < DCTSIZE2; ++k)
            if (info.coef_bits[c][k] != 0) return false;
    return true;
}

// libjpeg's state, outside the frame that calls setjmp: what changes between it and a jump back
// keeps its value.
struct Decompression {
    jpeg_decompress_struct info{};
    ScanErrors errors;
    bool created = false;
    ~Decompression() {
        if (created) jpeg_destroy_decompress(&info);
    }
};

}  // namespace

bool warningMeansDamage(int code, int, int secondParameter) {
    // Bytes between the last scan and the end marker: the scans themselves decoded whole.
    if (code == JWRN_EXTRANEOUS_DATA && secondParameter == 0xD9) return false;
    return true;
}

ScanOutcome decodeScans(std::span<const std::uint8_t> bytes, const ScanRequest& request, std::uint8_t* rgb) {
    const auto decompression = std::make_unique<Decompression>();
    jpeg_decompress_struct& info = decompression->info;
    ScanErrors& errors = decompression->errors;
    info.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = fail;
    errors.library.emit_message = judge;
    const std::size_t rowBytes = std::size_t(request.width) * 3;
    if (setjmp(errors.jump)) {
        return {errors.failed ? ScanOutcome::Kind::Failed : ScanOutcome::Kind::Damaged, errors.message};
    }
    jpeg_create_decompress(&info);
    decompression->created = true;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    errors.readingScans = true;
    info.out_color_space = JCS_EXT_RGB;
    info.scale_num = static_cast<unsigned>(request.scaleNum);
    info.scale_denom = static_cast<unsigned>(request.scaleDenom);
    info.dct_method = request.fastIdct ? JDCT_IFAST : JDCT_ISLOW;
    jpeg_calc_output_dimensions(&info);
    if (int(info.output_width) != request.width || int(info.output_height) != request.height)
        return {ScanOutcome::Kind::Failed, "the scaled size is not the one asked for"};
    // A progressive picture's scans are all read here, before its first row comes out.
    jpeg_start_decompress(&info);
    if (errors.endedEarly && !everyCoefficientArrived(info)) return {ScanOutcome::Kind::Damaged, errors.endMessage};
    // A plain array: a jump back must skip no destructor.
    JSAMPROW rows[16];
    while (info.output_scanline < info.output_height) {
        const JDIMENSION next = info.output_scanline;
        const JDIMENSION count = std::min<JDIMENSION>(JDIMENSION(std::size(rows)), info.output_height - next);
        for (JDIMENSION i = 0; i < count; ++i) rows[i] = rgb + std::size_t(next + i) * rowBytes;
        jpeg_read_scanlines(&info, rows, count);
    }
    // Read before finishing: jpeg_finish_decompress frees the coefficient table with the image's memory.
    const bool coefficientsArrived = everyCoefficientArrived(info);
    jpeg_finish_decompress(&info);
    if (errors.endedEarly && !coefficientsArrived) return {ScanOutcome::Kind::Damaged, errors.endMessage};
    return {};
}

}  // namespace velmora::jpeg
