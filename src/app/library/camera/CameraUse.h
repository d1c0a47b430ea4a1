#pragma once

#include "camera/CameraOptions.h"
#include "library/TrialShots.h"
#include "util/Uuid.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class BrowsingState;
class CameraController;
class Exports;
class Importer;
class MainLoop;
class Navigation;
class PhotoCatalog;
class Projects;
class SelectionState;
class Upkeep;
class Uploads;
class PhotoItem;
struct LiveAlbumOptions;
using PhotoRef = std::shared_ptr<PhotoItem>;

// What the camera serves and how the photographer reaches it: the camera hub and where its shots
// go (the receiving project, or the test-shot folder before a session exists), the session panel
// and its tab, the camera remote and its hand-overs with the sheets, and the shooting-session
// wizard with the session it starts. Main thread only. Every assignment is announced (also of an
// equal value).
class CameraUse : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool showTether READ showTether WRITE setShowTether NOTIFY showTetherChanged)
    Q_PROPERTY(SessionTab sessionTab READ sessionTab NOTIFY sessionTabChanged)
    // The camera hub; null until the application hands one over.
    Q_PROPERTY(velmora::CameraController* camera READ camera NOTIFY cameraChanged)
    Q_PROPERTY(velmora::TrialShots* trial READ trialShots CONSTANT)
    Q_MOC_INCLUDE("tethering/CameraController.h")

public:
    enum class SessionTab { Camera, Session, Deliver };
    Q_ENUM(SessionTab)
    enum class RemoteUse { Control, Trial };

    // The pauses between one sheet going and the next coming, timed on the library's loop.
    struct HandOvers {
        std::chrono::milliseconds remote{450};  // session sheet <-> camera remote
        std::chrono::milliseconds trial{500};   // the remote closes, then the session wizard opens
        std::chrono::milliseconds wizard{450};  // the session wizard closes, then the session starts
    };

    // The parts the camera's routing, the panels and the wizard move, all of which outlive it.
    struct Parts {
        PhotoCatalog& catalog;
        BrowsingState& browsing;
        SelectionState& selection;
        Navigation& navigation;
        Projects& projects;
        Upkeep& upkeep;
        Importer& importer;
        Exports& exports;
        Uploads& uploads;
        MainLoop& loop;
    };
    // Test shots land in `trialFolder`.
    CameraUse(Parts parts, HandOvers handOvers, std::filesystem::path trialFolder);
    ~CameraUse() override;

    // The camera and its shots (CameraUse.cpp) ----------------------------------------------------
    CameraController* camera() const { return m_camera.get(); }
    // Takes the camera hub: its new shots arrive at cameraFileArrived, its file types follow the
    // import settings and its download folder the camera use and the active project.
    void setCamera(std::unique_ptr<CameraController> camera);
    // The camera's file types, after a change of the import settings.
    void applyCameraImportTypes(ImportFileTypes types);
    // Points the camera's downloads at the test-shot folder, the active project's "Goc" folder, or
    // the temporary folder without a project.
    void routeCameraFiles();
    RemoteUse remoteUse() const { return m_remoteUse; }
    TrialShots& trial() { return m_trial; }
    // Switches the camera to a use; a running test series ends first.
    void beginCameraUse(RemoteUse use);
    // The camera's new shot: one in the test-shot folder during test shots is only collected;
    // anything else is counted and handed to the library.
    void cameraFileArrived(const std::filesystem::path& file);
    // Hands a downloaded shot to the library (shotArrived), which takes it into the active project.
    void addFromCamera(const std::filesystem::path& file);
    // Opens the camera remote for what the camera serves now: the receiving session, else test
    // shots. `onCreate` replaces the session wizard when a session is made of the test shots.
    // Nothing while the remote is open.
    void openLiveView(std::function<void()> onCreate);
    // The camera remote's "make a session of these shots": keeps them, closes the remote and then
    // runs the action openLiveView kept, or opens the session wizard.
    void createSessionFromTrial();
    // Ends a running test series keeping its shots: they are imported like any other shot. For
    // every way out that does not ask the photographer first (a remote without the test-shot
    // question, quitting); nothing without test shots.
    void keepTrialShots();
    // Hands the kept test shots to the library; the session wizard calls it once the new project
    // is active.
    void adoptTrialShots();

    // The session panel and the camera remote (CameraUsePanels.cpp) ------------------------------
    bool showTether() const { return m_showTether; }
    void setShowTether(bool show);
    SessionTab sessionTab() const { return m_sessionTab; }
    void setSessionTab(SessionTab tab);
    bool tetherSheetOpen() const { return m_tetherSheetOpen; }
    void setTetherSheetOpen(bool open);
    bool cameraRemote() const { return m_cameraRemote; }
    void setCameraRemote(bool open);
    bool reopenPanelAfterRemote() const { return m_reopenPanelAfterRemote; }
    // Shows the session panel on the tab (none: the session tab while a camera session is open,
    // else the camera tab), first browsing the project when one is given and not browsed.
    void openSessionPanel(std::optional<SessionTab> tab, std::optional<Uuid> project);
    void openCameraRemote();
    void closeCameraRemote();
    void showFromCameraRemote(const std::shared_ptr<PhotoItem>& item, bool edit);
    // The session panel's tab titles.
    static std::string title(SessionTab tab);

    // The shooting-session wizard (CameraUseWizard.cpp) --------------------------------------------
    // Opens the shooting-session wizard at the given step; the connection step (0) is skipped
    // while the camera is reachable (a PTP session, or the Wi-Fi remote). `name` is the project
    // name typed before (in the new-project sheet); blank: none.
    void openSessionWizard(int step, std::string name = {});
    bool sessionWizard() const { return m_sessionWizard; }
    void setSessionWizard(bool open);
    // A wizard step asked for from outside the session wizard; the wizard takes it and clears it.
    const std::optional<int>& wizardStepRequest() const { return m_wizardStepRequest; }
    void setWizardStepRequest(std::optional<int> step);
    // The name handed with the last request, until the wizard takes it.
    const std::string& wizardName() const { return m_wizardName; }
    // The project whose guest QR sheet shows, set when a session with a live album starts.
    const std::optional<Uuid>& sessionReady() const { return m_sessionReady; }
    void setSessionReady(std::optional<Uuid> project);
    // Starts a shooting session: a new project named `named` (trimmed of spaces and tabs; blank:
    // "Phiên chụp " and timestampName()) that becomes active and opens, the kept test shots in it,
    // automatic Drive upload when chosen and Google is connected, and with `cloud` (and a session
    // token) a live album. Never fails to the caller: a failed album ends in lastMessage, the
    // project stays.
    QCoro::Task<> startPhoneSession(std::string named, std::optional<LiveAlbumOptions> cloud);
    // The same once the wizard's sheet has gone (the wizard hand-over later), with nobody waiting.
    void startPhoneSessionAfterHandOver(std::string named, std::optional<LiveAlbumOptions> cloud);
    // The local time now as "dd-MM-yyyy HH'h'mm" (05-03-2025 14h07).
    static std::string timestampName();

Q_SIGNALS:
    void cameraChanged();
    void remoteUseChanged();
    void showTetherChanged();
    void sessionTabChanged();
    void tetherSheetOpenChanged();
    void cameraRemoteChanged();
    void sessionWizardChanged();
    void wizardStepRequestChanged();
    void sessionReadyChanged();
    // The panel or the wizard made a project the active one.
    void activeSessionSet();
    // A shot for the library: one the camera brought outside a test series, or a kept test shot.
    void shotArrived(const std::filesystem::path& file);

private:
    TrialShots* trialShots() { return &m_trial; }
    bool cameraSessionOpen() const;
    bool usingTrialShots() const { return m_remoteUse == RemoteUse::Trial; }
    // Whether the camera serves a session: the active project is shown in the panel or the grid.
    bool inReceivingSession() const;
    void endCameraUse();
    // Runs `work` on the loop after `delay`, unless this part has gone by then.
    void later(std::chrono::milliseconds delay, std::function<void()> work);
    void setActiveSession(std::optional<Uuid> id);

    Parts m_parts;
    MainLoop& m_loop;
    const HandOvers m_handOvers;

    TrialShots m_trial;
    RemoteUse m_remoteUse = RemoteUse::Control;
    std::optional<bool> m_savedAutoImport;  // the camera's own choice while test shots force it on
    std::function<void()> m_trialOnCreate;
    std::unique_ptr<CameraController> m_camera;

    bool m_showTether = false;
    SessionTab m_sessionTab = SessionTab::Camera;
    bool m_tetherSheetOpen = false;
    bool m_cameraRemote = false;
    bool m_reopenPanelAfterRemote = false;

    bool m_sessionWizard = false;
    std::optional<int> m_wizardStepRequest;
    std::string m_wizardName;
    std::optional<Uuid> m_sessionReady;
};

}  // namespace velmora
