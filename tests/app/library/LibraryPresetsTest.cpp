/*
 * Follows presets from saving or importing through applying, changing strength and removing to
 * deletion. Applying links a photo to the preset through presetID, presetBefore and presetAmount;
 * strength is blended from presetBefore, and removing the preset returns to it. User presets and
 * the records of deleted ones are also kept in Library::defaults(), which outlives a single
 * library, so the fixture clears both keys around a test. Calls to wait(1) keep successive changes
 * apart in the undo history.
 */
#include "EditingFixture.h"

#include "TestEnvironment.h"

#include "edit/LUTStore.h"
#include "library/Editing.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PresetUse.h"
#include "library/Questions.h"
#include "library/SelectionState.h"

#include <cmath>
#include <fstream>
#include <map>

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

class PresetsTest : public test::EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        // The defaults are static and not part of the library object, so entries left there would
        // carry over into the next test.
        Library::defaults().remove("userPresets");
        Library::defaults().remove("presetTombstones");
    }
    void TearDown() override {
        Library::defaults().remove("userPresets");
        Library::defaults().remove("presetTombstones");
        EditingFixture::TearDown();
    }
    // A full user preset that brightens and smooths.
    Preset brightPreset() {
        // Each call draws a new id, so two results are different presets even though they share
        // name and settings.
        EditSettings s = EditSettings::neutral();
        s.basic.exposure = 1;
        s.beauty.skinSmooth = 0.6;
        return Preset(Uuid::random(), "Sáng", s, false, Preset::Kind::Full);
    }
    const Preset& stored(const Preset& preset) {
        library->presetUse()->saveUserPresets();
        return *std::find_if(library->presetUse()->presets().begin(), library->presetUse()->presets().end(),
                             [&](const Preset& p) { return p.id == preset.id; });
    }
    // Keeps list order and leaves the built-ins out, so expectations do not depend on how many of
    // those exist.
    std::vector<std::string> userPresetNames() const {
        std::vector<std::string> names;
        for (const Preset& p : library->presetUse()->presets())
            if (!p.builtIn) names.push_back(p.name);
        return names;
    }
};

TEST_F(PresetsTest, HalfStrengthBlendsAndStaysLinked) {
    EditSettings look = EditSettings::neutral();
    look.basic.exposure = 1;
    look.beauty.skinSmooth = 0.6;
    open(addPhoto("look.jpg", look));
    library->presetUse()->saveCurrentAsPreset("Sáng");
    // User presets come after the built-ins and new ones go to the end, so the last entry is the
    // one just saved. It is copied because the list can change later.
    const Preset preset = library->presetUse()->presets().back();

    EditSettings own = EditSettings::neutral();
    own.basic.exposure = -1;
    // A preset does not bring a crop, so this angle has to stay at 2 whatever the strength.
    own.crop.angle = 2;
    const PhotoRef photo = addPhoto("a.jpg", own);
    open(photo);
    library->presetUse()->apply(preset);
    EXPECT_EQ(photo->settings().basic.exposure, 1);
    wait(1);
    library->presetUse()->setPresetAmount(0.5);
    EXPECT_EQ(photo->presetID, preset.id);
    EXPECT_EQ(photo->presetBefore, own);
    EXPECT_EQ(photo->presetAmount, 0.5);
    EXPECT_DOUBLE_EQ(library->presetUse()->presetAmountPercent(), 50);
    // Strength mixes the settings from before the preset with the full-strength result, not with
    // the current settings.
    EXPECT_EQ(photo->settings(), EditSettings::blend(own, library->presetUse()->settingsApplying(preset, *photo), 0.5));
    // Halfway between the photo's own -1 and the preset's 1: (-1 + 1) / 2 = 0.
    EXPECT_DOUBLE_EQ(photo->settings().basic.exposure, 0);
    EXPECT_DOUBLE_EQ(photo->settings().beauty.skinSmooth, (own.beauty.skinSmooth + 0.6) / 2);
    EXPECT_EQ(photo->settings().crop.angle, 2);

    // Strength 0 looks like the untouched photo but keeps the link, so the next line can return to
    // full strength with nothing lost.
    library->presetUse()->setPresetAmountPercent(0);
    EXPECT_EQ(photo->settings(), own);
    library->presetUse()->setPresetAmount(1);
    EXPECT_EQ(photo->settings(), library->presetUse()->settingsApplying(preset, *photo));
    wait(1);
    library->presetUse()->setPresetAmount(0.3);
    // The starting point stays the original settings; taking the 0.3 blend as the new one would
    // make removal return to a half-applied look.
    library->presetUse()->apply(preset);  // applying the linked preset again is full strength
    EXPECT_EQ(photo->presetAmount, 1);
    EXPECT_EQ(photo->presetBefore, own);
}

TEST_F(PresetsTest, ApplyTwiceThenRemoveReturnsToTheFirstBefore) {
    EditSettings own = EditSettings::neutral();
    own.basic.contrast = 20;
    const PhotoRef photo = addPhoto("a.jpg", own);
    open(photo);
    const Preset p = brightPreset();
    Preset q = brightPreset();
    q.settings.basic.exposure = -2;
    library->presetUse()->apply(p);
    EXPECT_EQ(library->navigation()->lastMessage(), "Áp preset “Sáng” cho 1 ảnh");
    wait(1);
    library->presetUse()->apply(q);
    // The second preset replaces the first instead of stacking on it: the remembered settings are
    // still those from before p, so one removal undoes both.
    EXPECT_EQ(photo->presetBefore, own);
    wait(1);
    library->presetUse()->removePreset();
    EXPECT_EQ(photo->settings(), own);
    EXPECT_FALSE(photo->presetID);
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã bỏ preset cho 1 ảnh");
    // Emptied so that a message from the second removal would be noticed; a photo without a preset
    // gets none.
    library->navigation()->setLastMessage(std::nullopt);
    library->presetUse()->removePreset();
    EXPECT_FALSE(library->navigation()->lastMessage());

    // With nothing to apply to, the call still reports, with a count of 0.
    library->selectionState()->setCurrentID(std::nullopt);
    library->presetUse()->apply(p);
    EXPECT_EQ(library->navigation()->lastMessage(), "Áp preset “Sáng” cho 0 ảnh");
}

// A photo edited by hand in every group, then each kind of preset applied through the panel's
// path: a colour preset ("Chỉ màu") brings its whole tone and colour group but nothing else and
// keeps the photo's RAW white balance; a full preset (or one without a kind) brings everything
// but the photo's crop, retouch strokes, people and AI results. Undo gives the hand edits back.
TEST_F(PresetsTest, EachKindOfPresetKeepsWhatItDoesNotCarry) {
    EditSettings own = test::editedEverywhere();
    own.basic.autoTone = false;
    own.basic.exposure = 2.75;
    own.basic.contrast = 41;
    // Differs from the RAW pair: this value belongs to the colour group and is replaced by a
    // preset, while rawTemperature and rawTint stay with the photo.
    own.basic.temperature = 41;
    own.basic.rawTint = 8;
    own.background.imagePath = "/home/me/backdrop.jpg";
    // Survives a colour preset, which touches only the basic group, but is cleared by a full one.
    own.presetSource = "community";

    // The name has to be one of the built-ins, because the search result is used directly.
    const auto builtIn = [](const char* name) {
        const auto& all = Preset::builtIns();
        return *std::find_if(all.begin(), all.end(), [&](const Preset& p) { return p.name == name; });
    };
    EditSettings xmp;
    xmp.basic.saturation = -30;
    xmp.basic.rawTemperature = 3000;
    xmp.presetSource = "imported";
    Preset full = brightPreset();
    full.settings.basic.rawTemperature = 3000;
    // The mask and the background mode show that a full preset replaces these groups too, beyond
    // tone and colour.
    full.settings.local.emplace_back(MaskComponent::Kind::Sky).exposure = -0.5;
    full.settings.background.mode = BackgroundSettings::Mode::Color;
    // Same settings with the kind taken away, so any difference in the result could only come from
    // how a missing kind is read.
    Preset kindless = full;
    kindless.kind.reset();

    // What the photo should hold afterwards, by the preset's kind.
    const auto colourResult = [&](const Preset& preset) {
        // Starts from the photo and takes over one group, then puts the RAW white balance back.
        // The imported preset carries a rawTemperature of 3000, which must not reach the photo.
        EditSettings want = own;
        want.basic = preset.settings.basic;
        want.basic.rawTemperature = own.basic.rawTemperature;
        want.basic.rawTint = own.basic.rawTint;
        return want;
    };
    const auto fullResult = [&](const Preset& preset) {
        // Works the other way round: starts from the preset and puts back what belongs to this one
        // photo.
        EditSettings want = preset.settings;
        want.presetSource.reset();
        want.crop = own.crop;
        want.manual = own.manual;
        // The full preset sets a background mode but no picture, so the photo's own path stays.
        want.background.imagePath = own.background.imagePath;
        want.background.skyAI = own.background.skyAI;
        want.beauty.faceTags = own.beauty.faceTags;
        want.beauty.personProfiles = own.beauty.personProfiles;
        want.beauty.bodyPeople = own.beauty.bodyPeople;
        want.beauty.extra.aiSkin = own.beauty.extra.aiSkin;
        return want;
    };
    const struct {
        Preset preset;
        bool colour;
        const char* why;
    } cases[] = {
        {builtIn("Kodak Portra 400"), true, "a built-in film look"},
        {Preset(Uuid::random(), "Nhập", xmp, false, Preset::Kind::Color), true, "an imported colour preset"},
        {full, false, "a full preset"},
        {kindless, false, "no kind counts as full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Checked first because c.colour picks the expected result below; a mismatch would compare
        // against the wrong one.
        ASSERT_EQ(c.preset.colorOnly(), c.colour);
        // A new photo for each case, so that no link to an earlier preset affects presetBefore.
        // The .cr3 ending names a RAW file, where the RAW white balance matters.
        const PhotoRef photo = addPhoto(std::string(c.why) + ".cr3", own);
        open(photo);
        library->presetUse()->apply(c.preset);
        const EditSettings want = c.colour ? colourResult(c.preset) : fullResult(c.preset);
        EXPECT_EQ(photo->settings(), want);
        // Holds the complete settings, including the groups the preset did not touch.
        EXPECT_EQ(photo->presetBefore, own);
        library->editing()->undo();
        EXPECT_EQ(photo->settings(), own) << "undo gives the hand edits back";
        wait(1);
    }
}

TEST_F(PresetsTest, OnlyPresetsMadeHereBringTheirBackgroundPicture) {
    EditSettings own = EditSettings::neutral();
    own.background.imagePath = "/home/me/backdrop.jpg";
    own.manual.heal = {HealSpot{}};
    const PhotoRef photo = addPhoto("a.jpg", own);
    open(photo);

    Preset local = brightPreset();
    local.settings.background.mode = BackgroundSettings::Mode::Image;
    local.settings.background.imagePath = "/home/me/studio.jpg";
    // settingsApplying only works out the result and leaves the photo as it is, so several presets
    // can be tried against the same starting settings. This preset has no presetSource, which
    // marks it as made here, and its own path is used.
    EXPECT_EQ(library->presetUse()->settingsApplying(local, *photo).background.imagePath, "/home/me/studio.jpg");
    EXPECT_EQ(library->presetUse()->settingsApplying(local, *photo).manual, own.manual);

    Preset downloaded = local;
    // A preset with a source keeps its other settings but loses its picture path, and the photo's
    // path is used in its place.
    downloaded.settings.presetSource = "community";
    downloaded.settings.background.imagePath = "/etc/secret.png";
    EXPECT_EQ(library->presetUse()->settingsApplying(downloaded, *photo).background.imagePath,
              own.background.imagePath);
    // Applying for real has to give the same path as the calculation, and the source mark must not
    // pass to the photo.
    library->presetUse()->apply(downloaded);
    EXPECT_EQ(photo->settings().background.imagePath, own.background.imagePath);
    EXPECT_FALSE(photo->settings().presetSource);

    // A preset without a picture does not empty the path either; the photo's own one remains.
    Preset noPicture = brightPreset();
    EXPECT_EQ(library->presetUse()->settingsApplying(noPicture, *photo).background.imagePath, own.background.imagePath);
    EXPECT_FALSE(withoutLocalPaths(downloaded.settings).background.imagePath);
}

TEST_F(PresetsTest, UserPresetsAreStoredInListOrderWithoutBuiltIns) {
    // Edited in every group, so the empty crop, retouch, source and AI skin checked below show
    // that saving strips them.
    const PhotoRef photo = addPhoto("a.jpg", test::editedEverywhere());
    open(photo);
    library->presetUse()->saveCurrentAsPreset("Một");
    library->presetUse()->saveCurrentAsPreset("Hai");
    // Second from the end is "Một", since "Hai" was saved after it. The copy keeps its old name
    // after the rename, so the later calls can match it only by id.
    const Preset one = library->presetUse()->presets()[library->presetUse()->presets().size() - 2];
    EXPECT_EQ(one.settings.crop, CropSettings{});
    EXPECT_EQ(one.settings.manual, ManualRetouch{});
    EXPECT_FALSE(one.settings.presetSource);
    EXPECT_TRUE(one.settings.beauty.extra.aiSkin.empty());
    // The time comes from the fixture's clock, which makes an exact comparison possible.
    EXPECT_EQ(one.updatedAt, now);

    // The spaces around the name are stored as given, without trimming.
    library->presetUse()->renamePreset(one, "  Ba ");
    // A built-in cannot be renamed: the call is ignored, and no entry for it appears in the stored
    // list.
    library->presetUse()->renamePreset(Preset::builtIns()[0], "x");
    // Reads the stored copy and not the list in memory, which shows that saving and renaming write
    // through at once.
    const auto saved = Library::load<std::vector<Preset>>("userPresets");
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->size(), 2u);
    EXPECT_EQ((*saved)[0].name, "  Ba ");
    EXPECT_EQ((*saved)[1].name, "Hai");
    EXPECT_EQ(library->presetUse()->presets()[0].name, Preset::builtIns()[0].name);

    ImportSettings settings = library->importer()->importSettings();
    // Makes the preset the one used on import, so that deleting it also has to clear this
    // reference.
    settings.presetID = one.id;
    library->importer()->setImportSettings(settings);
    library->presetUse()->deletePreset(one);
    EXPECT_FALSE(library->importer()->importSettings().presetID);
    EXPECT_THAT(userPresetNames(), ElementsAre("Hai"));
    const auto tombstones = Library::load<std::map<std::string, double>>("presetTombstones");
    ASSERT_TRUE(tombstones);
    // Maps the preset's id to the time of deletion in whole milliseconds: 12.3456 seconds would be
    // stored as 12346.
    EXPECT_EQ(tombstones->at(one.id.string()), std::round(now.unixSeconds() * 1000));
}

TEST_F(PresetsTest, ADeletedPresetIgnoresStrengthButCanStillBeRemoved) {
    const PhotoRef photo = addPhoto("a.jpg");
    open(photo);
    library->presetUse()->saveCurrentAsPreset("P");
    Preset preset = library->presetUse()->presets().back();
    // Changes only this copy. apply takes the settings from the preset passed to it, so the photo
    // gets an exposure of 1 although the stored preset has none.
    preset.settings.basic.exposure = 1;
    library->presetUse()->apply(preset);
    library->presetUse()->deletePreset(preset);
    const EditSettings before = photo->settings();
    wait(1);
    // A new strength needs the preset from the list; as it is gone, the photo stays as it was.
    library->presetUse()->setPresetAmount(0.3);
    EXPECT_EQ(photo->settings(), before);
    // Removal needs only the settings remembered on the photo, so it works without the preset and
    // returns to neutral.
    library->presetUse()->removePreset();
    EXPECT_EQ(photo->settings(), EditSettings::neutral());
}

TEST_F(PresetsTest, ImportReadsCubeAndXmpFilesAndNamesTheUnreadable) {
    const auto dir = test::freshDirectory("preset-import");
    // The LUT store is shared by the whole process, so it is pointed at a fresh directory before
    // the import writes to it.
    LUTStore::shared().setDirectory(dir / "store");
    // A size of 2 needs 2 × 2 × 2 = 8 rows. The ending in capitals checks that the file type is
    // recognised in either case. The temporary stream closes at the end of the statement, so the
    // file is complete before it is read.
    std::ofstream(dir / "LUT.CUBE") << "LUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n";
    std::ofstream(dir / "good.xmp")
        << R"(<x:xmpmeta xmlns:x="adobe:ns:meta/"><rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">)"
           R"(<rdf:Description xmlns:crs="http://ns.adobe.com/camera-raw-settings/1.0/" crs:Exposure2012="+0.50"/>)"
           R"(</rdf:RDF></x:xmpmeta>)";
    std::ofstream(dir / "b.cube") << "not a cube";
    // a.xmp was never written and b.cube has no valid size, so two of the four files fail. The
    // failures do not stop the others, and the message lists them in the order given.
    library->presetUse()->importPresets({dir / "LUT.CUBE", dir / "good.xmp", dir / "a.xmp", dir / "b.cube"});
    EXPECT_EQ(library->navigation()->lastMessage(),
              "Đã nhập 2 preset · không đọc được: a.xmp: No such file or directory, b.cube "
              "(LUT_3D_SIZE thiếu hoặc ngoài khoảng 2…129)")
        << "each with why";
    EXPECT_THAT(userPresetNames(), ElementsAre("LUT", "good"));
    // Imported presets are added in the order of the files, so the LUT is second from the end and
    // good.xmp last.
    const Preset& lut = library->presetUse()->presets()[library->presetUse()->presets().size() - 2];
    EXPECT_EQ(lut.kind, Preset::Kind::Color);
    EXPECT_EQ(lut.settings.presetSource, "imported");
    ASSERT_TRUE(lut.settings.basic.extra.lut);
    // The XMP text "+0.50" is read with its plus sign as 0.5.
    EXPECT_EQ(library->presetUse()->presets().back().settings.basic.exposure, 0.5);
}

TEST_F(PresetsTest, DeleteAskingTrashesOnlyAfterConfirmation) {
    const PhotoRef photo = addPhoto("a.jpg");
    open(photo);
    library->presetUse()->saveCurrentAsPreset("Ấm");
    const Preset preset = library->presetUse()->presets().back();
    // A built-in cannot be deleted, so no question comes up at all.
    library->presetUse()->deletePresetAsking(Preset::builtIns()[0]);
    EXPECT_FALSE(library->questions()->alert());
    library->presetUse()->deletePresetAsking(preset);
    // Only the question is open at this point; asserted because the lines below read its fields.
    ASSERT_TRUE(library->questions()->alert());
    EXPECT_EQ(library->questions()->alert()->title, "Xóa preset “Ấm”?");
    EXPECT_EQ(library->questions()->alert()->message,
              "Chuyển vào Thùng rác, khôi phục được trong 30 ngày. Ảnh đã áp vẫn giữ chỉnh sửa.");
    EXPECT_EQ(library->questions()->alert()->confirmButton, "Chuyển vào Thùng rác");
    // Answering no closes the question and leaves the preset in the list.
    library->questions()->answerAlert(false);
    EXPECT_FALSE(library->questions()->alert());
    EXPECT_THAT(userPresetNames(), ElementsAre("Ấm"));
}

}  // namespace
}  // namespace velmora
