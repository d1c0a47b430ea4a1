#include "QmlHarness.h"
#include "WorkspaceFixture.h"
#include "analysis/PhotoAnalysis.h"
#include "community/CommunityStart.h"
#include "edit/LUTStore.h"
#include "kit/RowsModel.h"
#include "library/BrowsingState.h"
#include "library/Desktop.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PresetUse.h"
#include "library/SelectionState.h"
#include "looks/BackgroundState.h"
#include "looks/LUTPanelState.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <fstream>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velmora::test {
namespace {

// A chooser that answers what the test set.
class AnsweringDesktop final : public Desktop {
public:
    // A list of paths stands for a choice, std::nullopt for a cancelled chooser. Tests change this
    // between clicks, which works because they keep their own shared pointer after handing the
    // chooser to the library.
    Chosen answer;
    int asked = 0;
    void chooseFilesOrFolders(const FileChoice&, std::function<void(Chosen)> done) override {
        // The answer is given before this call returns, so a test can check the settings straight
        // after the click that opened the chooser.
        ++asked;
        done(answer);
    }
    void reveal(const std::filesystem::path&) override {}
};

// A chooser that keeps its question until the test answers it.
class LaterDesktop final : public Desktop {
public:
    // Empty until something asks. Holding the callback lets a test change the selection between
    // the question and its answer.
    std::function<void(Chosen)> pending;
    void chooseFilesOrFolders(const FileChoice&, std::function<void(Chosen)> done) override {
        pending = std::move(done);
    }
    void reveal(const std::filesystem::path&) override {}
};

// Tests share photos[5] as the photo being edited; photos[6] serves as the neighbour that must
// stay untouched when the selection moves.
class CreativePanelsTest : public WorkspaceFixture {
protected:
    void SetUp() override {
        showBurstsUnstacked();
        CatalogViewFixture::SetUp();
        browse(wedding);
        photos = library->browsing()->visible();
        // Guards the fixed indices 5 and 6 used below. A fatal failure in SetUp also keeps the
        // test body from running.
        ASSERT_EQ(photos.size(), 12u);
        library->selectionState()->setCurrentID(photos[5]->id);
    }

    // The panel alone, in a panel-wide column.
    void loadPanel(QmlHarness& ui, const QString& panel) {
        // The panel's QML text takes the place of %1, so it can use the ids declared around it,
        // such as inspector, as well as testLibrary. The column is 376 wide with 10 on the left,
        // which leaves 14 on the right in the 400 wide windows the tests open.
        expose(ui);
        ui.load(QStringLiteral(R"(
            import Velmora.Inspector
            import Velmora.Looks
            Rectangle {
                color: Theme.panel
                InspectorState { id: inspector; selectionState: testLibrary.selectionState; editing: testLibrary.editing; editTools: testLibrary.editTools; presetUse: testLibrary.presetUse; windowRequests: testLibrary.windowRequests }
                Flickable {
                    anchors.fill: parent
                    contentHeight: column.height + 20
                    Column {
                        id: column
                        x: 10; y: 10; width: 376
                        %1
                    }
                }
            })")
                    .arg(panel));
        ui.settle();
    }

    // Tied to photos[5] and not to the current selection, so it still reads the edited photo after
    // a test has selected another one.
    const EditSettings& settings() const { return photos[5]->settings(); }
    // Edits a copy and hands the whole of it to the library, going round the panel's controls.
    // What a panel shows afterwards therefore proves that it follows the stored values, not its
    // own last input.
    void store(const std::function<void(EditSettings&)>& change) {
        EditSettings edited = settings();
        change(edited);
        library->setSettings(edited, photos[5]);
    }
    // QQuickItem::isVisible gives the effective visibility, so a control inside a hidden group
    // counts as not shown even if its own flag was never turned off.
    bool shown(QmlHarness& ui, const char* name) { return ui.item(QString::fromLatin1(name))->isVisible(); }
    // What a strength slider shows, 0…100.
    double percent(QmlHarness& ui, const char* name) {
        // The inner slider is searched for within the named control, since several strength
        // controls contain an item of that name. It works in percent while the setting is a
        // fraction: a stored sky of 0.85 reads as 85.
        return ui.item(ui.item(QString::fromLatin1(name)), QStringLiteral("strengthInner"))
            ->property("value")
            .toDouble();
    }

    std::vector<PhotoRef> photos;
};

TEST_F(CreativePanelsTest, EffectsGroupsFollowTheStoredValuesAndKeepTheirHiddenValues) {
    QmlHarness ui(QSize(400, 1500));
    loadPanel(ui, QStringLiteral("EffectsPanel { objectName: \"effects\"; width: 376; inspector: inspector; "
                                 "selectionState: testLibrary.selectionState; editing: testLibrary.editing; rendering: "
                                 "testLibrary.rendering }"));
    // The limits are tried on both sides: 0.5 keeps a group hidden, while a vignette of 0.6 opens
    // it. A vignette of -0.6 opens it too, so the size counts and not the sign. The last row has
    // grain at 0.4 and shows that the two groups open independently.
    const struct {
        double vignette, grain;
        bool vignetteGroup, grainGroup;
    } cases[] = {{0, 0, false, false}, {0.5, 0.5, false, false}, {0.6, 1, true, true}, {-0.6, 0.4, true, false}};
    for (const auto& c : cases) {
        store([&](EditSettings& s) {
            s.basic.vignette = c.vignette;
            s.basic.extra.grain = c.grain;
        });
        // The stored change has to reach the scene before visibility is read.
        ui.settle();
        EXPECT_EQ(shown(ui, "vignetteMidpoint"), c.vignetteGroup) << c.vignette;
        EXPECT_EQ(shown(ui, "vignetteHighlights"), c.vignetteGroup) << c.vignette;
        EXPECT_EQ(shown(ui, "grainSize"), c.grainGroup) << c.grain;
        EXPECT_EQ(shown(ui, "grainRoughness"), c.grainGroup) << c.grain;
    }
    // Invoking the edited signal stands in for dragging the slider and runs the panel's own
    // handler. The group is open at this point because the loop ended with a vignette of -0.6.
    QMetaObject::invokeMethod(ui.item("vignetteMidpoint"), "edited", Q_ARG(double, 20.0));
    store([](EditSettings& s) { s.basic.vignette = 0; });
    ui.settle();
    EXPECT_FALSE(shown(ui, "vignetteMidpoint"));
    EXPECT_EQ(settings().basic.extra.vignetteMidpoint, 20) << "hidden, kept";
    // Opening the group again must bring back the 20 set before it was hidden, not the midpoint's
    // default.
    store([](EditSettings& s) { s.basic.vignette = 40; });
    ui.settle();
    EXPECT_EQ(ui.property("vignetteMidpoint", "value").toDouble(), 20);
    // Grain is still 0.4 from the last case, so these two sliders are hidden; their properties can
    // be read all the same.
    EXPECT_EQ(ui.property("grainSize", "defaultValue").toDouble(), 25);
    EXPECT_EQ(ui.property("grainRoughness", "defaultValue").toDouble(), 50);
}

TEST_F(CreativePanelsTest, LightEffectChipsStartAtSixtyAndKeepTheLevelBetweenStyles) {
    QmlHarness ui(QSize(400, 1500));
    loadPanel(ui, QStringLiteral("EffectsPanel { objectName: \"effects\"; width: 376; inspector: inspector; "
                                 "selectionState: testLibrary.selectionState; editing: testLibrary.editing; rendering: "
                                 "testLibrary.rendering }"));
    // Chip names such as chip1 repeat from one chip row to the next, so a chip is looked up inside
    // its own row.
    QQuickItem* sun = ui.item("sunChips");
    EXPECT_FALSE(shown(ui, "sunLevel"));

    // The chip's number is the style that gets stored. The level goes from 0 to 60 in the same
    // click, so that choosing a style has a visible effect.
    ui.click(ui.item(sun, "chip1"));  // "Nắng trái"
    ui.settle();
    EXPECT_EQ(settings().basic.extra.sunStyle, 1);
    EXPECT_EQ(settings().basic.extra.sun, 60);
    EXPECT_TRUE(shown(ui, "sunLevel"));
    EXPECT_EQ(ui.property("sunLevel", "value").toDouble(), 60);
    // The level moves off its starting value of 60, so the 35 expected below can only come from
    // keeping it across both clicks.
    QMetaObject::invokeMethod(ui.item("sunLevel"), "edited", Q_ARG(double, 35.0));
    ui.click(ui.item(sun, "chip3"));  // "Nắng trưa"
    ui.click(ui.item(sun, "chip0"));  // "Trống"
    ui.settle();
    EXPECT_EQ(settings().basic.extra.sunStyle, 0);
    EXPECT_EQ(settings().basic.extra.sun, 35) << "moving between styles and switching off keep the level";
    EXPECT_FALSE(shown(ui, "sunLevel"));
    ui.screenshot(QStringLiteral("inspector-effects"));

    // Choosing a style replaces a level below 0.5 by 60 and keeps one from 0.5 upwards: 0.49
    // becomes 60, 0.5 stays 0.5 and 35 stays 35.
    const struct { double stored, after; } starts[] = {{0.49, 60}, {0.5, 0.5}, {35, 35}};
    for (const auto& s : starts) {
        store([&](EditSettings& e) {
            // Each round begins with the style off, so the click is a change from no style to
            // style 2 and the stored level alone decides the result.
            e.basic.extra.flashStyle = 0;
            e.basic.extra.flash = s.stored;
        });
        ui.click(ui.item(ui.item("flashChips"), "chip2"));
        EXPECT_EQ(settings().basic.extra.flash, s.after) << s.stored;
    }

    // The panel offers its reset as an object property, and emitting requested on it does what the
    // section's reset control would ask for. Unlike the chip for no style, which keeps the level,
    // this clears style and level together.
    QObject* reset = ui.item("effects")->property("reset").value<QObject*>();
    QMetaObject::invokeMethod(reset, "requested", Q_ARG(QString, QStringLiteral("Hiệu ứng")));
    EXPECT_EQ(settings().basic.extra.flashStyle, 0);
    EXPECT_EQ(settings().basic.extra.flash, 0);
}

TEST_F(CreativePanelsTest, BackgroundModesShowTheirOwnControls) {
    // The pointer is kept here as well as in the library, because the answer changes twice during
    // the test.
    auto desktop = std::make_shared<AnsweringDesktop>();
    library->setDesktop(desktop);
    QmlHarness ui(QSize(400, 1300));
    loadPanel(ui, QStringLiteral(
                      "BackgroundPanel { width: 376; inspector: inspector; selectionState: testLibrary.selectionState; "
                      "editing: testLibrary.editing; rendering: testLibrary.rendering; editOperations: "
                      "testLibrary.editOperations }"));
    for (const char* control :
         {"backgroundBlur", "backgroundColours", "backgroundFeather", "transparentNote", "noPersonWarning"})
        EXPECT_FALSE(shown(ui, control)) << control;

    // The photo has no background settings of its own yet, so the 50 and 30 below are the defaults
    // a newly chosen blur starts with.
    ui.click(ui.item("backgroundMode_blur"));  // "Xóa phông"
    ui.settle();
    EXPECT_EQ(settings().background.mode, BackgroundSettings::Mode::Blur);
    EXPECT_EQ(percent(ui, "backgroundBlur"), 50);
    EXPECT_EQ(percent(ui, "backgroundFeather"), 30);
    ui.screenshot(QStringLiteral("inspector-background-blur"));

    ui.click(ui.item("backgroundMode_color"));
    ui.settle();
    // A rectangle's border is a grouped property, reached as an object of its own whose colour is
    // then read. The swatch in use is the one whose border has the accent colour.
    const auto ring = [&](int swatch) {
        return ui.property(QStringLiteral("backgroundSwatch%1").arg(swatch), "border")
            .value<QObject*>()
            ->property("color")
            .value<QColor>();
    };
    const QColor accent = ui.evaluate("Theme.accent").value<QColor>();
    EXPECT_EQ(ring(0), accent) << "the stored white";
    ui.click(ui.item("backgroundSwatch2"));
    ui.settle();
    EXPECT_EQ(settings().background.color, (std::vector<double>{0.2, 0.45, 0.85}));
    EXPECT_EQ(ring(2), accent);
    EXPECT_NE(ring(0), accent);
    // Only the blue part differs, by 0.001. That is enough for the swatch to lose its ring, so a
    // colour near a swatch is not presented as that swatch.
    store([](EditSettings& s) { s.background.color = {0.2, 0.45, 0.851}; });
    ui.settle();
    EXPECT_NE(ring(2), accent) << "equality is exact";
    // Choosing no background changes the mode and nothing else, so going back to a colour later
    // finds the last one still stored.
    ui.click(ui.item("backgroundNone"));
    ui.settle();
    EXPECT_EQ(settings().background.mode, BackgroundSettings::Mode::Original);
    EXPECT_EQ(settings().background.color, (std::vector<double>{0.2, 0.45, 0.851})) << "the colour stays";

    ui.click(ui.item("backgroundMode_image"));
    ui.settle();
    EXPECT_EQ(ui.property("backgroundImageName", "text").toString(), QStringLiteral("Chưa chọn ảnh"));
    // The path is refused for its kind: the mode is already Image and the chooser did answer, yet
    // no path is stored.
    desktop->answer = std::vector<std::filesystem::path>{folder / "notes.txt"};
    ui.click(ui.item("chooseBackgroundImage"));
    EXPECT_FALSE(settings().background.imagePath) << "not a picture";
    // The folder name has letters outside ASCII and the file name has a space. The full path must
    // be stored unchanged while the panel shows only the file name.
    desktop->answer = std::vector<std::filesystem::path>{folder / "Nền" / "studio grey.jpg"};
    ui.click(ui.item("chooseBackgroundImage"));
    ui.settle();
    EXPECT_EQ(settings().background.imagePath, (folder / "Nền" / "studio grey.jpg").string());
    EXPECT_EQ(ui.property("backgroundImageName", "text").toString(), QStringLiteral("studio grey.jpg"));

    ui.click(ui.item("backgroundMode_transparent"));
    ui.settle();
    EXPECT_TRUE(shown(ui, "transparentNote"));
    EXPECT_TRUE(shown(ui, "backgroundFeather"));

    auto analysis = std::make_shared<PhotoAnalysis>();  // analysed, no person found
    // An analysis that exists but is empty differs from having none: it says the photo was looked
    // at and nobody was found, which is what the warning is about.
    photos[5]->analysis = analysis;
    store([](EditSettings& s) {
        // With the mode back at Original and cleaning at 0.4, the warning has to appear even
        // though no background is being replaced.
        s.background.clean = 0.4;
        s.background.mode = BackgroundSettings::Mode::Original;
    });
    ui.settle();
    EXPECT_TRUE(shown(ui, "noPersonWarning"));

    QObject* reset = ui.item("backgroundSection")->property("reset").value<QObject*>();
    QMetaObject::invokeMethod(reset, "requested", Q_ARG(QString, QStringLiteral("Phông nền")));
    // The reset brings back white and drops the picture, which the mode changes above had left in
    // place.
    EXPECT_EQ(settings().background.color, (std::vector<double>{1, 1, 1}));
    EXPECT_FALSE(settings().background.imagePath);
    EXPECT_EQ(settings().background.clean, 0.4) << "cleaning has its own reset";
}

TEST_F(CreativePanelsTest, ABackgroundPictureIsOnePictureForThePhotoItWasAskedFor) {
    const auto desktop = std::make_shared<LaterDesktop>();
    library->setDesktop(desktop);
    // The state object is used without any QML, given just the selection and the edit operations
    // it needs to choose a picture.
    ui::BackgroundState state;
    state.setSelectionState(library->selectionState());
    state.setEditOperations(library->editOperations());
    const std::filesystem::path picture = folder / "Nền" / "studio grey.jpg";
    const struct {
        const char* name;
        Desktop::Chosen answer;
        // When set, the selection moves to photos[6] after the question is asked and before it is
        // answered.
        bool otherPhotoFirst;
        bool applied;
    } cases[] = {
        {"one picture", std::vector<std::filesystem::path>{picture}, false, true},
        {"cancelled", std::nullopt, false, false},
        {"two pictures", std::vector<std::filesystem::path>{picture, picture}, false, false},
        {"another photo current by the answer", std::vector<std::filesystem::path>{picture}, true, false},
    };
    for (const auto& c : cases) {
        // The last case leaves another photo selected, and an applied case leaves a picture
        // behind. Each round therefore selects photos[5] again and clears its background before
        // asking.
        library->selectionState()->setCurrentID(photos[5]->id);
        store([](EditSettings& s) { s.background = BackgroundSettings{}; });
        // A copy taken before the question, so that the comparison at the end of the round notices
        // any edit to the neighbour.
        const EditSettings other = photos[6]->settings();
        state.chooseImage();
        ASSERT_TRUE(desktop->pending) << c.name;
        if (c.otherPhotoFirst) library->selectionState()->setCurrentID(photos[6]->id);
        // The callback is taken out before it runs, which leaves pending empty. The assertion in
        // the next round then proves that a new question was asked and not that an old one was
        // left over.
        std::exchange(desktop->pending, nullptr)(c.answer);
        EXPECT_EQ(settings().background.imagePath.has_value(), c.applied) << c.name;
        EXPECT_EQ(settings().background.mode == BackgroundSettings::Mode::Image, c.applied) << c.name;
        // Checked in every case: a late answer must neither land on the newly selected photo nor,
        // as the lines above show, on the one it was asked for.
        EXPECT_EQ(photos[6]->settings(), other) << c.name;
    }
}

TEST_F(CreativePanelsTest, SkyStrengthShowsWithAStyleAndResetsToItsDefault) {
    QmlHarness ui(QSize(400, 1300));
    loadPanel(ui, QStringLiteral(
                      "BackgroundPanel { width: 376; inspector: inspector; selectionState: testLibrary.selectionState; "
                      "editing: testLibrary.editing; rendering: testLibrary.rendering; editOperations: "
                      "testLibrary.editOperations }"));
    EXPECT_FALSE(shown(ui, "skyStrength"));
    ui.click(ui.item(ui.item("skyChips"), "chip1"));  // "Trời xanh"
    ui.settle();
    EXPECT_EQ(settings().background.skyStyle, 1);
    EXPECT_TRUE(shown(ui, "skyStrength"));
    // The strength is already 0.85 before any style is chosen, so a first style starts at 85
    // percent and not at zero.
    EXPECT_EQ(percent(ui, "skyStrength"), 85);
    // Moved away from the default first, so that the reset has a strength to restore as well as a
    // style to clear.
    store([](EditSettings& s) { s.background.sky = 0.3; });
    QObject* reset = ui.item("skySection")->property("reset").value<QObject*>();
    QMetaObject::invokeMethod(reset, "requested", Q_ARG(QString, QStringLiteral("Bầu trời")));
    ui.settle();
    EXPECT_EQ(settings().background.skyStyle, 0);
    EXPECT_EQ(settings().background.sky, 0.85);
    EXPECT_FALSE(shown(ui, "skyStrength"));
}

// An identity table of size 2 under that name, with a comment that makes its content its own.
std::filesystem::path writeIdentityCube(const std::filesystem::path& folder, const std::string& name) {
    const auto file = folder / (name + ".cube");
    // Size 2 needs 2 x 2 x 2 = 8 rows, with red changing fastest, and each row maps a corner to
    // itself. The stream is a temporary that closes at the end of this statement, so the file is
    // complete before its path is returned.
    std::ofstream(file) << "# " << name << "\nLUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n";
    return file;
}

TEST_F(CreativePanelsTest, ImportedLutsJoinMineAndKeepTheStrengthBetweenThem) {
    // The store is shared by the whole process, so its directory is noted here and set again on
    // the last line of the test.
    const auto previous = LUTStore::shared().directory();
    // Set before the panel loads, so the panel lists an empty directory of this test's own and the
    // imported group starts with no rows.
    LUTStore::shared().setDirectory(folder / "luts");
    auto desktop = std::make_shared<AnsweringDesktop>();
    library->setDesktop(desktop);
    QmlHarness ui(QSize(400, 900));
    loadPanel(ui, QStringLiteral("LUTPanel { width: 376; selectionState: testLibrary.selectionState; editing: "
                                 "testLibrary.editing; rendering: testLibrary.rendering; presetUse: "
                                 "testLibrary.presetUse; navigation: testLibrary.navigation }"));
    // The list is not ready as soon as the panel is loaded, so the event loop runs until it is,
    // for at most 30 seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.property("lutState", "loaded").toBool(); }, 30000));
    ASSERT_TRUE(ui.item("lutGroup_imported")->isVisible()) << "mine shows even when empty";
    EXPECT_TRUE(ui.item(ui.item("lutGroup_imported"), "lutEmptyHint")->isVisible());
    EXPECT_FALSE(ui.property("lookAction_share", "enabled").toBool());
    EXPECT_EQ(ui.property("lutState", "shareHelp").toString(),
              QStringLiteral("Nhập một LUT (.cube) của bạn trước khi chia sẻ"));
    EXPECT_TRUE(ui.property("noLutRow", "on").toBool());
    EXPECT_FALSE(ui.item("lutAmount")->isVisible());

    // Two cubes and one text file are picked. The braces evaluate from left to right, and both
    // cubes are on disk before the click asks for them.
    desktop->answer = std::vector<std::filesystem::path>{writeIdentityCube(folder, "Trung tính"),
                                                         writeIdentityCube(folder, "Ấm áp"), folder / "notes.txt"};
    ui.click(ui.item("lookAction_import"));
    // Fetches the rows anew at each call, since the import finishes later and the wait below has
    // to see the list grow.
    const auto mineRows = [&] {
        return qobject_cast<ui::LUTPanelState*>(ui.object("lutState"))->rowsOf(QStringLiteral("imported"));
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return mineRows().size() == 2; }, 30000)) << mineRows().size() << " rows";
    ui.settle();
    EXPECT_EQ(ui.item(ui.item("lutGroup_imported"), "lutRow_imported_1")->property("title").toString(),
              QStringLiteral("Ấm áp"));
    EXPECT_EQ(library->navigation()->lastMessage(), "Đã nhập 2 preset") << "the text file never reaches the import";
    EXPECT_TRUE(ui.property("lookAction_share", "enabled").toBool());

    // A QPointer turns null when its item is destroyed. These two therefore reveal whether
    // choosing a LUT rebuilt the list instead of updating the rows in place.
    QPointer<QQuickItem> mine = ui.item("lutGroup_imported");
    const QPointer<QQuickItem> first = ui.item(mine, "lutRow_imported_0");
    ui.click(first);
    ui.settle();
    ASSERT_TRUE(mine && first) << "choosing a LUT keeps the rows";
    ASSERT_TRUE(settings().basic.extra.lut);
    EXPECT_EQ(settings().basic.extra.lut->name, "Trung tính");
    EXPECT_EQ(settings().basic.extra.lut->amount, 100) << "the first LUT of a photo";
    EXPECT_TRUE(ui.item(mine, "lutRow_imported_0")->property("on").toBool());
    // 40 differs from the 100 a first LUT gets, so finding 40 after the next click shows that the
    // strength was carried over and not set afresh.
    QMetaObject::invokeMethod(ui.item("lutAmount"), "edited", Q_ARG(double, 40.0));
    ui.click(ui.item(mine, "lutRow_imported_1"));
    ui.settle();
    EXPECT_EQ(settings().basic.extra.lut->name, "Ấm áp");
    EXPECT_EQ(settings().basic.extra.lut->amount, 40) << "another LUT keeps the strength";
    EXPECT_EQ(ui.property("lutAmount", "value").toDouble(), 40);
    EXPECT_EQ(ui.property("lutMissing", "visible").toBool(), false);
    ui.screenshot(QStringLiteral("inspector-luts"));

    // The request to share is left in the state's community property, which names the kind and the
    // LUT. It is read before closeCommunity ends it.
    QMetaObject::invokeMethod(ui.object("lutState"), "shareOwn");
    const auto share = ui.property("lutState", "community").value<ui::CommunityStart>();
    EXPECT_EQ(share.kind, ui::CommunityStart::Kind::ShareLUT);
    EXPECT_EQ(share.lutId, QString::fromStdString(settings().basic.extra.lut->id)) << "the own LUT in use";
    QMetaObject::invokeMethod(ui.object("lutState"), "closeCommunity");

    ui.click(ui.item("noLutRow"));
    ui.settle();
    EXPECT_FALSE(settings().basic.extra.lut);
    ui.click(ui.item(mine, "lutRow_imported_1"));
    // Taking the LUT away drops its strength too: the 40 used earlier is not remembered, and the
    // next LUT starts at 100 like the first one of a photo.
    EXPECT_EQ(settings().basic.extra.lut->amount, 100) << "after no LUT the strength starts again";

    // A LUT whose cube is not on this computer stays chosen, with a warning.
    store([](EditSettings& s) { s.basic.extra.lut = LUTRef{"0123456789abcdef", "Của bạn", 70}; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.item("lutMissing")->isVisible(); }, 30000));
    EXPECT_EQ(ui.property("lutMissing", "text").toString(), QStringLiteral("Của bạn: chưa có trên máy này"));
    EXPECT_EQ(ui.property("lutAmount", "value").toDouble(), 70);
    LUTStore::shared().setDirectory(previous);
}

TEST_F(CreativePanelsTest, ActionTilesStayInPlaceWhenThePanelsStateChanges) {
    QmlHarness ui(QSize(400, 1400));
    loadPanel(ui, QStringLiteral("PresetPanel { width: 376; library: testLibrary }"));
    // A saved preset changes the panel's state (and the array of its actions) at once; the tap
    // that follows before any layout must still reach the tile it aims at.
    library->presetUse()->saveCurrentAsPreset("Đám cưới");
    // There is deliberately no settle between the save and this click, because waiting would give
    // the scene time to lay itself out.
    ui.click(ui.item("lookAction_save"));
    EXPECT_TRUE(ui.item("presetSaveRow")->isVisible());
    EXPECT_FALSE(ui.property("communitySheetHost", "visible").toBool()) << "no other tile took the tap";
}

TEST_F(CreativePanelsTest, PresetListShowsMineAndSavesUnderATypedOrNumberedName) {
    QmlHarness ui(QSize(400, 1400));
    loadPanel(ui, QStringLiteral("PresetPanel { width: 376; library: testLibrary }"));
    // The sections are a list model whose rows are maps. The user's own section comes first and is
    // there even before anything is saved; the downloaded and imported titles must not appear
    // while they have nothing to show.
    const QVariantList sections = ui.property("presetState", "sections").value<ui::RowsModel*>()->rows();
    ASSERT_FALSE(sections.isEmpty());
    EXPECT_EQ(sections[0].toMap().value("title").toString(), QStringLiteral("Của tôi"));
    for (const QVariant& section : sections) {
        const QString title = section.toMap().value("title").toString();
        EXPECT_NE(title, QStringLiteral("Đã tải về"));
        EXPECT_NE(title, QStringLiteral("Đã nhập"));
    }
    EXPECT_TRUE(ui.item(ui.item("presetGroup0"), "presetEmptyHint")->isVisible());
    EXPECT_EQ(ui.item(ui.item("presetGroup0"), "accountNoteText")->property("text").toString(),
              QStringLiteral("Đăng nhập để lưu preset vào tài khoản, dùng trên mọi máy"));
    EXPECT_TRUE(ui.property("noPresetRow", "on").toBool());
    EXPECT_FALSE(ui.item("presetAmount")->isVisible());

    // Goes the whole way from the save tile through the name field, and checks that the name row
    // opens and closes again. It returns a copy of the last preset, which relies on new presets
    // being added at the end of the list.
    const auto saveNamed = [&](const QString& typed) {
        ui.click(ui.item("lookAction_save"));
        ui.settle();
        EXPECT_TRUE(ui.item("presetSaveRow")->isVisible());
        ui.item("presetName")->setProperty("text", typed);
        ui.click(ui.item("presetSave"));
        ui.settle();
        EXPECT_FALSE(ui.item("presetSaveRow")->isVisible());
        return library->presetUse()->presets().back();
    };
    // Counted before the first save, with the built-in presets included: 12 existing presets would
    // give the name Preset 13.
    const std::size_t count = library->presetUse()->presets().size();
    EXPECT_EQ(saveNamed(QString()).name, "Preset " + std::to_string(count + 1)) << "built-in presets count";
    // Only an empty name is replaced by a numbered one; three spaces count as a typed name and are
    // not trimmed.
    EXPECT_EQ(saveNamed(QStringLiteral("   ")).name, "   ") << "kept as typed";
    EXPECT_FALSE(ui.item(ui.item("presetGroup0"), "presetEmptyHint")->isVisible());
    ui.screenshot(QStringLiteral("inspector-presets"));

    // A built-in preset applied: its row is on and the amount shows.
    const Preset& builtIn = library->presetUse()->presets().front();
    // Rows are named after the preset's id and not its position, so the lookup does not depend on
    // which section holds the preset.
    const QPointer<QQuickItem> row =
        ui.item(QStringLiteral("presetRow_") + QString::fromStdString(builtIn.id.string()));
    ASSERT_TRUE(row);
    EXPECT_FALSE(ui.item(row, "lookRowCheck")->isVisible());
    library->presetUse()->apply(builtIn);
    ui.settle();
    EXPECT_FALSE(ui.property("noPresetRow", "on").toBool());
    EXPECT_TRUE(ui.item("presetAmount")->isVisible());
    // An amount of 0 must not be taken for no preset. The slider has to stay, or the user could
    // not raise the amount again.
    QMetaObject::invokeMethod(ui.item("presetAmount"), "edited", Q_ARG(double, 0.0));
    ui.settle();
    EXPECT_TRUE(ui.item("presetAmount")->isVisible()) << "a preset at 0 stays linked";
    ASSERT_TRUE(row) << "applying and editing keep the rows";
    EXPECT_TRUE(ui.item(row, "lookRowCheck")->isVisible());
}

// Every change a list model announces, counted.
class RowChanges {
public:
    // May be called for several models; their signals add up in one total. Signals sent before
    // this call are not counted, so it belongs after the first loading.
    void watch(QAbstractItemModel* model) {
        for (const char* signal :
             {SIGNAL(modelReset()), SIGNAL(rowsInserted(QModelIndex, int, int)),
              SIGNAL(rowsRemoved(QModelIndex, int, int)), SIGNAL(rowsMoved(QModelIndex, int, int, QModelIndex, int)),
              SIGNAL(dataChanged(QModelIndex, QModelIndex, QList<int>))})
            m_spies.push_back(std::make_unique<QSignalSpy>(model, signal));
    }
    qsizetype count() const {
        qsizetype total = 0;
        for (const auto& spy : m_spies) total += spy->count();
        return total;
    }

private:
    // QSignalSpy is a QObject and can be neither copied nor moved, so the growing vector holds
    // pointers.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

TEST_F(CreativePanelsTest, AnExposureChangeLeavesThePresetAndLUTPanelsAsTheyWere) {
    QmlHarness ui(QSize(400, 1800));
    loadPanel(ui, QStringLiteral("PresetPanel { width: 376; library: testLibrary }\n"
                                 "LUTPanel { width: 376; selectionState: testLibrary.selectionState; editing: "
                                 "testLibrary.editing; rendering: testLibrary.rendering; presetUse: "
                                 "testLibrary.presetUse; navigation: testLibrary.navigation }"));
    // Filling the LUT list also changes rows, so the spies are attached only after it has loaded
    // and the scene has settled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.property("lutState", "loaded").toBool(); }, 30000));
    ui.settle();
    auto* sections = ui.property("presetState", "sections").value<ui::RowsModel*>();
    RowChanges presetRows;
    presetRows.watch(sections);
    ui::RowsModel* mine = nullptr;
    // Every section row carries a further model with its presets. These are watched as well,
    // because a preset row could change without any signal from the outer list.
    for (const QVariant& section : sections->rows()) {
        auto* rows = section.toMap().value("rows").value<ui::RowsModel*>();
        presetRows.watch(rows);
        if (section.toMap().value("mine").toBool()) mine = rows;
    }
    ASSERT_TRUE(mine);
    RowChanges lutRows;
    lutRows.watch(ui.property("lutState", "sections").value<ui::RowsModel*>());
    QSignalSpy presetWoken(ui.object("presetState"), SIGNAL(changed()));
    QSignalSpy lutWoken(ui.object("lutState"), SIGNAL(changed()));
    const Preset& builtIn = library->presetUse()->presets().front();
    const QPointer<QQuickItem> row =
        ui.item(QStringLiteral("presetRow_") + QString::fromStdString(builtIn.id.string()));
    ASSERT_TRUE(row);

    // Three different values make three separate changes, and a panel that answered any of them
    // would show up in the counts below.
    for (double exposure : {0.3, 0.6, -0.2}) store([&](EditSettings& s) { s.basic.exposure = exposure; });
    ui.settle();
    EXPECT_EQ(presetRows.count(), 0) << "the preset rows stay as they were";
    EXPECT_EQ(presetWoken.count(), 0) << "nothing the preset panel shows changed";
    EXPECT_EQ(lutRows.count(), 0);
    EXPECT_EQ(lutWoken.count(), 0) << "nothing the LUT panel shows changed";

    // What the panels show still follows the photo and the presets.
    library->presetUse()->apply(builtIn);
    // Checked without settling first, so the signal must be sent during apply itself.
    EXPECT_GE(presetWoken.count(), 1) << "the applied preset shows at once";
    EXPECT_EQ(ui.property("presetState", "appliedId").toString(), QString::fromStdString(builtIn.id.string()));
    const qsizetype mineBefore = mine->count();
    library->presetUse()->saveCurrentAsPreset("Đám cưới");
    // The model pointer was taken before the save. The extra row has to appear in that same model,
    // which means the section grows in place and is not replaced.
    EXPECT_EQ(mine->count(), mineBefore + 1) << "a saved preset joins mine";
    ui.settle();
    ASSERT_TRUE(row) << "the other rows keep their delegates";
    // The total so far is the starting point, and only a rise above it counts as an answer to the
    // next change.
    const qsizetype lutBefore = lutWoken.count();  // the saved preset reads the LUTs again
    store([](EditSettings& s) { s.basic.extra.lut = LUTRef{"0123456789abcdef", "Của bạn", 70}; });
    EXPECT_GT(lutWoken.count(), lutBefore) << "a LUT shows at once";
    EXPECT_EQ(ui.property("lutState", "amount").toDouble(), 70);
    const qsizetype strengthBefore = lutWoken.count();
    // The LUT stays the same and only its amount goes from 70 to 40, so comparing ids alone would
    // not be enough for the panel to notice.
    store([](EditSettings& s) { s.basic.extra.lut->amount = 40; });
    EXPECT_GT(lutWoken.count(), strengthBefore) << "and so does its strength";
    EXPECT_EQ(ui.property("lutState", "amount").toDouble(), 40);
}

}  // namespace
}  // namespace velmora::test
