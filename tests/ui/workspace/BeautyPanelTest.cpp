/*
 * Drives the beauty part of the inspector and checks what it stores. Most tests load the panel as
 * a QML scene over the test library, find controls by object name, emit their signals, let the
 * scene settle, and then read the result from the photos' edit settings or from the rows of the
 * state's list models. Two tests build the state objects directly, without a scene. The base
 * fixture makes photos[5] the current photo, and a derived one gives it an analysis with three
 * faces for the groups card. Sliders and swatches should write to the current photo alone, while
 * looks, finishes and contours go to the whole selection, so several tests select four photos to
 * tell the two apart.
 */
#include "CullingFixture.h"
#include "QmlHarness.h"
#include "WorkspaceFixture.h"
#include "beauty/BeautyGroupsState.h"
#include "beauty/BeautyPanelState.h"
#include "kit/RowsModel.h"

#include "analysis/Detectors.h"
#include "analysis/PhotoAnalysis.h"
#include "analysis/PhotoAnalyzer.h"
#include "library/BrowsingState.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/SelectionState.h"
#include "render/EditRenderer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <cstring>
#include <memory>
#include <vector>

namespace velmora::test {
namespace {

// The top of the panel: the groups card and the quick section.
constexpr int kTall = 900;

// The helpers are tied to photos[5]: settings() reads it by default and store() writes to no
// other. A test that makes another photo current has to pass an index to settings() and can't use
// store() for that photo.
class BeautyPanelTest : public WorkspaceFixture {
protected:
    void SetUp() override {
        showBurstsUnstacked();
        CatalogViewFixture::SetUp();
        browse(wedding);
        photos = library->browsing()->visible();
        // A fatal failure in SetUp keeps the test body from running. The tests index photos[2] to
        // photos[5] without checking the size, so the count is settled here.
        ASSERT_EQ(photos.size(), 12u);
        library->selectionState()->setCurrentID(photos[5]->id);
    }

    // The scene's bindings name testLibrary, which the QML text doesn't define, so expose(ui)
    // comes before load. The object names "inspector", "scroller" and "beauty" are given here; the
    // controls the tests look up come from inside BeautyPanel.
    void loadPanel(QmlHarness& ui) {
        expose(ui);
        ui.load(QStringLiteral(R"(
            import Velmora.Inspector
            import Velmora.Beauty
            Rectangle {
                color: Theme.panel
                InspectorState { id: inspector; objectName: "inspector"; selectionState: testLibrary.selectionState; editing: testLibrary.editing; editTools: testLibrary.editTools; presetUse: testLibrary.presetUse; windowRequests: testLibrary.windowRequests }
                Flickable {
                    objectName: "scroller"
                    anchors.fill: parent
                    contentHeight: column.height + 20
                    Column {
                        id: column
                        x: 10; y: 10; width: 376
                        BeautyPanel {
                            objectName: "beauty"; width: 376; inspector: inspector
                            selectionState: testLibrary.selectionState; editing: testLibrary.editing
                            rendering: testLibrary.rendering; editTools: testLibrary.editTools
                        }
                    }
                }
            })"));
        ui.settle();
    }

    // The four photos 2 to 5, the last of them current.
    void selectFour() {
        // The first select has no extend and so begins the selection; the loop then adds to it.
        // Photo 5 has to come last, because most tests read and write it as the current photo.
        library->selectionState()->select(photos[2]);
        for (int i : {3, 4, 5}) library->selectionState()->select(photos[std::size_t(i)], {.extend = true});
        ASSERT_EQ(library->selectionState()->targets().size(), 4u);
        ASSERT_EQ(library->selectionState()->current(), photos[5]);
    }

    // Returns a reference to the live settings. A test that wants to compare against an earlier
    // value must copy it into an EditSettings first.
    const EditSettings& settings(std::size_t photo = 5) const { return photos[photo]->settings(); }
    // Copies all settings of photo 5, lets the caller change some, and writes the whole set back,
    // so fields the callback leaves alone keep their values. It goes through the library, not the
    // panel, which lets a test prepare a state the panel then has to follow.
    void store(const std::function<void(EditSettings&)>& change) {
        EditSettings edited = settings();
        change(edited);
        library->setSettings(edited, photos[5]);
    }
    // QQuickItem reports effective visibility: an item inside a hidden parent counts as not shown,
    // while one merely scrolled out of the window still counts as shown.
    bool shown(QmlHarness& ui, const char* name) { return ui.item(QString::fromLatin1(name))->isVisible(); }
    // Reads the inner slider, which works in percent while the settings hold fractions: a stored
    // 0.31 reads as 31.
    double percent(QmlHarness& ui, QQuickItem* slider) {
        return ui.item(slider, QStringLiteral("strengthInner"))->property("value").toDouble();
    }
    double percent(QmlHarness& ui, const char* name) { return percent(ui, ui.item(QString::fromLatin1(name))); }
    // An id that isn't there gives an empty map. Looking up a key in that yields an invalid
    // QVariant, so a comparison with an expected string fails rather than crashes.
    QVariantMap tileOf(const QVariantList& tiles, const QString& id) {
        for (const QVariant& t : tiles)
            if (t.toMap()[QStringLiteral("id")] == id) return t.toMap();
        return {};
    }
    // The rows a state's list model shows.
    static QVariantList shownRows(const QObject& state, const char* name) {
        // The name must be a property that holds a RowsModel. Reading the rows through the model
        // checks what the views are given, not just what the state would compute.
        return state.property(name).value<ui::RowsModel*>()->rows();
    }
    // Collects the ids of the marked tiles in row order. Comparing the result with a list of one
    // id therefore checks two things at once: that tile is on and no other is. An empty result
    // means nothing is marked.
    QStringList onTiles(const QVariantList& tiles) {
        QStringList on;
        for (const QVariant& t : tiles)
            if (t.toMap()[QStringLiteral("on")].toBool()) on.append(t.toMap()[QStringLiteral("id")].toString());
        return on;
    }
    // A press of a button (tile, chip, link) as its click signal: the panel is far taller than
    // any window.
    void tap(QmlHarness& ui, QQuickItem* item) {
        ASSERT_TRUE(item);
        // Invoking a signal by name emits it, and the call returns false if the item has no such
        // signal. No mouse event is involved, so position, scrolling and the enabled state play no
        // part; tests that care about enabled check it separately.
        ASSERT_TRUE(QMetaObject::invokeMethod(item, "clicked"));
        ui.settle();
    }
    // A pick in a row of colour dots; −1 is the swatch of no colour.
    void pickDot(QmlHarness& ui, const char* dots, int index) {
        ASSERT_TRUE(QMetaObject::invokeMethod(ui.item(QString::fromLatin1(dots)), "picked", Q_ARG(int, index)));
        ui.settle();
    }
    void tap(QmlHarness& ui, const QString& name) { tap(ui, ui.item(name)); }
    // The value is in the unit of the item's own signal. The panel's outer sliders take the stored
    // fraction, such as 0.31. The inner sliders, everybodyMaster and the group and person sliders
    // take percent, so 150 is stored as 1.5.
    void edit(QmlHarness& ui, QQuickItem* slider, double value) {
        ASSERT_TRUE(slider);
        QMetaObject::invokeMethod(slider, "edited", Q_ARG(double, value));
        ui.settle();
    }
    void edit(QmlHarness& ui, const char* name, double value) { edit(ui, ui.item(QString::fromLatin1(name)), value); }

    std::vector<PhotoRef> photos;
};

using Field = double (*)(const EditSettings&);

// Each row pairs a slider with a value and a reader for the one field it should write. No two rows
// share a value, so a slider wired to a neighbour's field fails its own check. The lambdas capture
// nothing, which is what lets them convert to the plain function pointer Field.
TEST_F(BeautyPanelTest, SlidersWriteTheirOwnFieldOfTheCurrentPhotoOnly) {
    QmlHarness ui(QSize(400, kTall));
    loadPanel(ui);
    selectFour();
    const struct {
        const char* slider;
        double value;
        Field field;
    } cases[] = {
        {"quickSkinSmooth", 0.31, [](const EditSettings& s) { return s.beauty.skinSmooth; }},
        {"quickBlemish", 0.32, [](const EditSettings& s) { return s.beauty.blemish; }},
        {"quickRosy", -0.4, [](const EditSettings& s) { return s.beauty.extra.rosy; }},
        {"quickJawBone", 0.33, [](const EditSettings& s) { return s.beauty.extra.jawBone; }},
        {"quickFaceSlim", -0.2, [](const EditSettings& s) { return s.beauty.faceSlim; }},
        {"aiBlemish", 0.34, [](const EditSettings& s) { return s.beauty.extra.aiBlemish; }},
        {"glabella", 0.35, [](const EditSettings& s) { return s.beauty.extra.glabella; }},
        {"armpit", 0.36, [](const EditSettings& s) { return s.beauty.armpit; }},
        {"skinTexture", 0.37, [](const EditSettings& s) { return s.beauty.skinTexture; }},
        {"skinWarmth", 0.5, [](const EditSettings& s) { return s.beauty.skinWarmth; }},
        {"skinTint", -0.5, [](const EditSettings& s) { return s.beauty.extra.skinTint; }},
        {"handSmooth", 0.38, [](const EditSettings& s) { return s.beauty.extra.handSmooth; }},
        {"teethWhiten", 0.39, [](const EditSettings& s) { return s.beauty.teethWhiten; }},
        {"lipColor", 0.41, [](const EditSettings& s) { return s.beauty.lipColor; }},
        {"eyeShadow", 0.42, [](const EditSettings& s) { return s.beauty.extra.eyeShadow; }},
        {"underEyeLight", 0.43, [](const EditSettings& s) { return s.beauty.extra.underEyeLight; }},
        {"browDarken", 0.44, [](const EditSettings& s) { return s.beauty.browDarken; }},
        {"eyeliner", 0.45, [](const EditSettings& s) { return s.beauty.extra.eyeliner; }},
        {"eyeWhiten", 0.46, [](const EditSettings& s) { return s.beauty.extra.eyeWhiten; }},
        {"glassesGlare", 0.47, [](const EditSettings& s) { return s.beauty.extra.glassesGlare; }},
        {"hairRootFill", 0.48, [](const EditSettings& s) { return s.beauty.extra.hairRootFill; }},
        {"strayHair", 0.49, [](const EditSettings& s) { return s.beauty.extra.strayHair; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slider);
        // This has to be a copy. A reference to photo 3's live settings would be compared with
        // itself below and would match whatever the slider did.
        const EditSettings other = settings(3);
        edit(ui, c.slider, c.value);
        EXPECT_DOUBLE_EQ(c.field(settings()), c.value);
        EXPECT_EQ(settings(3), other) << "a selected photo that is not current keeps its value";
    }
    // The first row stored 0.31 through quickSkinSmooth and no later row touches that field, so 31
    // here shows that both sliders read it. The edit that follows checks the other direction.
    EXPECT_EQ(percent(ui, "skinSmooth"), 31) << "the skin section shows the quick section's field";
    edit(ui, "skinSmooth", 0.12);
    EXPECT_EQ(percent(ui, "quickSkinSmooth"), 12);

    QQuickItem* face = ui.item("beautyFaceShape");
    // The eye sliders sit under the second tab of this section, so the tab is chosen before
    // shapeEyeEnlarge is looked up.
    tap(ui, ui.item(ui.item(face, "faceTabs"), "chip1"));  // "Mắt"
    ui.settle();
    edit(ui, ui.item(ui.item(face, "shapeEyeEnlarge"), "leftSide"), 0.3);
    EXPECT_DOUBLE_EQ(settings().beauty.eyeEnlarge, 0.3);
    EXPECT_EQ(percent(ui, ui.item(ui.item("quickEyeEnlarge"), "leftSide")), 30) << "both bound to one field";

    QQuickItem* redEye = ui.item("redEye");
    // The control's state is flipped first and the signal follows, so a handler that reads the
    // state sees the new value.
    QMetaObject::invokeMethod(redEye, "toggle");
    QMetaObject::invokeMethod(redEye, "toggled");
    ui.settle();
    EXPECT_TRUE(settings().beauty.extra.redEye);
}

TEST_F(BeautyPanelTest, LeftRightPairsMoveTogetherUntilUnlinked) {
    QmlHarness ui(QSize(400, kTall));
    loadPanel(ui);
    QQuickItem* pair = ui.item("quickEyeEnlarge");
    QQuickItem* left = ui.item(pair, "leftSide");
    QQuickItem* right = ui.item(pair, "rightSide");
    edit(ui, right, 0.4);
    EXPECT_DOUBLE_EQ(settings().beauty.eyeEnlarge, 0.4) << "linked: the right slider moves the left value";
    // Checks that no right value exists, which differs from a right value of 0: an empty field
    // means the right side follows the left.
    EXPECT_FALSE(settings().beauty.extra.eyeEnlargeR);
    EXPECT_EQ(percent(ui, left), 40);

    tap(ui, ui.item(pair, "linkSides"));
    EXPECT_EQ(settings().beauty.extra.eyeEnlargeR, 0.4) << "unlinked, the right side starts at the left value";
    edit(ui, right, 0.7);
    EXPECT_EQ(settings().beauty.extra.eyeEnlargeR, 0.7);
    EXPECT_DOUBLE_EQ(settings().beauty.eyeEnlarge, 0.4);
    tap(ui, ui.item(pair, "linkSides"));
    EXPECT_FALSE(settings().beauty.extra.eyeEnlargeR) << "linking drops the right value";
    EXPECT_EQ(percent(ui, right), 40);
    // Unlinking a second time must start from the left value again. Had the earlier 0.7 been kept
    // somewhere, it would turn up here.
    tap(ui, ui.item(pair, "linkSides"));
    EXPECT_EQ(settings().beauty.extra.eyeEnlargeR, 0.4) << "not the dropped 0.7";

    // At this point eyeEnlargeR holds 0.4 from the last unlinking. Giving eyeBrightenR a value as
    // well means the section's reset has two pairs to link again.
    store([](EditSettings& s) { s.beauty.extra.eyeBrightenR = 0.9; });
    QObject* reset = ui.item("beautyBasic")->property("reset").value<QObject*>();
    QMetaObject::invokeMethod(reset, "requested", Q_ARG(QString, QStringLiteral("Làm đẹp nhanh")));
    ui.settle();
    EXPECT_FALSE(settings().beauty.extra.eyeEnlargeR);
    EXPECT_FALSE(settings().beauty.extra.eyeBrightenR);
}

// A slider's reset value is its own setting and need not equal what a new document holds. For
// blemish the two differ: the slider resets to 0 while a new document has 0.6.
TEST_F(BeautyPanelTest, SectionsStartAsLaidOutAndSlidersResetToTheirOwnValues) {
    QmlHarness ui(QSize(400, kTall));
    loadPanel(ui);
    const struct {
        const char* section;
        bool expanded;
    } sections[] = {{"beautyBasic", true},  {"beautyBlemishes", true}, {"beautySkin", true}, {"beautyFaceShape", false},
                    {"beautyTeeth", false}, {"beautyMakeup", true},    {"beautyEyes", true}, {"beautyHair", false}};
    for (const auto& s : sections) EXPECT_EQ(ui.property(s.section, "expanded").toBool(), s.expanded) << s.section;

    const struct {
        const char* slider;
        double reset;
    } resets[] = {{"skinTexture", 0.6},     {"toneAmount", 0.4}, {"catchlightAmount", 0.8}, {"lensAmount", 0.5},
                  {"hairColorAmount", 0.6}, {"blemish", 0},      {"skinSmooth", 0},         {"quickBlemish", 0}};
    for (const auto& r : resets) {
        SCOPED_TRACE(r.slider);
        QQuickItem* inner = ui.item(ui.item(QString::fromLatin1(r.slider)), QStringLiteral("strengthInner"));
        // The inner slider counts in percent, so a reset of 0.6 has to appear as 60. Sending 60
        // back through the same slider then checks the conversion to 0.6 in the settings.
        EXPECT_EQ(inner->property("defaultValue").toDouble(), r.reset * 100);
        edit(ui, inner, r.reset * 100);  // what a double click on the knob sends
    }
    EXPECT_EQ(settings().beauty.skinTexture, 0.6) << "\"Kết cấu vân (giữ lỗ chân lông)\" resets to 60";
    EXPECT_EQ(settings().beauty.blemish, 0) << "not to the new document's 0.6";
    EXPECT_EQ(settings().beauty.extra.toneAmount, 0.4);
}

TEST_F(BeautyPanelTest, LooksFinishesAndContoursGoToEveryTargetAndKeepOtherFields) {
    QmlHarness ui(QSize(400, kTall));
    loadPanel(ui);
    selectFour();
    // Gives the current photo two makeup fields that a look doesn't set. They must survive the tap
    // on look2, which shows that a look changes its own fields and doesn't replace the whole
    // beauty settings.
    store([](EditSettings& s) {
        s.beauty.extra.blushStyle = 3;
        s.beauty.extra.lashes = 0.3;
    });

    tap(ui, ui.item("look2"));  // "Hồng sữa"
    ui.settle();
    // Each of the four selected photos is checked, not just the current one: a look writes its
    // amounts and tints to every target.
    for (std::size_t p : {2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(p);
        const BeautySettings& b = settings(p).beauty;
        EXPECT_EQ(b.extra.makeupLook, 2);
        EXPECT_EQ(b.lipColor, 0.3);
        EXPECT_EQ(b.lipTint, (std::vector<double>{0.92, 0.5, 0.55}));
        EXPECT_EQ(b.blush, 0.25);
        EXPECT_EQ(b.blushTint, (std::vector<double>{0.98, 0.64, 0.68}));
        EXPECT_EQ(b.extra.eyeShadow, 0.12);
        EXPECT_EQ(b.extra.eyeShadowTint, (std::vector<double>{0.9, 0.68, 0.64}));
        EXPECT_EQ(b.contour, 0);
        EXPECT_EQ(b.extra.contourStyle, 1);
        EXPECT_EQ(b.browDarken, 0);
        EXPECT_FALSE(photos[p]->undoStack.empty()) << "each photo can undo it";
    }
    EXPECT_EQ(settings().beauty.extra.blushStyle, 3) << "a blush style chosen earlier stays";
    EXPECT_EQ(settings().beauty.extra.lashes, 0.3);
    auto& state = *ui.object("beautyState");
    EXPECT_EQ(onTiles(shownRows(state, "lookTiles")), QStringList{QStringLiteral("look2")});

    tap(ui, ui.item("look0"));  // "Trống"
    ui.settle();
    for (std::size_t p : {2u, 5u}) {
        const BeautySettings& b = settings(p).beauty;
        EXPECT_EQ(b.extra.makeupLook, 0);
        // One sum stands for five checks. It works because these amounts are strengths of zero or
        // more; a negative one could cancel another.
        EXPECT_EQ(b.lipColor + b.blush + b.extra.eyeShadow + b.contour + b.browDarken, 0);
    }

    tap(ui, ui.item("finish2"));  // "Satin"
    ui.settle();
    for (std::size_t p : {2u, 3u, 4u, 5u}) EXPECT_EQ(settings(p).beauty.extra.skinFinish, 2) << p;
    EXPECT_EQ(onTiles(shownRows(state, "finishTiles")), QStringList{QStringLiteral("finish2")});

    // Picking a style keeps a contour that is already strong enough and lifts a weak one: 0.7
    // stays 0.7, while 0.2 becomes 0.5. Picking 0 sets the amount to 0, hides its slider and
    // leaves the style as it was, so the third row's style value isn't used.
    const struct {
        double before;
        int pick;
        double contour;
        std::int64_t style;
        bool amountShown;
    } contours[] = {{0.7, 3, 0.7, 3, true}, {0.2, 3, 0.5, 3, true}, {0.7, 0, 0, 3, false}};
    for (const auto& c : contours) {
        // Puts all four photos back to the row's starting amount and style 1, so that no row sees
        // what the previous pick left behind. Each photo's own settings are copied, which keeps
        // their other fields apart.
        for (std::size_t p : {2u, 3u, 4u, 5u}) {
            EditSettings s = settings(p);
            s.beauty.contour = c.before;
            s.beauty.extra.contourStyle = 1;
            library->setSettings(s, photos[p]);
        }
        tap(ui, ui.item(QStringLiteral("contour%1").arg(c.pick)));
        // The amount is read from photo 2 and the style from photo 5, so between them the checks
        // cover a photo that is merely selected and the current one.
        EXPECT_EQ(settings(2).beauty.contour, c.contour) << c.before << " then " << c.pick;
        EXPECT_EQ(settings(5).beauty.extra.contourStyle, c.pick ? c.style : 1) << "\"Trống\" keeps the style";
        EXPECT_EQ(shown(ui, "contourAmount"), c.amountShown);
    }
    ui.screenshot(QStringLiteral("inspector-beauty-makeup"));
}

// Picking a style or colour whose amount is 0 also turns it on, since the pick would otherwise
// show nothing: blush and lipstick go to 0.5. An amount already above 0 is left alone, so a blush
// of 0.3 stays 0.3.
TEST_F(BeautyPanelTest, StylesSwatchesAndEyeTilesChangeTheCurrentPhoto) {
    QmlHarness ui(QSize(400, kTall));
    loadPanel(ui);
    selectFour();
    auto& state = *ui.object("beautyState");

    const struct {
        double blush;
        double after;
    } styles[] = {{0, 0.5}, {0.3, 0.3}};
    for (const auto& s : styles) {
        store([&](EditSettings& e) {
            e.beauty.blush = s.blush;
            e.beauty.extra.blushStyle = 4;
        });
        ui.settle();
        // Style 4 is stored at this point, yet no tile may be marked: the mark depends on the
        // amount as well as on the style.
        if (s.blush == 0) {
            EXPECT_TRUE(onTiles(shownRows(state, "blushStyleTiles")).isEmpty()) << "blush off: no style marked";
        }
        tap(ui, ui.item("blushStyle1"));  // "Táo má"
        ui.settle();
        EXPECT_EQ(settings().beauty.extra.blushStyle, 1);
        EXPECT_EQ(settings().beauty.blush, s.after);
        EXPECT_EQ(onTiles(shownRows(state, "blushStyleTiles")), QStringList{QStringLiteral("blushStyle1")});
    }
    tap(ui, ui.item("linerStyle2"));
    EXPECT_EQ(settings().beauty.extra.linerStyle, 2);
    // The liner comes on at 0.7, not at the 0.5 used for blush and lipstick.
    EXPECT_EQ(settings().beauty.extra.eyeliner, 0.7);

    store([](EditSettings& e) { e.beauty.lipColor = 0; });
    pickDot(ui, "lipstickSwatches", 3);
    EXPECT_EQ(settings().beauty.lipTint, (std::vector<double>{0.7, 0.12, 0.2}));
    EXPECT_EQ(settings().beauty.lipColor, 0.5) << "a first pick turns the lipstick on";
    // The chosen dot is recognised by its white ring. border is a grouped property whose value is
    // itself an object, so the colour takes two property reads.
    EXPECT_EQ(ui.item(ui.item("lipstickSwatches"), "dot3")
                  ->property("border")
                  .value<QObject*>()
                  ->property("color")
                  .value<QColor>(),
              QColor(Qt::white));
    pickDot(ui, "lipstickSwatches", -1);
    EXPECT_EQ(settings().beauty.lipColor, 0);
    EXPECT_EQ(settings().beauty.lipTint, (std::vector<double>{0.7, 0.12, 0.2})) << "the colour stays";

    tap(ui, ui.item(ui.item("catchlightSets"), "chip1"));  // "Studio"
    ui.settle();
    QStringList labels;
    for (const QVariant& t : shownRows(state, "catchlightTiles"))
        labels.append(t.toMap()[QStringLiteral("label")].toString());
    EXPECT_EQ(labels, (QStringList{QStringLiteral("Trống"), "01", "02", "03"}));
    // A tile's id carries the stored shape number, so cl11 stores 11, while the labels above count
    // from 01 within the set. Shape 0 comes last so that the amount slider is hidden when the loop
    // ends.
    for (int shape : {11, 12, 13, 0}) {
        tap(ui, ui.item(QStringLiteral("cl%1").arg(shape)));
        EXPECT_EQ(settings().beauty.extra.catchlight, shape);
        EXPECT_EQ(settings(3).beauty.extra.catchlight, 0) << "the current photo only";
    }
    EXPECT_FALSE(shown(ui, "catchlightAmount"));
    // Stores a studio shape and then shows the everyday set. No tile of that set matches, but a
    // catchlight is still on, so the amount slider has to stay visible.
    store([](EditSettings& e) { e.beauty.extra.catchlight = 12; });
    tap(ui, ui.item(ui.item("catchlightSets"), "chip0"));
    EXPECT_TRUE(onTiles(shownRows(state, "catchlightTiles")).isEmpty()) << "12 is not an everyday shape";
    EXPECT_TRUE(shown(ui, "catchlightAmount"));
    tap(ui, ui.item("cl3"));
    EXPECT_EQ(percent(ui, "catchlightAmount"), 80);

    // Lens tile ids are "lens" followed by the displayed name, accents and spaces included.
    tap(ui, ui.item(QStringLiteral("lensXám khói")));
    EXPECT_EQ(settings().beauty.extra.lensColor, (std::vector<double>{0.5, 0.5, 0.51}));
    EXPECT_TRUE(shown(ui, "lensAmount"));
    // The art key is the name in lower case, without accents and with hyphens for spaces. Đ has no
    // Unicode decomposition, so stripping combining marks alone would not turn it into the d
    // expected here.
    EXPECT_EQ(tileOf(shownRows(state, "lensTiles"), QStringLiteral("lensĐen tự nhiên"))[QStringLiteral("artKey")],
              QStringLiteral("lens-den-tu-nhien"));
    tap(ui, ui.item("lensnone"));
    EXPECT_FALSE(settings().beauty.extra.lensColor);
    EXPECT_FALSE(shown(ui, "lensAmount"));

    pickDot(ui, "toneDots", 4);
    EXPECT_EQ(settings().beauty.extra.toneTarget, (std::vector<double>{0.8, 0.6, 0.53}));
    EXPECT_TRUE(shown(ui, "toneAmount"));
    // Index −1 clears the target colour itself, unlike the lipstick, where the colour stays and
    // only the amount drops to 0.
    pickDot(ui, "toneDots", -1);
    EXPECT_FALSE(settings().beauty.extra.toneTarget);
    EXPECT_FALSE(shown(ui, "toneAmount"));
    ui.screenshot(QStringLiteral("inspector-beauty-skin-and-eyes"));
}

TEST_F(BeautyPanelTest, HairAndHandHintsNeedAnAnalysisThatMissesThem) {
    ui::BeautyPanelState state;
    state.setSelectionState(library->selectionState());
    state.setEditing(library->editing());
    // A hand smoothing of just 0.01 is enough to count as in use, so the hint depends on the
    // amount being above 0 and not on a larger threshold.
    store([](EditSettings& s) {
        s.beauty.extra.handSmooth = 0.01;
        s.beauty.extra.hairColor = std::vector<double>{0.7, 0.12, 0.1};
    });
    EXPECT_FALSE(state.handHint()) << "not analysed yet";
    EXPECT_FALSE(state.hairHint());
    // An empty analysis means the photo was examined and neither hands nor hair were found. No
    // changed signal is emitted, so the getters have to look at the analysis when they are called.
    photos[5]->analysis = std::make_shared<PhotoAnalysis>();
    EXPECT_TRUE(state.handHint());
    EXPECT_TRUE(state.hairHint());
    // The hint is tied to the effect being in use: with smoothing back at 0 there is nothing to
    // explain, although the hands are still missing.
    store([](EditSettings& s) { s.beauty.extra.handSmooth = 0; });
    EXPECT_FALSE(state.handHint());
    EXPECT_EQ(onTiles(state.hairTiles()), QStringList{QStringLiteral("hairĐỏ")});
    state.pickHair(-1);
    EXPECT_FALSE(settings().beauty.extra.hairColor);
    EXPECT_FALSE(state.hairAmountShown());
    EXPECT_EQ(settings().beauty.extra.hairColorAmount, 0.6) << "kept for the next colour";

    // With no current photo the state falls back to the settings of a new document, which is why
    // finish 0 is marked. The two picks at the end have no check after them; they only have to
    // return without a photo to change.
    library->selectionState()->setCurrentID(std::nullopt);
    EXPECT_EQ(onTiles(state.finishTiles()), QStringList{QStringLiteral("finish0")}) << "no photo: a new document";
    state.pickCatchlight(3);
    state.pickFinish(2);  // nothing to write to
}

// A photo with three analysed faces: two women found by the analysis, one man.
class BeautyGroupsTest : public BeautyPanelTest {
protected:
    // Faces 0 and 2 are women and face 1 is the man; the tests pass these indices to tapFace and
    // assignGroup, so the order matters. The analysis is in place before a test creates its
    // states, so no changed signal is needed.
    void SetUp() override {
        BeautyPanelTest::SetUp();
        auto analysis = std::make_shared<PhotoAnalysis>();
        const struct {
            RectD bounds;
            PersonGroup group;
            double confidence;
        } faces[] = {{{0.1, 0.5, 0.15, 0.2}, PersonGroup::Woman, 0.9},
                     {{0.4, 0.5, 0.15, 0.2}, PersonGroup::Man, 0.8},
                     {{0.7, 0.5, 0.15, 0.2}, PersonGroup::Woman, 0.7}};
        for (const auto& f : faces) {
            PhotoAnalysis::Face face;
            face.bounds = f.bounds;
            face.autoGroup = f.group;
            face.autoConfidence = f.confidence;
            analysis->faces.push_back(face);
        }
        photos[5]->analysis = std::move(analysis);
    }
};

// Every signal by which the panel's and the card's states make their views read again: a change,
// and any change of a tile, chip or face list.
class Wakes {
public:
    explicit Wakes(const std::vector<QObject*>& states) {
        for (QObject* state : states) {
            m_spies.push_back(std::make_unique<QSignalSpy>(state, SIGNAL(changed())));
            // Finds only the models that are children of the state at this moment; one created
            // later would go unnoticed. The spies match signals by signature text, so the argument
            // types must be spelled as Qt declares them.
            for (QAbstractItemModel* rows : state->findChildren<QAbstractItemModel*>())
                for (const char* signal : {SIGNAL(modelReset()), SIGNAL(rowsInserted(QModelIndex, int, int)),
                                           SIGNAL(rowsRemoved(QModelIndex, int, int)),
                                           SIGNAL(dataChanged(QModelIndex, QModelIndex, QList<int>))})
                    m_spies.push_back(std::make_unique<QSignalSpy>(rows, signal));
        }
    }
    // Counts the signals since the previous call and then clears the spies, so each call covers
    // one step. Calling it twice for the same step gives 0 the second time.
    int count() {
        int total = 0;
        for (auto& spy : m_spies) total += int(spy->count());
        for (auto& spy : m_spies) spy->clear();
        return total;
    }

private:
    // QSignalSpy can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<QSignalSpy>> m_spies;
};

// The cases share one library and run in order, so their changes add up. Making photo 4 current
// has to come last: store() writes to photo 5, and its changes would no longer concern the photo
// shown.
TEST_F(BeautyGroupsTest, StatesWakeOnlyForWhatTheyShow) {
    ui::BeautyPanelState panel;
    ui::BeautyGroupsState card;
    for (QObject* state : {static_cast<QObject*>(&panel), static_cast<QObject*>(&card)}) {
        state->setProperty("selectionState", QVariant::fromValue(library->selectionState()));
        state->setProperty("editing", QVariant::fromValue(library->editing()));
    }
    // Created after the properties are set, so the signals sent while the states were being
    // connected aren't counted against the first case.
    Wakes panelWakes({&panel}), cardWakes({&card});
    const struct {
        const char* what;
        std::function<void()> change;
        bool wakes;
    } cases[] = {
        {"an exposure tick", [&] { store([](EditSettings& s) { s.basic.exposure += 0.25; }); }, false},
        {"a crop", [&] { store([](EditSettings& s) { s.crop.angle = 3; }); }, false},
        {"a rating", [&] { photos[5]->setRating(4); }, false},
        {"a hair colour",
         [&] { store([](EditSettings& s) {
                   s.beauty.extra.hairColor = std::vector<double>{0.7, 0.12, 0.1};
               }); }, true},
        {"the overall strength", [&] { store([](EditSettings& s) { s.beauty.amount = 0.5; }); }, true},
        {"a new analysis",
         [&] {
             // The new analysis holds the same faces in another object. It still has to wake the
             // states, so comparing the faces alone would not be enough. Assigning the pointer
             // announces nothing, hence the explicit signal.
             auto again = std::make_shared<PhotoAnalysis>();
             again->faces = photos[5]->analysis->faces;
             photos[5]->analysis = std::move(again);
             Q_EMIT photos[5]->changed();
         },
         true},
        {"another photo made current", [&] { library->selectionState()->setCurrentID(photos[4]->id); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Only zero or more than zero matters, because one change may send several signals, for
        // instance when more than one tile list is updated.
        EXPECT_EQ(panelWakes.count() > 0, c.wakes);
        EXPECT_EQ(cardWakes.count() > 0, c.wakes);
    }
    EXPECT_EQ(onTiles(shownRows(panel, "hairTiles")), QStringList{QStringLiteral("hairnone")})
        << "photo 4 has no hair colour: its tiles are shown";
}

TEST_F(BeautyGroupsTest, CardCountsGroupsAndSetsTheirStrengths) {
    QmlHarness ui(QSize(400, kTall));
    loadPanel(ui);
    auto* groups = qobject_cast<ui::BeautyGroupsState*>(ui.object("groupsState"));
    ASSERT_TRUE(groups);
    // A group with nobody in it shows its name without a count.
    EXPECT_EQ(groups->chips(),
              (QStringList{"Mọi người", "Nữ · 2", "Nam · 1", "Trẻ em", "Nữ cao tuổi", "Nam cao tuổi"}));
    EXPECT_EQ(groups->mode(), "all");
    EXPECT_TRUE(shown(ui, "groupFacts"));

    edit(ui, "everybodyMaster", 150);
    EXPECT_EQ(settings().beauty.amount, 1.5);

    // Chip 0 stands for everybody, so chip n is group n − 1: chip3 gives group 2, the children.
    tap(ui, ui.item(ui.item("groupChips"), "chip3"));  // "Trẻ em"
    ui.settle();
    EXPECT_EQ(groups->mode(), "group");
    EXPECT_EQ(ui.property("beautyState", "group").toInt(), 2) << "the panel keeps the chosen group";
    EXPECT_EQ(ui.property("groupMaster", "value").toDouble(), 60) << "the child group's standard strength";
    EXPECT_EQ(ui.property("groupMaster", "defaultValue").toDouble(), 100);
    // The 60 shown before this was the standard value. Reset goes to 100, and the edit creates the
    // stored profile: at() would throw if there were still none.
    edit(ui, "groupMaster", 100);  // the reset
    EXPECT_EQ(settings().beauty.groupProfiles.at(PersonGroup::Child).strength, 1.0);
    EXPECT_EQ(ui.property("groupMaster", "value").toDouble(), 100);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ui.item(QStringLiteral("face%1").arg(i))
                      ->findChild<QQuickItem*>("faceRing")
                      ->property("border")
                      .value<QObject*>()
                      ->property("width")
                      .toDouble(),
                  0)
            << "no child: nobody ringed";

    tap(ui, ui.item(ui.item("groupChips"), "chip2"));  // "Nam · 1"
    ui.settle();
    edit(ui, "groupMaster", 50);
    // Only the strength was edited, but a complete profile is stored, with the other four values
    // taken from the group's standard. The fourth value is makeup, which is 0 for men.
    EXPECT_EQ(settings().beauty.groupProfiles.at(PersonGroup::Man), (GroupProfile{0.5, 0.6, 0.8, 0.0, 0.6}));
    tap(ui, ui.item("groupDetailsToggle"));
    EXPECT_EQ(ui.property("groupDetail_makeup", "defaultValue").toDouble(), 0) << "a man's makeup resets to 0";
    edit(ui, "groupDetail_skin", 90);
    EXPECT_EQ(settings().beauty.groupProfiles.at(PersonGroup::Man).skin, 0.9);
    // Going back to the defaults leaves an entry in the map that equals the standard; at() relies
    // on it being there.
    tap(ui, ui.item("groupDefaults"));
    EXPECT_EQ(settings().beauty.groupProfiles.at(PersonGroup::Man), GroupProfile::standard(PersonGroup::Man));

    edit(ui, "everybodyMaster", 0);  // hidden in group mode, still bound
    EXPECT_EQ(settings().beauty.amount, 0);
}

// Walks through the three modes: "all", "group" and "person". A tapped face takes over from the
// chips, but the chosen group is remembered and returns when the person is let go.
TEST_F(BeautyGroupsTest, ChoosingAFaceEditsThatPersonAndChipsLetItGo) {
    QmlHarness ui(QSize(400, kTall));
    loadPanel(ui);
    auto* groups = qobject_cast<ui::BeautyGroupsState*>(ui.object("groupsState"));
    tap(ui, ui.item(ui.item("groupChips"), "chip1"));  // "Nữ · 2"
    ui.settle();
    EXPECT_EQ(groups->selectedChip(), 1);

    groups->tapFace(1);  // the man
    ui.settle();
    EXPECT_EQ(groups->mode(), "person");
    EXPECT_EQ(groups->selectedChip(), -1) << "a chosen person marks no chip";
    EXPECT_FALSE(ui.item("followGroup")->isEnabled()) << "no profile of its own yet";
    // The first edit creates the person's own profile. It starts from the values of the man's
    // group, {1.0, 0.6, 0.8, 0.0, 0.6}, and 30 percent replaces the makeup, giving 0.3 in fourth
    // place.
    edit(ui, "person_makeup", 30);
    ASSERT_EQ(settings().beauty.personProfiles.size(), 1u);
    EXPECT_EQ(settings().beauty.personProfiles[0].profile, (GroupProfile{1.0, 0.6, 0.8, 0.3, 0.6}));
    EXPECT_TRUE(ui.item("face1")->findChild<QQuickItem*>("profileBadge")->isVisible());
    EXPECT_TRUE(ui.item("followGroup")->isEnabled());
    // Following the group removes the person's profile altogether, rather than storing one that
    // equals the group's.
    tap(ui, ui.item("followGroup"));
    EXPECT_TRUE(settings().beauty.personProfiles.empty());

    tap(ui, ui.item("personDone"));
    EXPECT_EQ(groups->mode(), "group");
    EXPECT_EQ(groups->selectedChip(), 1) << "the chip of the kept group is marked again";

    groups->tapFace(0);
    groups->tapFace(0);
    EXPECT_EQ(groups->person(), -1) << "a second tap lets the face go";
    groups->tapFace(2);
    tap(ui, ui.item(ui.item("groupChips"), "chip0"));
    EXPECT_EQ(groups->mode(), "all");

    // Group 1 is men, so the counts move from 2 women and 1 man to 1 and 2, and chip 2 is marked.
    // The choice is stored as a face tag in the photo's settings, which assignAutomatic removes
    // again.
    groups->assignGroup(2, 1);  // the third face is a man after all
    ui.settle();
    EXPECT_EQ(groups->chips()[1], "Nữ · 1");
    EXPECT_EQ(groups->chips()[2], "Nam · 2");
    EXPECT_EQ(groups->selectedChip(), 2) << "assigning a group picks its chip";
    EXPECT_EQ(ui.item(ui.item("face2"), "faceLabel")->property("text").toString(), "Nam") << "tagged: no percent";
    groups->assignAutomatic(2);
    EXPECT_TRUE(settings().beauty.faceTags.empty());

    // Only indices 0 to 2 exist. The card falls back to "group" and not to "all" because assigning
    // the face above left the men's group chosen.
    library->editTools()->setBeautyPerson(7);  // stale
    ui.settle();
    EXPECT_EQ(groups->mode(), "group") << "an index outside the faces chooses nobody";
}

// Whether the analysis has a face detector: its model files are installed and load.
bool faceModelsInstalled() { return Detectors::installed().faces != nullptr; }

// Screenshots of the card over a real group photo's faces, found by the installed detectors.
TEST_F(BeautyPanelTest, CardShowsTheFacesOfARealGroupPhoto) {
    const auto file = testPhoto("sample1.jpg");
    // A missing photo or missing models skip the test, since they depend on the machine. Once both
    // are there, finding fewer than two faces is a failure.
    if (!std::filesystem::exists(file)) GTEST_SKIP() << "the test photos are missing: run scripts/install-deps";
    const auto image = EditRenderer::load(file, 1536);
    ASSERT_TRUE(image);
    if (!faceModelsInstalled()) GTEST_SKIP() << "the face models are not installed: run scripts/install-deps";
    auto analysis = PhotoAnalyzer::analyze(*image, false);
    ASSERT_GE(analysis->faces.size(), 2u) << "the installed face detector misses the people of the group photo";
    QImage picture(QString::fromStdString(file.string()));
    // Gives four bytes per pixel in the order red, green, blue, alpha, to match the RGBA8 bitmap
    // the rows are copied into.
    picture = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    auto before = Bitmap::allocate(picture.width(), picture.height(), PixelFormat::RGBA8, ColorSpace::sRGB);
    ASSERT_TRUE(before);
    // Copied row by row because the bitmap's rows may be longer than the picture's. The target
    // steps by rowBytes, and only width times 4 bytes are written in each row.
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(before->bytes.get() + std::size_t(y) * before->rowBytes, picture.constScanLine(y),
                    std::size_t(picture.width()) * 4);
    // Both the analysis and the picture are attached before the panel is loaded, so the card finds
    // them when it is created.
    photos[5]->analysis = std::move(analysis);
    photos[5]->before = std::make_shared<const Bitmap>(std::move(*before));

    QmlHarness ui(QSize(400, kTall));
    loadPanel(ui);
    auto* groups = qobject_cast<ui::BeautyGroupsState*>(ui.object("groupsState"));
    const int faces = groups->faceCount();
    ASSERT_GE(faces, 2);
    // Looks the faces up afresh at each poll and stops at the first one whose thumbnail hasn't
    // arrived.
    const auto thumbsLoaded = [&] {
        for (int i = 0; i < faces; ++i)
            if (!ui.item(QStringLiteral("face%1").arg(i))
                     ->findChild<QQuickItem*>("faceThumb")
                     ->property("loaded")
                     .toBool())
                return false;
        return true;
    };
    // Waiting here keeps the screenshots from being taken while some thumbnails are still empty.
    ASSERT_TRUE(eventually(thumbsLoaded)) << "crops are made off the GUI thread and arrive";
    ui.settle();
    ui.screenshot(QStringLiteral("inspector-beauty-groups"));
    groups->tapFace(0);
    ui.settle();
    ui.screenshot(QStringLiteral("inspector-beauty-person"));
}

}  // namespace
}  // namespace velmora::test
