// Replays the inputs that once crashed or misled a reader (tests/fixtures/hostile/<kind>/, kept
// from fuzzing and from crafted files) through the same paths as the fuzz targets, with the same
// checks: no crash, and what a reader accepts is finite and within its ranges.

#include "TestEnvironment.h"
#include "edit/CubeParser.h"
#include "edit/EditSettings.h"
#include "edit/Preset.h"
#include "edit/SettingsRanges.h"
#include "edit/XMPPreset.h"
#include "io/PictureFile.h"
#include "io/RawFile.h"
#include "render/EditRenderer.h"
#include "render/PictureConversion.h"
#include "render/RawDecode.h"
#include "util/FileIO.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> corpus(const std::string& kind) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(test::fixture("hostile/" + kind)))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

void replay(const std::string& kind, const std::function<void(const fs::path&, const std::string&)>& read) {
    const auto files = corpus(kind);
    EXPECT_FALSE(files.empty()) << "the " << kind << " corpus is missing";
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        read(file, files::read(file).value_or(""));
    }
}

TEST(HostileCorpus, TextReadersAcceptOnlyFiniteValuesInRange) {
    replay("cube", [](const fs::path&, const std::string& text) {
        if (const auto cube = parseCube(text)) {
            EXPECT_TRUE(std::all_of(cube->data.begin(), cube->data.end(), [](float v) { return std::isfinite(v); }));
        }
    });
    replay("xmp", [](const fs::path&, const std::string& text) {
        const auto preset = XMPPreset::parse(text, "corpus");
        if (!preset) return;
        EditSettings settings;
        settings.basic = preset->basic;
        EXPECT_EQ(clampedToRanges(settings), settings);
        EXPECT_TRUE(json::encode(settings));
    });
    replay("settings", [](const fs::path&, const std::string& text) {
        if (const auto settings = json::decode<EditSettings>(text)) {
            EXPECT_EQ(clampedToRanges(*settings), *settings);
            EXPECT_TRUE(json::encode(*settings));
        }
        if (const auto preset = json::decode<Preset>(text)) {
            EXPECT_TRUE(json::encode(*preset));
        }
    });
}

TEST(HostileCorpus, PictureFilesLoadOrFailCleanly) {
    for (const std::string kind : {"jpeg", "png", "tiff", "heif"})
        replay(kind, [](const fs::path& file, const std::string&) {
            if (const auto picture = readStoredPicture(file); picture && !picture->empty())
                (void)linearPixels(*picture);
            (void)embeddedThumbnail(file);
        });
    replay("raw", [](const fs::path& file, const std::string&) {
        (void)readRawFacts(file);
        (void)rawEmbeddedPreview(file, 256);
        (void)rawAsShotWhite(file);
        (void)decodeRawLinear(file);
    });
}

}  // namespace
}  // namespace velmora
