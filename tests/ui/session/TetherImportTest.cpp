// The session tab: the import rules of each new shot, the file names, the JPEG of RAW+JPEG pairs,
// the client screen and the delivery rows, against a real library and its stored settings.
#include "SessionPanelFixture.h"
#include "delivery/GalleryRecords.h"
#include "delivery/LiveGallery.h"
#include "kit/WindowActions.h"
#include "library/CameraUse.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "session/SessionDeliveryState.h"
#include "session/TetherImportState.h"
#include "util/UserDefaults.h"

#include <QDate>
#include <QSignalSpy>

#include <fstream>

namespace velmora {
namespace {

using test::QmlHarness;
using ui::TetherImportState;

class TetherImportTest : public test::SessionPanelFixture {
protected:
    // The window action handler lives in a process-wide object, and one test installs a lambda
    // that holds references to its own locals. Clearing it here keeps a later window request from
    // calling into a stack frame that is gone.
    void TearDown() override {
        ui::WindowActions::shared().setHandler({});
        SessionPanelFixture::TearDown();
    }

    // Both the advanced flag and the tab are set before the panel loads, so they are its state at
    // first display. The flag is written for false too, because it lives in the shared defaults
    // and a true from another test would otherwise leave the group open.
    QQuickItem* loadTab(QmlHarness& ui, bool advancedOpen = false) {
        UserDefaults::shared().setBoolean("advanced.sessionPanel.session", advancedOpen);
        library->cameraUse()->setSessionTab(CameraUse::SessionTab::Session);
        return loadPanel(ui);
    }
    // Finds the state by its object name in the loaded scene, so loadTab has to run first. The
    // cast gives null when the object is not of this type.
    TetherImportState* rules(QmlHarness& ui) {
        return qobject_cast<TetherImportState*>(ui.object(QStringLiteral("tetherImportState")));
    }
    ui::SessionDeliveryState* delivery(QmlHarness& ui) {
        return qobject_cast<ui::SessionDeliveryState*>(ui.object(QStringLiteral("sessionDeliveryState")));
    }
    // A project photo at the file; the file is made.
    PhotoRef addPhoto(const Uuid& project, const std::filesystem::path& file) {
        // The stream is a temporary that closes at the end of the statement, so the file is on
        // disk, one byte long, before the photo is registered.
        std::ofstream(file) << "x";
        auto item = std::make_shared<PhotoItem>(Uuid::random(), file, EditSettings::neutral(), false);
        library->catalog().registerPhoto(item);
        // Edits a copy of the album list and hands the whole list back, since a change to the copy
        // alone would not reach the catalog. An id that matches no album leaves the list as it
        // was, with the photo registered but in no project.
        std::vector<Album> albums = library->catalog().albums();
        for (Album& album : albums)
            if (album.id == project) album.photoIDs.push_back(item->id);
        library->catalog().setAlbums(albums);
        return item;
    }
    std::filesystem::path projectFolder(const Uuid& project) {
        // Dereferences both the album and its session path, so the id must name an existing album
        // of the session kind.
        return *library->catalog().album(project)->kind.sessionPath();
    }
};

TEST_F(TetherImportTest, FreshSettingsReadAsTheDefaults) {
    QmlHarness ui({320, 900});
    loadTab(ui);
    EXPECT_EQ(text(ui, "effectMenuValue"), "Giống ảnh trước");
    EXPECT_FALSE(shown(ui, "sendSection")) << "no project: nothing to send";
    EXPECT_TRUE(shown(ui, "exportTimingPicker"));
    EXPECT_EQ(text(ui, "advancedSummary"), "Loại tệp: Chỉ JPEG/HEIF · Tên tệp: Tên tập tin gốc");
    EXPECT_FALSE(ui.item("advancedBody")->isVisible()) << "the advanced group starts closed";

    TetherImportState* state = rules(ui);
    EXPECT_EQ(state->newPhotoTitle(), "Hiện ảnh mới");
    EXPECT_TRUE(state->newPhotoChoices()->rows()[0].checked);
    EXPECT_EQ(state->sessionTitle(), "Chọn phiên");
    EXPECT_TRUE(state->folderSubtitle().isEmpty());
    EXPECT_TRUE(state->folderTip().isEmpty());
    // With no project the menu has no project rows, which leaves the two actions.
    ASSERT_EQ(state->sessions()->rows().size(), 2u) << "only the two actions below the divider";
    EXPECT_EQ(state->exampleName(), "P1000123.RW2");
    EXPECT_EQ(state->formatTitle(), "Tên tập tin gốc");
    EXPECT_TRUE(state->formats()->rows()[0].checked);
}

TEST_F(TetherImportTest, EveryChoiceWritesTheWholeSettingsOnce) {
    QmlHarness ui({320, 900});
    loadTab(ui);
    TetherImportState* state = rules(ui);
    // The spy is made after the tab has loaded, so the counts cover the choices below and not
    // anything written while loading.
    QSignalSpy writes(library->importer(), &Importer::importSettingsChanged);
    // Reads the saved settings afresh at each call, so the checks see what was stored and not what
    // the state object holds. It dereferences the result, which is why the first call comes after
    // a choice has been written.
    const auto stored = [] { return *Library::load<ImportSettings>("importSettings"); };

    state->chooseFormat(1);
    EXPECT_EQ(writes.count(), 1) << "renaming and its template in one write";
    EXPECT_TRUE(stored().renameEnabled);
    EXPECT_EQ(stored().renameTemplate, "{session}_{n}");
    ui.settle();
    // The sample name P1000123.RW2 goes through the template: {session} becomes "Phien" without an
    // active project, {n} becomes 0001 padded to four digits, and the extension is kept.
    EXPECT_EQ(state->exampleName(), "Phien_0001.RW2") << "no active project";
    EXPECT_EQ(state->formatTitle(), "Tên phiên_Số thứ tự");

    state->chooseFormat(2);
    // The date stands in front of the number: on 30 January 2027 the example reads
    // 20270130_0001.RW2.
    EXPECT_EQ(state->exampleName(),
              QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_0001.RW2"));

    // This template equals none of the offered formats, so the title says custom and no row may
    // carry the check mark.
    state->setRenameTemplate(QStringLiteral("Cuoi-{n}"));
    EXPECT_EQ(state->formatTitle(), "Tùy chỉnh");
    for (const auto& row : state->formats()->rows()) EXPECT_FALSE(row.checked) << row.title.toStdString();

    // Renaming stays switched on here. The title and the example therefore depend on the template
    // as well as on the switch.
    state->setRenameTemplate(QString());
    EXPECT_EQ(state->exampleName(), "P1000123.RW2");
    EXPECT_EQ(state->formatTitle(), "Tên tập tin gốc") << "an empty template reads as the original name";
    EXPECT_TRUE(state->renameEnabled());

    // Format 1 first replaces the empty template with a real one, so that going back to format 0
    // can show that it turns renaming off and leaves the template alone.
    state->chooseFormat(1);
    state->chooseFormat(0);
    EXPECT_FALSE(stored().renameEnabled);
    EXPECT_EQ(stored().renameTemplate, "{session}_{n}") << "the template stays for next time";

    // Drops the writes counted so far: the three setters that follow must add exactly one each.
    writes.clear();
    state->setNextNumber(42);
    state->chooseNewPhoto(1);
    state->chooseFileType(int(ImportFileTypes::Both));
    EXPECT_EQ(writes.count(), 3);
    EXPECT_EQ(stored().nextNumber, 42);
    EXPECT_FALSE(stored().autoSelect);
    EXPECT_EQ(stored().cameraFileTypes, ImportFileTypes::Both);
    EXPECT_EQ(hub->importTypes(), ImportFileTypes::Both) << "the camera follows the stored choice";
    EXPECT_EQ(state->newPhotoTitle(), "Giữ ảnh đang xem");
    EXPECT_EQ(state->advancedSummary(), "Loại tệp: RAW + JPEG · Tên tệp: Tên tập tin gốc");
}

TEST_F(TetherImportTest, TheSaveFolderMenuRoutesShotsIntoTheChosenProject) {
    const Uuid wedding = addProject("Tiệc cưới");
    QmlHarness ui({320, 900});
    loadTab(ui);
    TetherImportState* state = rules(ui);
    ASSERT_EQ(state->sessions()->rows().size(), 3u);
    // One project takes row 0 and the two actions take rows 1 and 2, so the divider index 0 is
    // that of the last project row.
    EXPECT_EQ(state->sessionsDivider(), 0);
    state->chooseSession(0);
    EXPECT_EQ(library->catalog().activeSessionID(), wedding);
    EXPECT_EQ(state->sessionTitle(), "Tiệc cưới");
    EXPECT_EQ(state->folderSubtitle(), "…/Tiệc cưới/Goc");
    EXPECT_EQ(state->folderTip().toStdString(), (projectFolder(wedding) / "Goc").string());
    EXPECT_TRUE(state->sessions()->rows()[0].checked);
    EXPECT_EQ(hub->downloadDirectory(), projectFolder(wedding) / "Goc");

    // Row 1 is the first action because there is one project; a second project would move the
    // action to row 2.
    state->chooseSession(1);
    EXPECT_TRUE(library->cameraUse()->sessionWizard()) << "“Phiên chụp mới…” opens the wizard";
}

TEST_F(TetherImportTest, TheJPEGRowCountsThePanelProjectsPairs) {
    const Uuid wedding = addProject("Tiệc cưới");
    const Uuid party = addProject("Sinh nhật");
    // The RAW file is registered as a photo while its JPEG is merely put beside it on disk, so the
    // pair has to be found by file name. The other project gets a RAW file alone and must count 0.
    addPhoto(wedding, projectFolder(wedding) / "A.RW2");
    std::ofstream(projectFolder(wedding) / "A.JPG") << "x";
    addPhoto(party, projectFolder(party) / "B.RW2");
    browse(wedding);
    QmlHarness ui({320, 900});
    loadTab(ui, true);
    TetherImportState* state = rules(ui);
    // The count arrives later than the load, so the test waits for the value and then lets the
    // scene take it up before looking at the row.
    ASSERT_TRUE(test::CameraHubFixture::waitFor([&] { return state->pairs() == 1; }));
    ui.settle();
    EXPECT_TRUE(shown(ui, "jpegRow"));
    EXPECT_EQ(ui.property("jpegRow", "subtitle").toString(), "1 ảnh có cả RAW và JPEG cùng tên");

    browse(party);
    ASSERT_TRUE(test::CameraHubFixture::waitFor([&] { return state->pairs() == 0; }));
    ui.settle();
    EXPECT_FALSE(shown(ui, "jpegRow")) << "no pairs and no JPEG preference: no row";
    std::vector<Album> albums = library->catalog().albums();
    // Index 1 is the second project added, the one being browsed. Its preference alone brings the
    // row back, with a count of 0.
    albums[1].preferJPEG = true;
    library->catalog().setAlbums(albums);
    ui.settle();
    EXPECT_TRUE(shown(ui, "jpegRow")) << "kept so that it can be switched off";
    EXPECT_EQ(ui.property("jpegRow", "subtitle").toString(), "0 ảnh có cả RAW và JPEG cùng tên");
    ui.screenshot(QStringLiteral("session-panel-advanced"));
}

TEST_F(TetherImportTest, ACountForAProjectThePanelLeftIsDropped) {
    const Uuid wedding = addProject("Tiệc cưới");
    const Uuid party = addProject("Sinh nhật");
    browse(wedding);
    TetherImportState state;
    std::vector<std::function<void(int)>> held;
    // Replaces the counter with one that keeps the callbacks, so the test decides when each answer
    // comes. It is installed before the sources are connected, otherwise the first count would go
    // to the usual counter.
    state.setPairCounter(
        [&](std::vector<std::filesystem::path>, std::function<void(int)> done) { held.push_back(std::move(done)); });
    state.setProjects(library->projects());
    state.setCatalog(library->photoCatalog());
    state.setBrowsing(library->browsing());
    state.setCameraUse(library->cameraUse());
    state.setImporter(library->importer());
    ASSERT_EQ(held.size(), 1u) << "counted once its photos can be listed";
    browse(party);
    ASSERT_EQ(held.size(), 2u) << "counted again for the new project";
    // The first project's answer, 7, comes after the panel has moved on and must leave the count
    // at 0; the second callback belongs to the browsed project, so its 2 is taken.
    held[0](7);
    EXPECT_EQ(state.pairs(), 0) << "the wedding's late answer is not the party's count";
    held[1](2);
    EXPECT_EQ(state.pairs(), 2);
}

TEST_F(TetherImportTest, TheClientScreenSwitchOpensAndClosesOnlyOnAChange) {
    std::vector<std::pair<QString, bool>> requests;
    // Installed before the panel loads, so that a request made at first display would be recorded
    // as well.
    ui::WindowActions::shared().setHandler(
        [&](const QString& window, bool open) { requests.emplace_back(window, open); });
    UserDefaults::shared().setBoolean("clientWindow", true);
    QmlHarness ui({320, 900});
    loadTab(ui, true);
    EXPECT_TRUE(requests.empty()) << "the value found at first display opens nothing";
    EXPECT_TRUE(ui.property("clientScreenSwitch", "checked").toBool());

    ui.click(ui.item("clientScreenSwitch"));
    ui.settle();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], std::pair(QStringLiteral("client"), false));
    // The fallback is true, so a false here can come only from a stored value.
    EXPECT_FALSE(UserDefaults::shared().boolean("clientWindow", true));
    ui.click(ui.item("clientScreenSwitch"));
    ui.settle();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1], std::pair(QStringLiteral("client"), true));
}

TEST_F(TetherImportTest, TheFileTypeRowFollowsACameraThatShootsOneKind) {
    // Starts from both kinds, so that the RAW found later can be told apart from the value stored
    // at the start.
    ImportSettings settings = library->importer()->importSettings();
    settings.cameraFileTypes = ImportFileTypes::Both;
    library->importer()->setImportSettings(settings);
    // Set before the session opens, so the hub meets this value on connecting. The later change
    // keeps the list and replaces the current value 4 with 7.
    ptpCamera.setProperty(0x5004, {0x0002, 4, {2, 4, 7}});  // "NEF (RAW)"
    ASSERT_TRUE(openPtpSession());
    QmlHarness ui({320, 900});
    loadTab(ui, true);
    TetherImportState* state = rules(ui);
    ASSERT_TRUE(test::CameraHubFixture::waitFor([&] { return state->cameraType() == int(ImportFileTypes::Raw); }));
    EXPECT_EQ(library->importer()->importSettings().cameraFileTypes, ImportFileTypes::Raw)
        << "the camera's one kind is stored";
    ui.settle();
    EXPECT_EQ(text(ui, "fixedFileType"), "RAW");
    EXPECT_FALSE(shown(ui, "fileTypePills"));
    EXPECT_TRUE(state->fileTypeHintWarns());
    EXPECT_EQ(state->fileTypeHintSymbol(), "externaldrive.badge.exclamationmark");

    ptpCamera.setProperty(0x5004, {0x0002, 7, {2, 4, 7}});  // "NEF + Fine"
    hub->refreshProperties();
    ASSERT_TRUE(test::CameraHubFixture::waitFor([&] { return state->cameraType() == int(ImportFileTypes::Both); }));
    ui.settle();
    EXPECT_EQ(library->importer()->importSettings().cameraFileTypes, ImportFileTypes::Raw)
        << "both kinds keep the stored choice";
    EXPECT_TRUE(shown(ui, "fileTypePills"));
    // The pills come back on RAW, the kind stored from the camera, and not on the earlier choice
    // of both.
    EXPECT_EQ(ui.property("fileTypePills", "selection").toInt(), int(ImportFileTypes::Raw));
    EXPECT_EQ(state->fileTypeHint(), "RAW gốc nặng (~25–50 MB/ảnh): cần nhiều dung lượng.");
}

TEST_F(TetherImportTest, TheLiveAlbumSummaryJoinsWhatApplies) {
    LiveGallery album;
    album.id = "g1";
    album.on = true;
    EXPECT_EQ(ui::SessionDeliveryState::summary(album, 0, {}), "0 ảnh đã lên");
    album.expiresAt = "2027-01-30T10:00:00.000Z";
    album.pin = "1234";
    album.on = false;
    // Works out the day in local time, as the summary does. At UTC+14 the expiry at 10:00 UTC
    // falls on 31/01, so a fixed "30/01" would fail there.
    const QString day = QDateTime::fromString(QStringLiteral("2027-01-30T10:00:00.000Z"), Qt::ISODateWithMs)
                            .toLocalTime()
                            .toString(QStringLiteral("d/MM"));
    EXPECT_EQ(ui::SessionDeliveryState::summary(album, 12, {}),
              "12 ảnh đã lên · xoá " + day + " · PIN · đang tạm dừng");
    // The listed album has the same id as the record, and then its PIN state wins over the
    // recorded one: no PIN hides the recorded 1234, and later 0042 shows although the record is
    // empty. With an empty list the record decides.
    gallery::Remote listed;
    listed.id = "g1";
    EXPECT_EQ(ui::SessionDeliveryState::summary(album, 12, {listed}), "12 ảnh đã lên · xoá " + day + " · đang tạm dừng")
        << "the service lists the album without its PIN: turned off since it was made";
    album.expiresAt = "soon";
    album.pin = "";
    listed.pin = "0042";
    EXPECT_EQ(ui::SessionDeliveryState::summary(album, 12, {}), "12 ảnh đã lên · đang tạm dừng")
        << "an expiry that does not parse and an empty PIN are left out";
    EXPECT_EQ(ui::SessionDeliveryState::summary(album, 12, {listed}), "12 ảnh đã lên · PIN · đang tạm dừng");
}

TEST_F(TetherImportTest, TheDeliveryRowsFollowTheProjectsAlbum) {
    const Uuid wedding = addProject("Tiệc cưới");
    browse(wedding);
    QmlHarness ui({320, 900});
    loadTab(ui, true);
    EXPECT_TRUE(shown(ui, "sendSection"));
    EXPECT_EQ(ui.property("nimbraRow", "subtitle").toString(), "Tạo link & mã QR cho khách khi bật");
    EXPECT_EQ(text(ui, "nimbraManage"), "Tạo…");
    EXPECT_EQ(ui.property("driveRow", "subtitle").toString(), "Kết nối Google khi bật");
    EXPECT_FALSE(shown(ui, "refreshRowInSend"));
    EXPECT_FALSE(shown(ui, "refreshRowInAdvanced")) << "no album and no Drive upload: no re-upload row";

    // Turning the switch on without an album leads to the delivery tab and leaves the project's
    // record empty.
    delivery(ui)->setLiveOn(true);
    EXPECT_EQ(library->cameraUse()->sessionTab(), CameraUse::SessionTab::Deliver)
        << "no album yet: the delivery tab makes one";
    EXPECT_FALSE(library->catalog().album(wedding)->live);

    library->cameraUse()->setSessionTab(CameraUse::SessionTab::Session);
    std::vector<Album> albums = library->catalog().albums();
    // Puts a record straight into the catalog, so the rows have an album to follow without one
    // being made through the delivery tab.
    albums[0].live = LiveGallery{"g1", "https://nimbra.app/a/g1", "https://nimbra.app/g/g1", "", true, false, {}};
    library->catalog().setAlbums(albums);
    ui.settle();
    EXPECT_EQ(text(ui, "nimbraManage"), "Quản lý");
    EXPECT_EQ(ui.property("nimbraRow", "subtitle").toString(), "0 ảnh đã lên");
    EXPECT_FALSE(shown(ui, "refreshRowInSend"));
    EXPECT_TRUE(shown(ui, "refreshRowInAdvanced")) << "nothing waits: the row sits in the advanced group alone";
    ui.screenshot(QStringLiteral("session-panel-delivery"));
}

}  // namespace
}  // namespace velmora
