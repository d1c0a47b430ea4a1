/*
 * Pins down the export settings as a value: their defaults, the strings each format and colour
 * space goes by, the file name built from a template, the JSON form and the copy kept in
 * UserDefaults. The format and file name tests walk a table, with SCOPED_TRACE naming the row that
 * failed. The decoding tests take the encoding of default settings and change one key at a time,
 * and the storage test plants a broken value under the key that store() writes, so both rely on
 * toJson working. That last test removes its key before and after, so runs do not affect each
 * other.
 */
#include "render/ExportSettings.h"

#include "TestEnvironment.h"
#include "util/UserDefaults.h"

#include <gmock/gmock.h>

#include <cmath>

namespace velmora {
namespace {

using Format = ExportSettings::Format;

TEST(ExportSettings, DefaultsAreJpegAtQuality92InSrgbFullSize) {
    const ExportSettings s;
    EXPECT_EQ(s.format, Format::Jpeg);
    // Compared exactly: the default has to be the very double the literal 0.92 gives, not a value
    // near it.
    EXPECT_EQ(s.quality, 0.92);
    EXPECT_EQ(s.longEdge, 0);
    EXPECT_EQ(s.colorSpace, ExportSettings::ColorSpace::SRGB);
    EXPECT_EQ(s.nameTemplate, "{name}_edit");
    EXPECT_FALSE(s.folderPath);
    EXPECT_TRUE(s.keepMetadata);
    EXPECT_TRUE(s.revealAfterExport);
}

TEST(ExportSettings, FormatsAndColourSpacesDescribeThemselves) {
    const struct {
        Format format;
        const char* id;
        const char* title;
        const char* extension;
        const char* uti;
        bool alpha;
    } formats[] = {
        {Format::Jpeg, "jpeg", "JPEG", "jpg", "public.jpeg", false},
        {Format::Png, "png", "PNG", "png", "public.png", true},
        {Format::Heic, "heic", "HEIC", "heic", "public.heic", true},
        {Format::Tiff, "tiff", "TIFF", "tiff", "public.tiff", true},
    };
    // Stops the test on a mismatch, because the loop indexes allFormats by the table's length. A
    // format added to allFormats without a row here fails at this line.
    ASSERT_EQ(ExportSettings::allFormats.size(), std::size(formats));
    for (std::size_t i = 0; i < std::size(formats); ++i) {
        const auto& f = formats[i];
        SCOPED_TRACE(f.id);
        // The order is checked along with the members, so reordering allFormats fails even when no
        // string changes.
        EXPECT_EQ(ExportSettings::allFormats[i], f.format) << "declaration order";
        EXPECT_EQ(ExportSettings::id(f.format), f.id);
        EXPECT_EQ(ExportSettings::title(f.format), f.title);
        EXPECT_EQ(ExportSettings::fileExtension(f.format), f.extension);
        EXPECT_EQ(ExportSettings::uti(f.format), f.uti);
        EXPECT_EQ(ExportSettings::supportsAlpha(f.format), f.alpha);
    }
    using C = ExportSettings::ColorSpace;
    EXPECT_EQ(ExportSettings::allColorSpaces, (std::array{C::SRGB, C::DisplayP3, C::AdobeRGB}));
    EXPECT_EQ(ExportSettings::id(C::DisplayP3), "displayP3");
    EXPECT_EQ(ExportSettings::title(C::DisplayP3), "Display P3");
    EXPECT_EQ(ExportSettings::id(C::AdobeRGB), "adobeRGB");
    EXPECT_EQ(ExportSettings::title(C::AdobeRGB), "Adobe RGB");
}

TEST(ExportSettings, FileNameFollowsTheTemplate) {
    // The rows show a chain of fallbacks. Placeholders are filled in and separators removed; a
    // result that is empty or only dots gives way to the base name, and an unusable base name
    // gives way to "photo". "../{name}" on P1.JPG becomes "..P1", which is kept because more than
    // dots is left. The base name of "..jpg" is ".", so both the template and the base name fail
    // there.
    const struct {
        const char* source;
        const char* nameTemplate;
        Format format;
        long long index;
        const char* want;
        const char* why;
    } cases[] = {
        {"/photos/P1000123.JPG", "{name}_edit", Format::Jpeg, 1, "P1000123_edit.jpg", "default template"},
        {"/photos/P1000123.JPG", "{name}_edit", Format::Png, 1, "P1000123_edit.png", "extension of the format"},
        {"/photos/P1000123.JPG", "{name}_edit", Format::Heic, 1, "P1000123_edit.heic", "HEIC"},
        {"/photos/P1000123.JPG", "{name}_edit", Format::Tiff, 1, "P1000123_edit.tiff", "TIFF has four letters"},
        {"/photos/P1000123.JPG", "{name}-{n}", Format::Jpeg, 3, "P1000123-0003.jpg", "index padded to four digits"},
        {"/photos/P1000123.JPG", "{name}-{n}", Format::Jpeg, 12345, "P1000123-12345.jpg", "longer index kept whole"},
        {"/photos/P1000123.JPG", "{n}", Format::Jpeg, 1, "0001.jpg", "index alone"},
        {"/photos/P1000123.JPG", "", Format::Jpeg, 1, "P1000123.jpg", "empty template gives the base name"},
        {"/photos/P1000123.JPG", "{NAME}", Format::Jpeg, 1, "{NAME}.jpg", "placeholders are case-sensitive"},
        {"/photos/P1000123.JPG", "{name}{name}", Format::Jpeg, 1, "P1000123P1000123.jpg", "every occurrence"},
        {"/photos/P1000123.JPG", "{date}_{name}", Format::Jpeg, 1, "{date}_P1000123.jpg", "unknown braces stay"},
        {"/photos/README", "{name}_edit", Format::Jpeg, 1, "README_edit.jpg", "no extension: whole name"},
        {"/photos/a.b.tif", "{name}", Format::Jpeg, 1, "a.b.jpg", "only the last extension goes"},
        {"/photos/P1.JPG", "../{name}", Format::Jpeg, 1, "..P1.jpg", "a separator cannot leave the folder"},
        {"/photos/P1.JPG", "a/b/{name}", Format::Jpeg, 1, "abP1.jpg", "separators removed"},
        {"/photos/P1.JPG", "..", Format::Jpeg, 1, "P1.jpg", "the parent folder is no name"},
        {"/photos/P1.JPG", "/", Format::Jpeg, 1, "P1.jpg", "nothing left after removing the separator"},
        {"/photos/..jpg", "{name}", Format::Jpeg, 1, "photo.jpg", "neither template nor base name usable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A fresh value for each row, so that only the template and the format differ from the
        // defaults.
        ExportSettings s;
        s.nameTemplate = c.nameTemplate;
        s.format = c.format;
        EXPECT_EQ(s.fileName(c.source, c.index), c.want);
    }
    ExportSettings nul;
    // The length is given because a string built from the literal alone would stop at the NUL and
    // hold just "x". The expected name shows that the NUL is dropped and the text after it kept.
    nul.nameTemplate = std::string("x\0y", 3);
    EXPECT_EQ(nul.fileName("/p/P1.JPG", 1), "xy.jpg");
}

TEST(ExportSettings, EncodesEveryKeyAndLeavesAnAbsentFolderOut) {
    const auto j = json::toJson(ExportSettings{});
    ASSERT_TRUE(j);
    std::vector<std::string> keys;
    for (const auto& [key, value] : j->items()) keys.push_back(key);
    // The matcher also fails on a key it does not list, which is how the absence of folderPath is
    // checked.
    EXPECT_THAT(keys, testing::UnorderedElementsAre("format", "quality", "longEdge", "colorSpace", "nameTemplate",
                                                    "keepMetadata", "revealAfterExport"));
    EXPECT_EQ((*j)["format"], "jpeg");
    EXPECT_EQ((*j)["colorSpace"], "sRGB");

    // Six fields are moved off their defaults, so a round trip that lost one of them and filled in
    // the default would come back unequal. 0.5 has an exact binary form, so the comparison does
    // not hang on how many digits the text carries.
    ExportSettings full;
    full.format = Format::Tiff;
    full.colorSpace = ExportSettings::ColorSpace::AdobeRGB;
    full.folderPath = "/srv/out";
    full.longEdge = 2048;
    full.quality = 0.5;
    full.keepMetadata = false;
    const auto text = json::encode(full);
    ASSERT_TRUE(text);
    EXPECT_EQ(json::decode<ExportSettings>(*text), full);
}

TEST(ExportSettings, DecodingIsStrict) {
    // The one valid value that both helpers copy. Since they change copies, a key removed for one
    // check is back for the next, and a refusal can be put down to that single change.
    const json::Json good = json::toJson(ExportSettings{}).value();
    // Replaces the key if it is there and adds it if not, which is what lets the same helper test
    // folderPath and an unknown key.
    const auto with = [&](const char* key, json::Json value) {
        json::Json j = good;
        j[key] = std::move(value);
        return json::fromJson<ExportSettings>(j);
    };
    const auto without = [&](const char* key) {
        json::Json j = good;
        j.erase(key);
        return json::fromJson<ExportSettings>(j);
    };
    // folderPath is not in this list: it may be missing, as the encoding of the defaults already
    // leaves it out.
    for (const char* key :
         {"format", "quality", "longEdge", "colorSpace", "nameTemplate", "keepMetadata", "revealAfterExport"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(without(key)) << "required";
    }
    EXPECT_FALSE(with("format", "webp")) << "no such format";
    EXPECT_FALSE(with("colorSpace", "srgb")) << "raw values are case-sensitive";
    EXPECT_FALSE(with("quality", "0.9")) << "wrong type";
    EXPECT_FALSE(with("longEdge", 20.5)) << "not an integer";
    EXPECT_FALSE(with("folderPath", 7)) << "a present folder must be text";
    // An explicit null counts as no folder, unlike the number just above, which makes the whole
    // value fail.
    const auto nullFolder = with("folderPath", nullptr);
    ASSERT_TRUE(nullFolder);
    EXPECT_FALSE(nullFolder->folderPath);
    EXPECT_TRUE(with("unknown", 1)) << "extra keys are ignored";
    // A document that is valid JSON but not an object is refused by an empty result as well.
    EXPECT_FALSE(json::fromJson<ExportSettings>(json::Json::array()));
}

TEST(ExportSettings, EqualityComparesEveryFieldAndNaNIsUnequal) {
    ExportSettings withFolder;
    withFolder.folderPath = "/out";
    EXPECT_NE(ExportSettings{}, withFolder);
    ExportSettings a, b;
    // Both get the same NaN. By IEEE 754 rules it does not equal itself, so a comparison of the
    // doubles gives unequal, while one of the raw bytes would give equal. Code that compares
    // settings to detect a change therefore sees one each time when the quality is NaN.
    a.quality = b.quality = std::nan("");
    EXPECT_NE(a, b);
}

TEST(ExportSettings, StoredChoiceFallsBackToTheDefaultsAsAWhole) {
    UserDefaults defaults("velmora-export-settings-test");
    // An earlier run that ended before its last line may have left a value behind.
    defaults.remove(kExportSettingsKey);
    EXPECT_EQ(ExportSettings::stored(defaults), ExportSettings{}) << "nothing stored";

    // Three fields differ from the defaults, so if any of them were kept from the broken value
    // below, the result could not equal the defaults.
    ExportSettings chosen;
    chosen.format = Format::Png;
    chosen.longEdge = 3000;
    chosen.folderPath = "/tmp/out";
    chosen.store(defaults);
    EXPECT_EQ(ExportSettings::stored(defaults), chosen);

    // Valid apart from one missing required key, so the format, long edge and folder could still
    // be read one by one. stored() must drop them too and not mix a partly read choice with
    // defaults.
    json::Json broken = json::toJson(chosen).value();
    broken.erase("revealAfterExport");
    defaults.setJson(kExportSettingsKey, broken);
    EXPECT_EQ(ExportSettings::stored(defaults), ExportSettings{}) << "no field of a broken value survives";
    defaults.remove(kExportSettingsKey);
}

}  // namespace
}  // namespace velmora
