// A real portrait exported with the background presets, judged by what the files show: the
// backdrop white or blurred, the person as the plain export has them.
#include "../analysis/TestPhotos.h"
#include "TestEnvironment.h"
#include "analysis/PhotoAnalyzer.h"
#include "edit/Preset.h"
#include "io/Jpeg.h"
#include "render/EditRenderer.h"
#include "render/Exporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace velmora {
namespace {

enum class Region { Subject, Background, Edge };

// Each pixel of a W × H picture as clearly the person, clearly the backdrop, or near the edge of
// the person mask, where the feathered edge may go either way: by the lowest and highest mask
// value within `reach` mask pixels of it.
class Regions {
public:
    Regions(const Bitmap8& person, int width, int height)
        : m_width(width), m_height(height), m_region(std::size_t(width) * height) {
        const int reach = std::max(2, person.width / 30);
        // The square's lowest and highest values, a row pass and then a column pass: the test
        // files compile without optimisation, where the square pixel by pixel took seconds.
        const int mw = person.width, mh = person.height;
        std::vector<std::uint8_t> rowLo(std::size_t(mw) * mh), rowHi(rowLo.size());
        for (int my = 0; my < mh; ++my)
            for (int mx = 0; mx < mw; ++mx) {
                std::uint8_t lo = 255, hi = 0;
                for (int sx = std::max(0, mx - reach); sx <= std::min(mw - 1, mx + reach); ++sx) {
                    const std::uint8_t v = person.data[std::size_t(my) * mw + sx];
                    lo = v < lo ? v : lo, hi = v > hi ? v : hi;
                }
                rowLo[std::size_t(my) * mw + mx] = lo, rowHi[std::size_t(my) * mw + mx] = hi;
            }
        std::vector<Region> maskRegion(std::size_t(mw) * mh);
        for (int my = 0; my < mh; ++my)
            for (int mx = 0; mx < mw; ++mx) {
                std::uint8_t lo = 255, hi = 0;
                for (int sy = std::max(0, my - reach); sy <= std::min(mh - 1, my + reach); ++sy) {
                    const std::size_t at = std::size_t(sy) * mw + mx;
                    lo = rowLo[at] < lo ? rowLo[at] : lo, hi = rowHi[at] > hi ? rowHi[at] : hi;
                }
                maskRegion[std::size_t(my) * mw + mx] = lo > 240  ? Region::Subject
                                                        : hi < 15 ? Region::Background
                                                                  : Region::Edge;
            }
        for (int top = 0; top < height; ++top)
            for (int x = 0; x < width; ++x)
                m_region[std::size_t(top) * width + x] =
                    maskRegion[std::size_t(top * mh / height) * mw + std::size_t(x * mw / width)];
    }
    Region at(int x, int top) const { return m_region[std::size_t(top) * m_width + x]; }
    double share(Region r) const {
        return double(std::count(m_region.begin(), m_region.end(), r)) / double(m_region.size());
    }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    int m_width, m_height;
    std::vector<Region> m_region;
};

struct Measures {
    double meanDifference = 0;  // from the plain export, 0 … 255 per channel
    double meanDetail = 0;      // mean |horizontal step| of the green channel
    double whiteShare = 0;      // of pixels with every channel at 245 or more
};

Measures measure(const RgbImage& out, const RgbImage& plain, const Regions& regions, Region which) {
    Measures m;
    long long count = 0;
    for (int top = 0; top < out.height; ++top)
        for (int x = 0; x + 1 < out.width; ++x) {
            if (regions.at(x, top) != which || regions.at(x + 1, top) != which) continue;
            const std::uint8_t* o = out.row(top) + x * 3;
            const std::uint8_t* p = plain.row(top) + x * 3;
            for (int c = 0; c < 3; ++c) m.meanDifference += std::abs(int(o[c]) - int(p[c])) / 3.0;
            m.meanDetail += std::abs(int(o[4]) - int(o[1]));
            m.whiteShare += std::min({o[0], o[1], o[2]}) >= 245 ? 1 : 0;
            ++count;
        }
    if (count > 0) m.meanDifference /= double(count), m.meanDetail /= double(count), m.whiteShare /= double(count);
    return m;
}

EditSettings presetNamed(const std::string& name) {
    for (const Preset& preset : Preset::builtIns())
        if (preset.name == name) return preset.settings;
    ADD_FAILURE() << "no built-in preset " << name;
    return {};
}

class PortraitExportTest : public testing::Test {
protected:
    void SetUp() override {
        const auto photo = test::testPhoto("grace_hopper.jpg");
        if (!std::filesystem::exists(photo))
            GTEST_SKIP() << photo << " is missing: run scripts/install-deps to fetch it";
        // Analysed as the library analyses a photo before its export.
        const auto decoded = EditRenderer::load(photo, (long long)PhotoAnalyzer::kAnalysisMaxSide);
        ASSERT_TRUE(decoded);
        const Image scaled = Exporter::scaledToLongEdge(*decoded, (long long)PhotoAnalyzer::kAnalysisMaxSide);
        m_analysis = PhotoAnalyzer::analyze(scaled.materialized(), false);
        if (!m_analysis->personMask) GTEST_SKIP() << "no person segmentation model is installed";
        m_request.source = photo;
        m_request.analysis = m_analysis;
        m_request.settings.format = ExportSettings::Format::Jpeg;
        m_request.settings.quality = 0.95;
        m_request.settings.keepMetadata = false;
        m_folder = test::freshDirectory("portrait-export");
        m_plain = exported("plain.jpg", EditSettings());
        m_regions.emplace(*m_analysis->personMask, m_plain.width, m_plain.height);
        // The person fills the middle of the portrait; the backdrop shows around the head.
        ASSERT_GT(m_regions->share(Region::Subject), 0.25);
        ASSERT_GT(m_regions->share(Region::Background), 0.1);
    }

    RgbImage exported(const std::string& name, const EditSettings& edits) {
        m_request.edits = edits;
        m_request.destination = m_folder / name;
        const auto written = Exporter::exportPhoto(m_request);
        EXPECT_TRUE(written) << (written ? "" : written.error().localizedDescription());
        auto pixels = jpeg::decodeFile(m_folder / name);
        EXPECT_TRUE(pixels);
        return pixels ? std::move(*pixels) : RgbImage{};
    }

    std::shared_ptr<const PhotoAnalysis> m_analysis;
    Exporter::Request m_request;
    std::filesystem::path m_folder;
    RgbImage m_plain;
    std::optional<Regions> m_regions;
};

TEST_F(PortraitExportTest, TheWhiteIdPhotoPresetWhitensTheBackdropAndKeepsThePerson) {
    const RgbImage out = exported("id.jpg", presetNamed("Ảnh thẻ nền trắng"));
    ASSERT_EQ(out.width, m_plain.width);
    ASSERT_EQ(out.height, m_plain.height);
    const Measures backdrop = measure(out, m_plain, *m_regions, Region::Background);
    EXPECT_GT(backdrop.whiteShare, 0.99);
    EXPECT_LT(measure(m_plain, m_plain, *m_regions, Region::Background).whiteShare, 0.05)
        << "the photo's own backdrop is blue";
    EXPECT_LT(measure(out, m_plain, *m_regions, Region::Subject).meanDifference, 1.5);
}

TEST_F(PortraitExportTest, TheBlurredBackgroundPresetSoftensTheBackdropAndKeepsThePerson) {
    const RgbImage out = exported("blurred.jpg", presetNamed("Xóa phông"));
    ASSERT_EQ(out.width, m_plain.width);
    const Measures backdrop = measure(out, m_plain, *m_regions, Region::Background);
    const Measures plainBackdrop = measure(m_plain, m_plain, *m_regions, Region::Background);
    EXPECT_LT(backdrop.meanDetail, 0.5 * plainBackdrop.meanDetail);
    EXPECT_GT(backdrop.meanDifference, 3);
    EXPECT_LT(measure(out, m_plain, *m_regions, Region::Subject).meanDifference, 1.5);
}

}  // namespace
}  // namespace velmora
