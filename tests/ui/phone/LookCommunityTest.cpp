/*
 * Runs the looks panel's community folder from the store's list to a look applied on a photo. Each
 * test seeds items into the local service, calls open() to load the panel and wait for the list,
 * then taps cells or reports them as shown. Results are read from the cell model, from the photo
 * and from the requests the service recorded. Row 0 is the cell for no look, so store items begin
 * at row 1.
 */
#include "TestLibrary.h"
#include "account/FirstLaunchFixture.h"
#include "analysis/PhotoAnalysis.h"
#include "library/BrowsingState.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/PhotoItem.h"
#include "library/PresetUse.h"
#include "library/SelectionState.h"
#include "phone/LookFolders.h"
#include "phone/LookPanelState.h"
#include "util/Json.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQuickItem>
#include <QTest>

namespace velmora::test {
namespace {

using ui::LookPanelState;

// The looks panel's community folder on the real community store against the local test
// service, signed in, over a library with one current photo.
class LookCommunityTest : public FirstLaunchFixture {
protected:
    // The order matters. The session is stored before the auth object is made, the folder keys and
    // the catalogue path are set before the library is built, and the photo is registered and
    // visible before it becomes current.
    void SetUp() override {
        FirstLaunchFixture::SetUp();
        storeSession("looks@example.test");
        makeAuth();
        // Both modes have a stored folder of their own, so both are set and open() lands in the
        // community folder whichever mode it loads.
        Library::defaults().setString(ui::kPresetGroupKey, "community");
        Library::defaults().setString(ui::kLUTGroupKey, "community");
        catalog = std::make_unique<ScopedEnvironment>(
            "VELMORA_CATALOG", (freshDirectory("look-community") / "catalog.glintcat.json").string());
        library = makeTestLibrary();
        photo = std::make_shared<PhotoItem>(Uuid::random(), freshDirectory("look-community-photos") / "IMG_1.JPG",
                                            EditSettings::neutral(), false);
        photo->analysis = std::make_shared<PhotoAnalysis>();
        library->catalog().registerPhoto(photo);
        library->browsing()->refreshVisible(false);
        library->selectionState()->setCurrentID(photo->id);
        // The QML in open() binds to testLibrary by name, so the property has to exist before
        // anything is loaded.
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), libraryObject(library.get()));
    }
    // The stored folders are removed so that later tests start from the default. QML loses its
    // pointer to the library before the library is destroyed, and the catalogue variable outlasts
    // the library that was built under it.
    void TearDown() override {
        Library::defaults().remove(ui::kPresetGroupKey);
        Library::defaults().remove(ui::kLUTGroupKey);
        ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), nullptr);
        FirstLaunchFixture::TearDown();
        library.reset();
        catalog.reset();
    }

    // Posts one item to the service's test endpoint and returns the id it was given. The payload
    // is a preset document written as a JSON string inside the item, and it is left out when no
    // settings are passed.
    std::string seed(const std::string& title, std::optional<EditSettings> settings,
                     const std::string& kind = "photo_preset") {
        nlohmann::json item{{"kind", kind},
                            {"title", title},
                            {"description", ""},
                            {"tags", nlohmann::json::array()},
                            {"downloads", 0},
                            {"likes", 0},
                            {"createdAt", "2024-05-01T10:20:30Z"},
                            {"author", {{"name", "Lan"}}}};
        if (settings)
            item["payload"] = nlohmann::json{{"format", "velmora.preset"},
                                             {"version", 1},
                                             {"name", title},
                                             {"settings", json::toJson(*settings).value()}}
                                  .dump();
        return service.call("POST", "/test/community/items", nlohmann::json{{"item", item}})["id"].get<std::string>();
    }

    // Loads the panel in the asked mode and returns once the list has finished loading, so callers
    // can read the cell count straight away. The state object belongs to the loaded scene, so a
    // test that opens the panel again uses the reference from the new call.
    LookPanelState& open(bool lut) {
        ui.load(QStringLiteral(R"(
            import Velmora.Phone
            Rectangle {
                color: Theme.window
                LookPanelState {
                    id: state
                    objectName: "state"
                    selectionState: testLibrary.selectionState
                    presetUse: testLibrary.presetUse
                    importer: testLibrary.importer
                    editing: testLibrary.editing
                    rendering: testLibrary.rendering
                    navigation: testLibrary.navigation
                    auth: testAuth
                    lutMode: %1
                    screenWidth: 390
                    screenHeight: 844
                }
                LookPanel { width: 390; height: state.panelHeight; looks: state }
            })")
                    .arg(lut ? "true" : "false"));
        auto* state = qobject_cast<LookPanelState*>(ui.object("state"));
        EXPECT_NE(state, nullptr);
        state->loadCommunity();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !state->communityLoading(); }, kConditionTimeout));
        return *state;
    }
    // Counts the requests for one item's own path; the list is asked for under a different path
    // and is not included.
    std::size_t itemRequests(const std::string& id) {
        return service.requests("GET", "/v1/community/items/" + id).size();
    }

    std::unique_ptr<ScopedEnvironment> catalog;
    TestLibrary library;
    PhotoRef photo;
};

TEST_F(LookCommunityTest, TitlesArePlainTextAndOneFetchRunsAtATime) {
    EditSettings bright = EditSettings::neutral();
    bright.basic.exposure = 0.7;
    const std::string first = seed("<b>x</b>", bright);
    const std::string second = seed("Hai", bright);
    LookPanelState& state = open(false);
    ASSERT_EQ(state.cells()->count(), 3) << "none, then the store's two items";
    ui.settle();
    bool literal = false;
    // Visits the whole tree of visual items, because the cells are created by the grid and have no
    // ids to look up. It is a std::function so that the lambda can call itself by name.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == "lookName" && item->property("text").toString() == "<b>x</b>")
            literal = item->property("textFormat").toInt() == 0;  // Text.PlainText
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(ui.window()->contentItem());
    EXPECT_TRUE(literal) << "an outside title is never read as markup";

    int firstRow = 1, secondRow = 2;
    // The order in which the store lists the two items is not assumed: if row 1 is not the first
    // seeded item, the rows are swapped.
    if (state.cells()->cell(1).name != "<b>x</b>") std::swap(firstRow, secondRow);
    // The hold must be in place before the tap. Without it the first fetch could finish before the
    // second tap, and the test would no longer cover two taps during one fetch.
    service.hold("fetch", "GET", "/v1/community/items/" + first);
    state.tap(firstRow);
    EXPECT_TRUE(state.cells()->cell(firstRow).busy);
    state.tap(secondRow);
    // Released only after the second tap, so that tap falls inside the first fetch.
    service.release("fetch");
    ASSERT_TRUE(QTest::qWaitFor([&] { return photo->presetID.has_value(); }, kConditionTimeout));
    // A request sent by the second tap would have reached the service while the first was held.
    EXPECT_EQ(itemRequests(second), 0u) << "a second tap during the fetch sends nothing";
    EXPECT_FALSE(state.cells()->cell(firstRow).busy);
    EXPECT_TRUE(state.cells()->cell(firstRow).on) << "the downloaded look is the applied one";
    EXPECT_TRUE(state.cells()->cell(firstRow).downloaded);
    EXPECT_EQ(itemRequests(second), 0u);
}

TEST_F(LookCommunityTest, InTheLUTModeAPresetWithoutALUTAppliesNothing) {
    // An item once downloaded as a preset that carries no LUT.
    seed("Không LUT", EditSettings::neutral(), "lut");
    library->presetUse()->editPresets([](std::vector<Preset>& presets) {
        Preset plain;
        // The id is random and unrelated to the store item's, so the downloaded mark checked below
        // cannot come from matching ids. The preset shares the item's title and is marked as
        // coming from the community.
        plain.id = Uuid::random();
        plain.name = "Không LUT";
        plain.settings = EditSettings::neutral();
        plain.settings.presetSource = "community";
        presets.push_back(plain);
    });
    LookPanelState& state = open(true);
    ASSERT_EQ(state.cells()->count(), 2);
    EXPECT_TRUE(state.cells()->cell(1).downloaded);
    EXPECT_TRUE(state.cells()->cell(1).on) << "a look without a LUT is on while the photo has none";
    state.tap(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !state.cells()->cell(1).busy; }, kConditionTimeout));
    // Both routes are checked: the tap must neither set a LUT nor fall back to applying the preset
    // as a whole.
    EXPECT_FALSE(photo->settings().basic.extra.lut) << "nothing to apply in the LUT mode";
    EXPECT_FALSE(photo->presetID) << "and the preset is not applied either";
}

TEST_F(LookCommunityTest, AnEmptyLUTStoreSaysSoAndOnlyTheLastCellLoadsMore) {
    LookPanelState& empty = open(true);
    // The one cell is the one for no look.
    EXPECT_EQ(empty.cells()->count(), 1);
    EXPECT_EQ(empty.communityEmpty(), "Chưa có LUT nào trong kho cộng đồng.");
    ui.settle();
    EXPECT_TRUE(ui.item(QStringLiteral("communityLine"))->isVisible()) << "the grid's footer says so";
    EXPECT_EQ(ui.property(QStringLiteral("communityLine"), "text").toString(),
              QStringLiteral("Chưa có LUT nào trong kho cộng đồng."));

    // With 45 items the first page gives 30 + 1 = 31 cells, and the second brings the remaining 15
    // for 46. They are presets, so they belong to the mode opened next.
    for (int i = 0; i < 45; ++i) seed("Preset " + std::to_string(i), EditSettings::neutral());
    LookPanelState& state = open(false);
    ASSERT_EQ(state.cells()->count(), 31) << "the first page of thirty";
    // Counted after the first page has arrived, so the list requests made by both open() calls are
    // already included and the difference shows what the shown cells caused.
    const std::size_t before = service.requests("GET", "/v1/community/items").size();
    state.cellShown(5);
    // With 31 cells the last row is 30, the one that asks for more.
    state.cellShown(30);
    ASSERT_TRUE(QTest::qWaitFor([&] { return state.cells()->count() == 46; }, kConditionTimeout))
        << "the last cell brings the next page";
    EXPECT_EQ(service.requests("GET", "/v1/community/items").size(), before + 1)
        << "one page asked for: a middle cell asks for nothing";
}

}  // namespace
}  // namespace velmora::test
