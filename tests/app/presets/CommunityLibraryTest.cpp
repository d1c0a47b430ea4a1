/*
 * Saves shared presets and LUTs into the fixture's library, finds them again from a store item,
 * applies one to a photo and renders a share preview. The save tests follow three results
 * together: the preset list, the record from community id to preset id, and the message left in
 * navigation. Payloads are built in memory, so no service takes part. Within a test each save
 * builds on the presets left by the ones before it, so their order matters.
 */
#include "presets/CommunityLibrary.h"

#include "presets/PackedLUT.h"
#include "presets/SharePreview.h"

#include "../library/EditingFixture.h"
#include "../library/PhotoFixtures.h"
#include "LUTFixture.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PresetUse.h"

#include <gtest/gtest.h>

#include <QTest>

#include <qcoro/qcorotask.h>

#include <map>

namespace velmora::test {
namespace {

class CommunityLibraryTest : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        // The stored keys and the presets the library already holds are cleared separately.
        // Built-in presets stay, which is why names() skips them.
        clearPresets();
        library->presetUse()->editPresets(
            [](std::vector<Preset>& presets) { std::erase_if(presets, [](const Preset& p) { return !p.builtIn; }); });
    }
    void TearDown() override {
        // The base ends first, so whatever it stores on the way out is removed as well.
        EditingFixture::TearDown();
        clearPresets();
    }
    // These keys belong to the shared defaults, not to one library, and would carry presets and
    // records into the next test.
    static void clearPresets() {
        for (const char* key : {community::kDownloadsKey, "userPresets", "presetTombstones"})
            Library::defaults().remove(key);
    }
    static SharedPresetPayload presetPayload(double exposure) {
        SharedPresetPayload payload;
        payload.name = "Gửi đi";
        payload.settings.basic.exposure = exposure;
        return payload;
    }
    // The id is derived from the text and not from the name: two payloads of one text are the same
    // LUT whatever they are called.
    static SharedLUTPayload lutPayload(const std::string& text, const std::string& name = "Teal") {
        SharedLUTPayload payload;
        payload.lut = SharedLUT{LUTStore::id(text), name, packed::pack(text).value()};
        return payload;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (const Preset& preset : library->presetUse()->presets())
            if (!preset.builtIn) list.push_back(preset.name);
        return list;
    }
    std::map<std::string, std::string> downloads() const {
        return Library::load<std::map<std::string, std::string>>(community::kDownloadsKey)
            .value_or(std::map<std::string, std::string>{});
    }
};

TEST_F(CommunityLibraryTest, SavesPresetsUnderUniqueNamesAndFindsDuplicates) {
    const auto first =
        community::saveCommunityPreset(*library->presetUse(), *library->navigation(), presetPayload(0.1), "Ấm", "c1");
    EXPECT_EQ(first.name, "Ấm");
    EXPECT_TRUE(first.added);
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã lưu preset “Ấm”");
    const Preset& saved = library->presetUse()->presets().back();
    EXPECT_EQ(saved.settings.presetSource, "community");
    EXPECT_FALSE(saved.kind);
    EXPECT_TRUE(saved.updatedAt);
    EXPECT_EQ(downloads().at("c1"), saved.id.string());

    EXPECT_EQ(
        community::saveCommunityPreset(*library->presetUse(), *library->navigation(), presetPayload(0.2), "Ấm", "c2")
            .name,
        "Ấm (2)");
    EXPECT_EQ(community::saveCommunityPreset(*library->presetUse(), *library->navigation(), presetPayload(0.3), "Ấm",
                                             std::nullopt)
                  .name,
              "Ấm (3)")
        << "numbers go on the bare title";
    EXPECT_EQ(downloads().size(), 2u) << "no record without a community id";

    // Exposure 0.2 is what the second save stored, so the title “Khác” is dropped and c9 is
    // recorded against that same preset: two community ids may point at one preset.
    const auto again =
        community::saveCommunityPreset(*library->presetUse(), *library->navigation(), presetPayload(0.2), "Khác", "c9");
    EXPECT_FALSE(again.added) << "the same settings are already a preset";
    EXPECT_EQ(again.name, "Ấm (2)");
    EXPECT_EQ(library->navigation()->lastMessage(), "Preset “Ấm (2)” đã có trong mục Preset");
    EXPECT_EQ(downloads().at("c9"), downloads().at("c2"));
    EXPECT_EQ(names(), (std::vector<std::string>{"Ấm", "Ấm (2)", "Ấm (3)"}));

    // Only the exact title counts as taken: “T (2)” alone leaves “T” free.
    EXPECT_EQ(community::uniqueName({Preset(Uuid::random(), "T (2)", {})}, "T"), "T");
}

TEST_F(CommunityLibraryTest, SavesALUTAsAColourPresetOnce) {
    // Redirects the shared store before the first save, so a table saved here lands in this test's
    // folder. Its destructor puts the old folder back, also when an ASSERT leaves the test early.
    LUTStoreFolder store(testName());
    const std::string text = identityCube(2, "community lut");
    const auto saved =
        community::saveCommunityLUT(*library->presetUse(), *library->navigation(), lutPayload(text), "Teal", "c1");
    ASSERT_TRUE(saved.added);
    const Preset& lut = library->presetUse()->presets().back();
    EXPECT_EQ(lut.kind, Preset::Kind::Color);
    EditSettings expected;
    expected.basic.extra.lut = LUTRef{LUTStore::id(text), "Teal", 100};
    expected.presetSource = "community";
    EXPECT_EQ(lut.settings, expected) << "the defaults and the LUT at full strength under the preset's name";
    EXPECT_EQ(lut.downloadedLUT(), expected.basic.extra.lut);
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã lưu LUT “Teal”");

    const auto again = community::saveCommunityLUT(*library->presetUse(), *library->navigation(),
                                                   lutPayload(text, "Other"), "Another title", "c2");
    EXPECT_FALSE(again.added) << "found by the LUT's id, whatever its name";
    EXPECT_EQ(library->navigation()->lastMessage(), "LUT “Teal” đã có trong mục LUT màu");

    // The id belongs to a text no preset uses, so the refusal cannot be mistaken for a duplicate.
    // The name returned is the title passed in, since there is no preset to name.
    SharedLUTPayload broken = lutPayload(identityCube(2, "never arrives"));
    broken.lut.cube = "@@@";
    const auto unreadable =
        community::saveCommunityLUT(*library->presetUse(), *library->navigation(), broken, "Hỏng", "c3");
    EXPECT_FALSE(unreadable.added);
    EXPECT_EQ(unreadable.name, "Hỏng");
    EXPECT_EQ(library->navigation()->lastMessage(), "LUT này không đọc được");
    EXPECT_EQ(names(), (std::vector<std::string>{"Teal"}));
}

TEST_F(CommunityLibraryTest, FindsADownloadByItsRecordThenByTitle) {
    CommunityItem item;
    item.id = "c1";
    item.title = "Ấm";
    EXPECT_FALSE(community::downloaded(*library->presetUse(), item));
    // Saved under another name, so only the record of c1 can lead to it.
    community::saveCommunityPreset(*library->presetUse(), *library->navigation(), presetPayload(0.1), "Tên khác", "c1");
    const Preset recorded = library->presetUse()->presets().back();
    EXPECT_EQ(community::downloaded(*library->presetUse(), item), recorded) << "the record, whatever the name";

    // Saved without an id, so only the title can lead to it. The exposure must differ from 0.1, or
    // the save would count as a duplicate and add nothing.
    community::saveCommunityPreset(*library->presetUse(), *library->navigation(), presetPayload(0.2), "Ấm",
                                   std::nullopt);
    const Preset byTitle = library->presetUse()->presets().back();
    library->presetUse()->deletePreset(recorded);
    EXPECT_EQ(community::downloaded(*library->presetUse(), item), byTitle)
        << "the recorded preset is gone: a downloaded one of that title";
}

TEST_F(CommunityLibraryTest, AppliesACommunityLUTAtTheStrengthThePhotoHad) {
    LUTStoreFolder store(testName());
    const PhotoRef photo = addPhoto("a.jpg");
    // applyCommunityLUT is given the selection and no photo, so the photo has to be open first.
    open(photo);
    EditSettings settings = photo->settings();
    // Only the strength of 40 is carried over: the shared LUT brings an id, a name and a table but
    // no strength.
    settings.basic.extra.lut = LUTRef{"00000000000000cc", "Before", 40};
    library->setSettings(settings, photo);
    const std::string text = identityCube(2, "applied from the store");
    ASSERT_TRUE(
        community::applyCommunityLUT(*library->selectionState(), *library->editing(), lutPayload(text, "Shared")));
    EXPECT_EQ(photo->settings().basic.extra.lut, (LUTRef{LUTStore::id(text), "Shared", 40}));
    SharedLUTPayload broken = lutPayload(text);
    // A new id is needed too: the table of the old one was just applied and could be found under
    // it.
    broken.lut.id = "00000000000000dd";
    broken.lut.cube = "";
    EXPECT_FALSE(community::applyCommunityLUT(*library->selectionState(), *library->editing(), broken));
    EXPECT_EQ(photo->settings().basic.extra.lut->id, LUTStore::id(text)) << "nothing changed";
}

TEST_F(CommunityLibraryTest, RendersASharePreviewOfAPhotoLoadedFirst) {
    writeJpegWithExif(folder / "share.jpg", twoColourPicture(640, 480), {});
    const PhotoRef photo = addPhoto("share.jpg");
    EXPECT_FALSE(photo->proxy) << "not loaded yet";
    EditSettings settings;
    settings.basic.exposure = 1;
    // waitFor runs the event loop until the coroutine ends, which lets the photo load first. The
    // longer side becomes 400, so the height is 480 * 400 / 640 = 300.
    const auto preview = QCoro::waitFor(renderSharePreview(*library->rendering(), settings, photo, 400));
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->width, 400);
    EXPECT_EQ(preview->height, 300);

    // No file of this name is written in the test, so there is nothing to load and the result is
    // empty.
    const PhotoRef missing = addPhoto("missing.jpg");
    EXPECT_FALSE(QCoro::waitFor(renderSharePreview(*library->rendering(), settings, missing, 400)));
}

}  // namespace
}  // namespace velmora::test
