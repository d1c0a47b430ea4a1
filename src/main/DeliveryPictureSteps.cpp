// The delivery scenario's pictures for a person to look at: the session's delivery side as one
// panel image, the session panel on each tab, the export dialog, the album list (after a check
// of the list itself), the album manager in its screen and phone forms, an album's settings, the
// home screen, the account page and the export queue on its Nimbra tab.

#include "DeliveryScenario.h"
#include "Shoot.h"
#include "delivery/ClientSelection.h"
#include "delivery/LiveShare.h"
#include "delivery/UploadStatus.h"
#include "library/CameraUse.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Uploads.h"
#include "nimbra/AlbumEditState.h"

#include <QQuickItem>

#include <algorithm>

namespace velmora::deliverytest {
namespace {

using namespace std::chrono_literals;
using Shot = scenario::Shooter::Shot;

constexpr QSize kPanelFrame{320, 900};
constexpr QSize kScreenFrame{1280, 760};
constexpr QSize kPhoneFrame{390, 844};
constexpr QSize kServicesFrame{520, 900};
constexpr QSize kJobsFrame{780, 560};

// The delivery sections of the session, as the panel image stacks them: 300 points wide.
QString deliverySections(const Uuid& session) {
    // One arg call fills both projectId values, because QString::arg replaces every occurrence of
    // the lowest-numbered marker. The added 20 in the height matches the 10-point offset at top
    // and bottom: sections 500 high give an image 520 high.
    return QStringLiteral(R"(
Rectangle {
    color: Theme.panel
    implicitWidth: 300
    implicitHeight: sections.implicitHeight + 20
    ColumnLayout {
        id: sections
        x: 10; y: 10
        width: parent.width - 20
        spacing: 10
        SessionGuide { Layout.fillWidth: true; catalog: shotLibrary.catalog; browsing: shotLibrary.browsing; uploads: shotLibrary.uploads; cameraUse: shotLibrary.cameraUse; navigation: shotLibrary.navigation }
        LiveShareSection { Layout.fillWidth: true; catalog: shotLibrary.catalog; uploads: shotLibrary.uploads; navigation: shotLibrary.navigation; projectId: "%1" }
        SelectionSection { Layout.fillWidth: true; catalog: shotLibrary.catalog; browsing: shotLibrary.browsing; selectionState: shotLibrary.selectionState; navigation: shotLibrary.navigation; importer: shotLibrary.importer; exports: shotLibrary.exports; projectId: "%1" }
    }
})")
        .arg(QString::fromStdString(session.string()));
}

// The result becomes part of a file name, as in panel-camera.png. The switch has no default label,
// so a compiler can warn about a tab that is not handled; the last return covers a value outside
// the enumerators.
const char* tabName(CameraUse::SessionTab tab) {
    switch (tab) {
    case CameraUse::SessionTab::Camera: return "camera";
    case CameraUse::SessionTab::Session: return "session";
    case CameraUse::SessionTab::Deliver: return "deliver";
    }
    return "camera";
}

// Covers the common shot, with 1 as the third field and the last one left empty. A picture that
// needs more changes the returned Shot, as the album settings picture does with its prepare step.
Shot framed(const char* qml, QSize frame, std::chrono::milliseconds wait) {
    return Shot{QString::fromUtf8(qml), frame, 1, wait, {}};
}

// Property names in these strings are resolved when the QML is loaded, so renaming one in a view
// breaks the picture at run time and not the build. Adjacent literals join with nothing between
// them, so each piece must carry its own separator.
const char* kSessionPanel =
    "SessionPanelView { catalog: shotLibrary.catalog; "
    "browsing: shotLibrary.browsing; selectionState: shotLibrary.selectionState; "
    "navigation: shotLibrary.navigation; cameraUse: shotLibrary.cameraUse; "
    "rendering: shotLibrary.rendering; uploads: shotLibrary.uploads; "
    "exports: shotLibrary.exports; importer: shotLibrary.importer; "
    "presetUse: shotLibrary.presetUse; projects: shotLibrary.projects }";
const char* kExportSheet =
    "ExportSheet { selectionState: shotLibrary.selectionState; browsing: shotLibrary.browsing; "
    "catalog: shotLibrary.catalog; exports: shotLibrary.exports; auth: shotAuth }";
// The parts the album manager takes, spelled once for its three pictures.
#define VELMORA_MANAGER_PARTS                                                                            \
    "uploads: shotLibrary.uploads; catalog: shotLibrary.catalog; navigation: shotLibrary.navigation; "   \
    "questions: shotLibrary.questions; trashBin: shotLibrary.trashBin; browsing: shotLibrary.browsing; " \
    "exports: shotLibrary.exports; importer: shotLibrary.importer; windowRequests: shotLibrary.windowRequests; "
// States its own implicit size because pictureSteps passes no frame for it. The shared parts end
// in a semicolon and a space, which lets the style follow directly.
const char* kAlbumsSheet = "NimbraManager { " VELMORA_MANAGER_PARTS
                           "style: NimbraManagerState.Sheet; implicitWidth: 900; implicitHeight: 620 }";
// Sets no size of its own; the size comes from kScreenFrame, and for the tab form below from
// kPhoneFrame.
const char* kManagerScreen = "NimbraManager { " VELMORA_MANAGER_PARTS "style: NimbraManagerState.Screen }";
const char* kManagerTab = "NimbraManager { " VELMORA_MANAGER_PARTS "style: NimbraManagerState.Tab }";
#undef VELMORA_MANAGER_PARTS
const char* kHome =
    "HomeView { catalog: shotLibrary.catalog; browsing: shotLibrary.browsing; "
    "navigation: shotLibrary.navigation; projects: shotLibrary.projects; cameraUse: shotLibrary.cameraUse; "
    "trashBin: shotLibrary.trashBin; questions: shotLibrary.questions; upkeep: shotLibrary.upkeep; "
    "windowRequests: shotLibrary.windowRequests; editing: shotLibrary.editing; "
    "presetUse: shotLibrary.presetUse; selectionState: shotLibrary.selectionState; "
    "rendering: shotLibrary.rendering; auth: shotAuth }";
// The account page with the sections its window puts in its slots.
const char* kServices = R"(
AccountServicesView {
    id: services
    navigation: shotLibrary.navigation
    account: AccountState { auth: shotAuth }
    NimbraUsageSource {
        id: usage
        Component.onCompleted: load()
    }
    NimbraUsageView {
        parent: services.nimbraUsageSlot
        width: parent ? parent.width : 0
        showTitle: false
        usage: usage.usage
    }
    StudioSection {
        parent: services.studioSectionSlot
        width: parent ? parent.width : 0
        account: services.account.accountId
    }
})";
// shotUploads is the UploadStatus that pictureSteps registers, so this text works only with a
// shooter that was given that name. The panel is handed over as a Component, which leaves creating
// it to the sheet.
const char* kJobs = R"(
ExportJobsSheet {
    exports: shotLibrary.exports
    catalog: shotLibrary.catalog
    projects: shotLibrary.projects
    uploads: shotLibrary.uploads
    nimbra: shotUploads
    nimbraPanel: Component { NimbraStatusPanel { catalog: shotLibrary.catalog; projects: shotLibrary.projects; uploads: shotLibrary.uploads; exports: shotLibrary.exports; navigation: shotLibrary.navigation } }
})";
// The sheet opens over a stand of its own size; its fields come from the album (see prepare).
const char* kAlbumEdit = R"(
Item {
    implicitWidth: sheet.width
    implicitHeight: sheet.implicitHeight
    AlbumEditSheet { id: sheet; objectName: "shotAlbumEdit" }
})";

}  // namespace

// Takes the pictures strictly one after another, because they share one library: each step sets
// the project, tab or selected album that its picture shows, and a change made before the previous
// shot had finished could appear in that one. The settings made here are not put back at the end.
QCoro::Task<> pictureSteps(Run& run) {
    Library& library = *run.library;
    scenario::Shooter shooter(library);
    UploadStatus uploads;
    // The status object is a local of this coroutine, so it stays alive across the awaits below.
    // It is registered before the first shot, though only the export queue picture names it.
    LiveShare::shared().publishStatus(uploads);
    shooter.setContextObject(QStringLiteral("shotUploads"), &uploads);

    auto panel = shooter.shoot(Shot{deliverySections(run.session), {}, 2, 1s, {}}, run.output);
    co_await panel;  // a panel image that cannot be made leaves no file and no line
    // The session panel's text carries no session id, unlike the sections above, so the session
    // has to be opened before the tab pictures.
    library.navigation()->openProject(run.session);

    for (const auto tab :
         {CameraUse::SessionTab::Camera, CameraUse::SessionTab::Session, CameraUse::SessionTab::Deliver}) {
        // The tab is set before its shot is built, giving panel-camera.png, panel-session.png and
        // panel-deliver.png in turn. The session is left on the Deliver tab.
        library.cameraUse()->setSessionTab(tab);
        auto picture = shooter.shoot(framed(kSessionPanel, kPanelFrame, 2s),
                                     outputFile(run.output, std::string("panel-") + tabName(tab) + ".png"));
        co_await picture;
    }
    auto exportPicture = shooter.shoot(framed(kExportSheet, {}, 800ms), outputFile(run.output, "export.png"));
    co_await exportPicture;

    ClientSelection& albums = ClientSelection::shared();
    // The list and the usage are read only after this refresh has finished, so the check below
    // judges the refreshed state.
    auto refresh = albums.refreshGalleries();
    co_await refresh;
    const auto& listed = albums.galleries();
    const auto live = std::find_if(listed.begin(), listed.end(), [&](const auto& g) { return g.id == run.live.id; });
    // Passes only if the live album is in the list and a usage figure is present. A failure is
    // recorded and the pictures still follow.
    run.checks.check(live != listed.end() && albums.usage().has_value(), "danh sách album + dung lượng");
    auto albumsPicture = shooter.shoot(framed(kAlbumsSheet, {}, 4s), outputFile(run.output, "albums.png"));
    co_await albumsPicture;

    // Selects the live album for the screen and phone pictures. The sheet picture above is taken
    // before this selection is made.
    library.uploads()->setNimbraSelected(run.live.id);
    auto screen = shooter.shoot(framed(kManagerScreen, kScreenFrame, 4s), outputFile(run.output, "screen.png"));
    co_await screen;
    auto phone = shooter.shoot(framed(kManagerTab, kPhoneFrame, 4s), outputFile(run.output, "screen-phone.png"));
    co_await phone;

    // The album is looked up again instead of reusing the earlier iterator: several pictures were
    // awaited in between, and a list that changed meanwhile would leave that iterator dangling.
    const auto& again = albums.galleries();
    const auto shown = std::find_if(again.begin(), again.end(), [&](const auto& g) { return g.id == run.live.id; });
    // With the album gone from the list, album-edit.png is skipped without a recorded check, and
    // the remaining pictures go on.
    if (shown != again.end()) {
        Shot edit = framed(kAlbumEdit, {}, 800ms);
        // The album is captured by copy, so the callback does not depend on the list staying
        // unchanged until the shot runs it.
        edit.prepare = [album = *shown](QQuickItem* view) {
            // The name must match the objectName in kAlbumEdit. If the sheet, its edit property or
            // the expected type is missing, the state ends up null and the callback returns
            // without opening anything.
            QObject* sheet = view->findChild<QObject*>(QStringLiteral("shotAlbumEdit"));
            auto* state =
                sheet ? qobject_cast<ui::AlbumEditState*>(sheet->property("edit").value<QObject*>()) : nullptr;
            if (!state) return;
            // The state takes the album's values before the sheet opens, so the sheet does not
            // open on blank fields.
            state->begin(album, ClientSelection::shared(), LiveShare::shared());
            // Called by name through the meta-object system, since open is reached here only
            // through a plain QObject pointer.
            QMetaObject::invokeMethod(sheet, "open");
        };
        auto editPicture = shooter.shoot(std::move(edit), outputFile(run.output, "album-edit.png"));
        co_await editPicture;
    }

    auto home = shooter.shoot(framed(kHome, kScreenFrame, 3s), outputFile(run.output, "home.png"));
    co_await home;
    auto services = shooter.shoot(framed(kServices, kServicesFrame, 2s), outputFile(run.output, "services.png"));
    co_await services;
    // The tab is held by the library's exports and not by the QML text, so it has to be set before
    // the queue picture.
    library.exports()->setExportSheetTab(Exports::ExportSheetTab::Nimbra);
    auto jobs = shooter.shoot(framed(kJobs, kJobsFrame, 2s), outputFile(run.output, "jobs.png"));
    co_await jobs;
}

}  // namespace velmora::deliverytest
