#include "render/RawDecode.h"

#include "image/KernelAdapter.h"
#include "image/Parallel.h"
#include "image/SourceNodes.h"
#include "io/PictureProblem.h"
#include "io/RawLimits.h"
#include "render/CameraToWorking.h"
#include "render/DevelopingLibRaw.h"
#include "util/SpareMemory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace velmora {

namespace {

using whitebalance::Chromaticity;
using whitebalance::Matrix3;

// LibRaw's state is far too large for the stack. Its default handler prints damaged or missing
// pixel data to stderr and carries on; here it is ignored (the white point reads no pixels).
std::unique_ptr<LibRaw> quietLibRaw() {
    auto raw = std::make_unique<LibRaw>();
    limitRawMemory(*raw);
    raw->set_dataerror_handler([](void*, const char*, const int) {}, nullptr);
    return raw;
}

struct ProcessedDeleter {
    void operator()(libraw_processed_image_t* image) const { LibRaw::dcraw_clear_mem(image); }
};

// Colour temperatures of the EXIF light sources a DNG names for its calibration; 0 when unknown.
double temperatureOfLightSource(int code) {
    switch (code) {
    case 1:
    case 4:
    case 9: return 5500;  // daylight, flash, fine weather
    case 2:
    case 14: return 4150;  // fluorescent, cool white fluorescent
    case 3: return 2850;   // tungsten
    case 10: return 6500;  // cloudy
    case 11: return 7500;  // shade
    case 12: return 6430;  // daylight fluorescent
    case 13: return 5000;  // day white fluorescent
    case 15: return 3450;  // white fluorescent
    case 17: return 2856;  // standard light A
    case 18: return 4874;  // B
    case 19: return 6774;  // C
    case 20: return 5503;  // D55
    case 21: return 6504;  // D65
    case 22: return 7504;  // D75
    case 23: return 5003;  // D50
    case 24: return 3200;  // studio tungsten
    default: return 0;
    }
}

bool isZero(const Matrix3& m) {
    for (const auto& row : m)
        for (double v : row)
            if (v != 0) return false;
    return true;
}

Matrix3 blend(const Matrix3& a, const Matrix3& b, double weightOfA) {
    Matrix3 m{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m[i][j] = weightOfA * a[i][j] + (1 - weightOfA) * b[i][j];
    return m;
}

std::optional<Chromaticity> whiteOf(const Matrix3& xyzToCamera, const std::array<double, 3>& neutral) {
    const auto cameraToXyz = whitebalance::inverse(xyzToCamera);
    if (!cameraToXyz) return std::nullopt;
    const auto xyz = whitebalance::multiply(*cameraToXyz, neutral);
    if (!(xyz[0] + xyz[1] + xyz[2] > 0)) return std::nullopt;
    return whitebalance::chromaticityOfXYZ(xyz);
}

}  // namespace

namespace {

// A file opened and its photosites unpacked, ready for developments at any size: the values
// that every development starts from, with the file checked whole.
Result<std::unique_ptr<DevelopingLibRaw>> unpackFile(const std::filesystem::path& file) {
    auto raw = std::make_unique<DevelopingLibRaw>();
    auto& params = raw->imgdata.params;
    params.output_bps = 16;
    params.gamm[0] = 1.0;  // linear output
    params.gamm[1] = 1.0;
    params.no_auto_bright = 1;
    params.use_camera_wb = 1;
    params.output_color = 0;        // camera space: LibRaw's integer conversion would clip the gamut
    params.highlight = 1;           // unclip: every channel up to its own white level, neutralised below
    params.adjust_maximum_thr = 0;  // the file's white level, not a guess from the brightest pixel
    if (raw->openChecked(file) != LIBRAW_SUCCESS) return failure(std::string(kNotRaw) + file.filename().string());
    // A truncated file would develop with made-up pixels.
    if (const auto damage = raw->damage()) return failure(std::string(kDamagedPicture) + "RAW: " + *damage);
    const auto held = reserveRaw(*raw);
    if (!held) return tl::unexpected(held.error());
    if (raw->imgdata.idata.colors != 3) params.highlight = 2;  // LibRaw's blend, for four-colour cameras
    if (raw->unpack() != LIBRAW_SUCCESS) {
        if (const auto damage = raw->damage()) return failure(std::string(kDamagedPicture) + "RAW: " + *damage);
        return failure(std::string(kDamagedPicture) + "RAW: its pixel data cannot be read");
    }
    if (const auto damage = raw->damage()) return failure(std::string(kDamagedPicture) + "RAW: " + *damage);
    return raw;
}

// A developed file ready to be read row by row: LibRaw's working image read in place, its 16-bit
// memory image, or a copy of its working image that leaves LibRaw free for another development,
// with what turns camera values into working ones.
class Development {
public:
    // Where the developed values are kept: in LibRaw's working image (the development takes
    // `raw`, or leaves it when its layout must be copied), in LibRaw's own memory image, or
    // copied out so that `raw` keeps its photosites for another development.
    enum class Holding { InPlace, MemoryImage, Copy };
    // With `fromSpares`, LibRaw's working image takes the pages of the spare blocks (see
    // DevelopingLibRaw::takeWorkingImageFromSpares): for a working image read in place, which
    // lives as long as the development.
    static Result<Development> make(std::unique_ptr<DevelopingLibRaw>& raw, const std::filesystem::path& file,
                                    long long neededLongEdge, Holding holding, bool fromSpares = false);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // `count` working pixels of LibRaw's row `top` (rows run top-down) from `column` on.
    void readRow(int top, int column, int count, float4* dst) const {
        constexpr int kChunk = 512;
        std::uint16_t gathered[kChunk * 4];
        for (int x = column; x < column + count; x += kChunk) {
            const int n = std::min(kChunk, column + count - x);
            const std::uint16_t* src = gathered;
            if (m_values) {
                src = m_values + (std::size_t(top) * std::size_t(m_width) + std::size_t(x)) * std::size_t(m_colors);
            } else if (const std::uint16_t* inPlace = m_raw->developedRowInPlace(top, x, n)) {
                // Read where they lie, four values apart, sparing the copy of three of them.
                cameraQuadRowToWorking(inPlace, n, m_matrix, m_ceilings, dst + (x - column));
                continue;
            } else {
                m_raw->developedRow(top, x, n, gathered);
            }
            cameraRowToWorking(src, m_colors, n, m_matrix, m_ceilings, dst + (x - column));
        }
    }

    // The same for `count` ≤ kSpanPixels pixels into a colour span's planes.
    void readPlanes(int top, int column, int count, float* planes) const {
        requireSpanPixels(count);
        std::uint16_t gathered[kSpanPixels * 4];
        const std::uint16_t* src = gathered;
        int stride = m_colors;
        if (m_values) {
            src = m_values + (std::size_t(top) * std::size_t(m_width) + std::size_t(column)) * std::size_t(m_colors);
        } else if (const std::uint16_t* inPlace = m_raw->developedRowInPlace(top, column, count)) {
            src = inPlace, stride = 4;
        } else {
            m_raw->developedRow(top, column, count, gathered);
        }
        cameraSpanToPlanes(src, m_colors, stride, count, m_matrix, m_ceilings, planes);
    }

private:
    std::unique_ptr<DevelopingLibRaw> m_raw;  // read in place; none when the values are held below
    std::unique_ptr<libraw_processed_image_t, ProcessedDeleter> m_image;
    spares::Lent m_copy;                      // from the spare memory, not zeroed first: the copy writes every value
    const std::uint16_t* m_values = nullptr;  // the memory image's or the copy's rows, top-down
    int m_width = 0, m_height = 0, m_colors = 0;
    std::array<float, 12> m_matrix{};
    ChannelCeilings m_ceilings;
};

Result<Development> Development::make(std::unique_ptr<DevelopingLibRaw>& raw, const std::filesystem::path& file,
                                      long long neededLongEdge, Holding holding, bool fromSpares) {
    auto& params = raw->imgdata.params;
    // Each development takes LibRaw's state afresh from the unpacked photosites, the flag included;
    // the sizes a development leaves are its own, the sensor's are kept with the photosites. So is
    // the layout of colours: LibRaw chooses how to take the black level off before it restores
    // them itself, and a half-size development leaves them as no mosaic, which sent the next one
    // through a second, single-threaded pass over every pixel to the same values.
    raw->imgdata.sizes = raw->imgdata.rawdata.sizes;
    raw->imgdata.idata = raw->imgdata.rawdata.iparams;
    const auto held = reserveRaw(*raw);
    if (!held) return tl::unexpected(held.error());
    const auto& sizes = raw->imgdata.sizes;
    const long long sensorLongEdge = std::max<long long>(sizes.width, sizes.height);
    params.half_size = neededLongEdge > 0 && 2 * neededLongEdge <= sensorLongEdge ? 1 : 0;
    if (fromSpares) raw->takeWorkingImageFromSpares();
    if (raw->dcraw_process() != LIBRAW_SUCCESS) return failure("RAW development failed: " + file.filename().string());
    if (holding != Holding::Copy) raw->freePhotosites();  // no development follows

    Development d;
    // Unclipped development keeps every channel below its ceiling by dividing the multipliers by
    // the largest; green's share of that shows how much darker than the camera's scale it came out.
    // LibRaw's camera matrix takes white-balanced camera values to linear sRGB, white to white.
    const auto& colour = raw->imgdata.color;
    const float green = colour.pre_mul[1];
    const float scale = 1.0f / 65535.0f / (green > 0 ? green : 1.0f);
    for (int c = 0; c < 3; ++c)
        d.m_ceilings.white[std::size_t(c)] = std::clamp(65535.0f * colour.pre_mul[c], 1.0f, 65535.0f);
    d.m_ceilings.lowest = *std::min_element(d.m_ceilings.white.begin(), d.m_ceilings.white.end());
    const int colors = raw->imgdata.idata.colors;
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < std::min(colors, 4); ++c) d.m_matrix[std::size_t(i * 4 + c)] = colour.rgb_cam[i][c] * scale;

    // LibRaw's memory image is a single-threaded copy of its working image; where that copy would
    // change nothing but the layout, the rows are read from the working image in place, or copied
    // in parallel when LibRaw is to develop again.
    if (holding != Holding::MemoryImage && raw->readsDevelopedInPlace()) {
        d.m_width = raw->developedWidth(), d.m_height = raw->developedHeight(), d.m_colors = colors;
        if (holding == Holding::InPlace) {
            d.m_raw = std::move(raw);
            return d;
        }
        const std::size_t rowValues = std::size_t(d.m_width) * std::size_t(colors);
        // A spare block where one fits; fresh pages fault in on the cores that copy, not first on
        // this one to zero them.
        d.m_copy = spares::Lent(spares::takeOrAllocate(rowValues * std::size_t(d.m_height) * sizeof(std::uint16_t)));
        auto* copy = d.m_copy.as<std::uint16_t>();
        parallelRows(0, d.m_height, d.m_width,
                     [&](int row) { raw->developedRow(row, 0, d.m_width, copy + rowValues * std::size_t(row)); });
        d.m_values = copy;
        raw->free_image();
        return d;
    }
    int error = 0;
    d.m_image.reset(raw->dcraw_make_mem_image(&error));
    const auto* image = d.m_image.get();
    if (!image || image->type != LIBRAW_IMAGE_BITMAP || image->bits != 16 || (image->colors != 3 && image->colors != 4))
        return failure("RAW development failed: " + file.filename().string());
    d.m_width = image->width, d.m_height = image->height, d.m_colors = image->colors;
    d.m_values = reinterpret_cast<const std::uint16_t*>(image->data);
    if (holding == Holding::Copy) raw->free_image();
    else raw.reset();
    return d;
}

Result<Development> developFile(const std::filesystem::path& file, long long neededLongEdge,
                                Development::Holding holding) {
    auto raw = unpackFile(file);
    if (!raw) return tl::unexpected(raw.error());
    return Development::make(*raw, file, neededLongEdge, holding);
}

// A development converted to working pixels where it is read: no frame of floats is made, and a
// colour chain reading it converts span by span.
class RawDevelopmentNode final : public RowSourceNode {
public:
    explicit RawDevelopmentNode(Development development) : m_development(std::move(development)) {}
    std::string name() const override { return "rawDevelopment"; }
    Rect extent() const override { return {0, 0, double(m_development.width()), double(m_development.height())}; }
    // The working space's rows run bottom-up.
    void readRow(int x, int y, int count, float4* out) const override {
        m_development.readRow(m_development.height() - 1 - y, x, count, out);
    }
    void readPlanes(int x, int y, int count, float* planes) const override {
        m_development.readPlanes(m_development.height() - 1 - y, x, count, planes);
    }

private:
    Development m_development;
};

}  // namespace

std::optional<PixelBuffer> decodeRawLinear(const std::filesystem::path& file, long long neededLongEdge,
                                           RawReading reading) {
    const auto development =
        developFile(file, neededLongEdge,
                    reading == RawReading::InPlace ? Development::Holding::InPlace : Development::Holding::MemoryImage);
    if (!development) return std::nullopt;
    const int width = development->width(), height = development->height();
    PixelBuffer pixels(Rect{0, 0, double(width), double(height)});
    const PixelSpan span = pixels.span();
    parallelRows(0, height, width, [&](int top) { development->readRow(top, 0, width, span.row(height - 1 - top)); });
    return pixels;
}

Result<Image> developRawFile(const std::filesystem::path& file, long long neededLongEdge) {
    auto development = developFile(file, neededLongEdge, Development::Holding::InPlace);
    if (!development) return tl::unexpected(development.error());
    return Image(std::make_shared<RawDevelopmentNode>(std::move(*development)));
}

std::optional<Image> developRaw(const std::filesystem::path& file, long long neededLongEdge) {
    auto developed = developRawFile(file, neededLongEdge);
    if (!developed) return std::nullopt;
    return std::move(*developed);
}

namespace {

// The as-shot white point from what opening a RAW file read (see rawAsShotWhite).
std::optional<Chromaticity> asShotWhiteOf(const libraw_colordata_t& colour) {
    std::array<double, 3> neutral{};
    for (int c = 0; c < 3; ++c) {
        if (!(colour.cam_mul[c] > 0)) return std::nullopt;
        neutral[c] = 1.0 / colour.cam_mul[c];
    }

    const auto matrixOf = [](const float(&m)[4][3]) {
        Matrix3 out{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) out[i][j] = m[i][j];
        return out;
    };
    const Matrix3 first = matrixOf(colour.dng_color[0].colormatrix), second = matrixOf(colour.dng_color[1].colormatrix);
    const double t1 = temperatureOfLightSource(colour.dng_color[0].illuminant);
    const double t2 = temperatureOfLightSource(colour.dng_color[1].illuminant);
    if (isZero(first) && isZero(second)) {
        const Matrix3 table = matrixOf(colour.cam_xyz);
        if (isZero(table)) return std::nullopt;
        return whiteOf(table, neutral);
    }
    if (isZero(second) || t1 <= 0 || t2 <= 0 || t1 == t2) return whiteOf(isZero(first) ? second : first, neutral);

    // The matrix for a white point blends the two by inverse temperature, and the white point
    // depends on the matrix: find the blend that reproduces itself. The blend a white point asks
    // for falls as the weight tried rises, so the fixed point is bracketed in 0…1 and bisected.
    const auto asked = [&](double weight) -> std::optional<double> {
        const auto white = whiteOf(blend(first, second, weight), neutral);
        if (!white) return std::nullopt;
        const double t = whitebalance::temperatureTint(*white).temperature;
        return std::clamp((1 / t - 1 / t2) / (1 / t1 - 1 / t2), 0.0, 1.0);
    };
    double lo = 0, hi = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        const auto wanted = asked(mid);
        if (!wanted) return std::nullopt;
        if (*wanted > mid) lo = mid;
        else hi = mid;
    }
    return whiteOf(blend(first, second, (lo + hi) / 2), neutral);
}

}  // namespace

UnpackedRaw::UnpackedRaw(std::filesystem::path file, std::unique_ptr<DevelopingLibRaw> raw)
    : m_file(std::move(file)), m_asShotWhite(asShotWhiteOf(raw->imgdata.color)), m_raw(std::move(raw)) {}
UnpackedRaw::UnpackedRaw(UnpackedRaw&&) noexcept = default;
UnpackedRaw& UnpackedRaw::operator=(UnpackedRaw&&) noexcept = default;
UnpackedRaw::~UnpackedRaw() = default;

Result<UnpackedRaw> UnpackedRaw::unpack(const std::filesystem::path& file) {
    auto raw = unpackFile(file);
    if (!raw) return tl::unexpected(raw.error());
    return UnpackedRaw(file, std::move(*raw));
}

Result<Image> UnpackedRaw::develop(long long neededLongEdge) {
    if (!m_raw) return failure("RAW development failed: " + m_file.filename().string());
    auto development = Development::make(m_raw, m_file, neededLongEdge, Development::Holding::Copy);
    if (!development) return tl::unexpected(development.error());
    return Image(std::make_shared<RawDevelopmentNode>(std::move(*development)));
}

Result<Image> UnpackedRaw::developLast(long long neededLongEdge, WorkingPages pages) {
    if (!m_raw) return failure("RAW development failed: " + m_file.filename().string());
    auto development = Development::make(m_raw, m_file, neededLongEdge, Development::Holding::InPlace,
                                         pages == WorkingPages::FromSpares);
    m_raw.reset();  // taken by the development, or spent by its failure
    if (!development) return tl::unexpected(development.error());
    return Image(std::make_shared<RawDevelopmentNode>(std::move(*development)));
}

std::optional<Chromaticity> rawAsShotWhite(const std::filesystem::path& file) {
    const auto raw = quietLibRaw();
    if (raw->open_file(file.c_str()) != LIBRAW_SUCCESS) return std::nullopt;
    return asShotWhiteOf(raw->imgdata.color);
}

}  // namespace velmora
