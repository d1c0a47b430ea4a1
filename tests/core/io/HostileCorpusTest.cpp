// Replays the inputs that once crashed or misled a reader (tests/fixtures/hostile/<kind>/, kept
// from fuzzing and from crafted files) through the readers the fuzz targets drive. Each file has
// the outcome it must have written down here: refused with its reason, or read within the
// ranges. A file in the corpus without an outcome fails the test, so none is kept unchecked.

#include "TestEnvironment.h"
#include "edit/CubeParser.h"
#include "edit/EditSettings.h"
#include "edit/SettingsRanges.h"
#include "edit/XMPPreset.h"
#include "io/PictureProblem.h"
#include "io/PixelLimits.h"
#include "render/EditRenderer.h"
#include "util/FileIO.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// What reading a corpus file gives: refused with a reason, or a document within its ranges.
struct Outcome {
    bool refused = false;
    std::string reason;
};

Outcome refusal(std::string reason) { return {true, std::move(reason)}; }

using Reader = std::function<Outcome(const fs::path& file, const std::string& bytes)>;

Outcome readPicture(const fs::path& file, const std::string&) {
    const auto opened = EditRenderer::open(file);
    if (!opened) return refusal(pictureProblem(opened.error()) + " — " + opened.error().message);
    // Read: within the size limit, whatever its header claimed.
    const Rect extent = opened->extent();
    EXPECT_LE(extent.width * extent.height, double(PixelLimits::kMaxPixels)) << extent.width << " × " << extent.height;
    return {};
}

Outcome readSettings(const fs::path&, const std::string& bytes) {
    const auto settings = json::decode<EditSettings>(bytes);
    if (!settings) return refusal(settings.error().message);
    EXPECT_EQ(clampedToRanges(*settings), *settings) << "already within the ranges";
    EXPECT_TRUE(json::encode(*settings)) << "every number finite";
    return {};
}

Outcome readXmp(const fs::path&, const std::string& bytes) {
    const auto preset = XMPPreset::parse(bytes, "corpus");
    if (!preset) return refusal("no XMP preset");
    EditSettings settings;
    settings.basic = preset->basic;
    EXPECT_EQ(clampedToRanges(settings), settings);
    EXPECT_TRUE(json::encode(settings));
    return {};
}

Outcome readLut(const fs::path&, const std::string& bytes) {
    const auto cube = readCube(bytes);
    if (!cube) return refusal(cube.error().message);
    EXPECT_TRUE(std::all_of(cube->data.begin(), cube->data.end(), [](float v) { return std::isfinite(v); }));
    return {};
}

const std::map<std::string, Reader>& readers() {
    static const std::map<std::string, Reader> byKind{
        {"cube", readLut},    {"heif", readPicture},      {"jpeg", readPicture}, {"png", readPicture},
        {"raw", readPicture}, {"settings", readSettings}, {"tiff", readPicture}, {"xmp", readXmp},
    };
    return byKind;
}

// Every file of the corpus, "<kind>/<name>", and what reading it must give: a refusal whose text
// holds `reason`, or (reason empty) a document read within its ranges.
struct Expected {
    const char* file;
    bool refused;
    const char* reason;
};

constexpr Expected kCorpus[] = {
    {"cube/infinite-domain.cube", false, ""},  // a domain wider than a float spans is still one
    {"cube/nan-entry.cube", true, "nan"},
    {"heif/huge-header.heic", false, ""},  // read, within the size limit
    {"heif/stream-larger-than-header.heic", true, "Unreadable HEIF"},
    {"jpeg/claims-15000x15000.jpg", true, "tệp bị cắt ngắn"},
    {"jpeg/cut-short.jpg", true, "tệp bị cắt ngắn"},
    {"jpeg/huge-header.jpg", true, "ảnh quá lớn"},
    {"png/huge-header.png", true, "PNG"},
    {"raw/cut-short.dng", true, "tệp bị cắt ngắn"},
    {"raw/huge-header.dng", true, "ảnh quá lớn"},
    {"settings/deep-arrays-under-local.json", true, "nested deeper than 64 levels"},
    {"settings/huge-numbers.json", false, ""},
    // Found by the TIFF target: 1535 × 65535 uncompressed in 1,152 bytes of strips took minutes.
    {"tiff/fuzz-timeout-claims-100mp.tif", true, "tệp bị cắt ngắn"},
    // Found by the TIFF target: 10106 × 12878 in a compression scheme that does not exist.
    {"tiff/fuzz-timeout-unknown-codec.tif", true, "Unsupported TIFF compression 10825"},
    {"tiff/huge-header.tif", true, "ảnh quá lớn"},
    {"xmp/infinite-whites.xmp", false, ""},
};

TEST(HostileCorpus, EveryFileHasItsExpectedOutcome) {
    std::map<std::string, const Expected*> expected;
    for (const Expected& e : kCorpus) expected.emplace(e.file, &e);
    std::set<std::string> seen;
    for (const auto& [kind, read] : readers()) {
        for (const auto& entry : fs::directory_iterator(test::fixture("hostile/" + kind))) {
            if (!entry.is_regular_file()) continue;
            const std::string name = kind + "/" + entry.path().filename().string();
            SCOPED_TRACE(name);
            seen.insert(name);
            const auto found = expected.find(name);
            ASSERT_NE(found, expected.end()) << "a corpus file without its expected outcome in kCorpus";
            const Outcome outcome = read(entry.path(), files::read(entry.path()).value_or(""));
            EXPECT_EQ(outcome.refused, found->second->refused) << outcome.reason;
            if (found->second->refused) {
                EXPECT_THAT(outcome.reason, testing::HasSubstr(found->second->reason));
            }
        }
    }
    for (const Expected& e : kCorpus) EXPECT_TRUE(seen.contains(e.file)) << e.file << " is missing from the corpus";
}

}  // namespace
}  // namespace velmora
