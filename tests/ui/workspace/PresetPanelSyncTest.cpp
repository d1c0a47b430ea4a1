/*
 * Drives the preset panel in a QML scene against a scripted service and checks its account row
 * while a sync runs, after it succeeds and after it fails. The test signs in from a stored
 * session, hands that session's token to the library's PresetSync, loads the panel with the
 * library's parts and clicks the sync button twice. The first list request is held back so the
 * busy state can be observed; the second is answered with status 500.
 */
#include "TestLibrary.h"
#include "account/FirstLaunchFixture.h"
#include "presets/PresetSync.h"

namespace velmora {
namespace {

class PresetPanelSyncTest : public test::FirstLaunchFixture {};

// The account row of the own presets: the sync button, the busy sign while a run is under way and
// the run's note in place of the account line.
TEST_F(PresetPanelSyncTest, SyncNowShowsTheRunAndItsNote) {
    // The session has to be stored before makeAuth(), because the test expects the new AuthManager
    // to be signed in straight away.
    const auto user = storeSession("panel@example.test");
    makeAuth();
    ASSERT_EQ(auth->status(), AuthManager::Status::SignedIn);
    const test::TestLibrary library = test::makeTestLibrary();
    PresetSync& sync = PresetSync::of(*library->presetUse());
    const std::string token = user["token"].get<std::string>();
    sync.setToken([token] { return std::optional(token); });
    ui.engine().rootContext()->setContextProperty(QStringLiteral("testLibrary"), test::libraryObject(library.get()));
    ui.load(QStringLiteral(
        "import Velmora.Looks\nPresetPanel { width: 376; selectionState: testLibrary.selectionState; presetUse: "
        "testLibrary.presetUse; importer: testLibrary.importer; rendering: testLibrary.rendering; editing: "
        "testLibrary.editing; navigation: testLibrary.navigation; auth: testAuth }"));
    ui.settle();

    // Looks the text up again on each call, so the waits below see the current note.
    const auto note = [&] { return ui.item(ui.item("presetGroup0"), "accountNoteText")->property("text").toString(); };
    QQuickItem* button = ui.item(ui.item("presetGroup0"), "presetSyncNow");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(note(), QStringLiteral("Lưu vào tài khoản panel@example.test"));

    // The hold is set before the click; otherwise the answer could arrive before the busy sign is
    // ever seen.
    service.hold("list", "GET", "/v1/presets");
    ui.click(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ui.item("presetSyncBusy")->isVisible(); }, test::kConditionTimeout));
    EXPECT_FALSE(button->isEnabled()) << "one run at a time from the panel";
    service.release("list");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ui.item("presetSyncBusy")->isVisible(); }, test::kConditionTimeout));
    EXPECT_TRUE(note().startsWith(QStringLiteral("Đã đồng bộ với tài khoản lúc "))) << note().toStdString();
    EXPECT_TRUE(button->isEnabled());

    service.script("GET", "/v1/presets", 500, R"({"message":"bảo trì"})");
    ui.click(button);
    ASSERT_TRUE(QTest::qWaitFor([&] { return note().startsWith(QStringLiteral("Chưa đồng bộ được preset: ")); },
                                test::kConditionTimeout));
    EXPECT_EQ(service.requests("GET", "/v1/presets").size(), 2u);
    // The view still refers to parts of the local library, so it is cleared before that library is
    // destroyed at the end of the test.
    clearView();
}

}  // namespace
}  // namespace velmora
