// Steps 1 to 5 of the project scenario: a folder becomes a project and reopens it, chosen photos
// become a project with and without a project that takes the camera's photos, a shooting session.

#include "ProjectScenario.h"
#include "library/BrowsingState.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Projects.h"
#include "library/Questions.h"

#include <chrono>
#include <system_error>

namespace velmora::projecttest {
namespace {

namespace fs = std::filesystem;

// The client's project; one constant both makes it and checks its name.
constexpr const char* kClientProject = "Cưới Lan & Minh";
constexpr const char* kSecondProject = "Album thử";
constexpr const char* kShootingSession = "Phiên chụp 25-10-2026 15h20";
// The limit for each wait on an import, not for the whole scenario.
constexpr auto kImportLimit = std::chrono::minutes(2);

// Makes two spellings of a folder comparable: "/a/b/" and "/a/./b" become "/a/b" and "/a/b".
// Without the trailing slash, filename() gives the folder's name rather than an empty one; the
// root keeps its slash. Symbolic links are not resolved.
std::string standardized(const fs::path& folder) {
    std::string path = fs::absolute(folder).lexically_normal().string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Lets the check messages be built even when no project is current.
std::string nameOf(const Album* project) { return project ? project->name : "-"; }

}  // namespace

std::vector<PhotoRef> photosOf(const Library& library, const Uuid& project) {
    return library.browsing()->photos(LibrarySource::album(project));
}

// Checks every 50 ms whether the import has settled, answering questions on the way because nobody
// is there to do so. The library must outlive the task, which holds it by reference.
QCoro::Task<> importsDone(Library& library) {
    auto settled = scenario::waitUntil(
        [&library] {
            // Every alert gets yes, whatever it asks.
            if (library.questions()->alert()) library.questions()->answerAlert(true);  // "Nhập RAW"
            // The alert is looked up again because answering one may bring up another; the wait
            // ends only when no import runs and no question is open.
            return !library.importer()->importRunning() && !library.questions()->alert();
        },
        kImportLimit, std::chrono::milliseconds(50));
    co_await settled;
}

// The steps must run in this order, as each builds on what earlier ones left in the run: the
// folder's project, the active session and the first two photos. A failed check is recorded and
// the later steps still run.
QCoro::Task<> firstSteps(Run& run) {
    Library& library = *run.library;
    Projects& projects = *library.projects();
    const BrowsingState& browsing = *library.browsing();

    projects.newProject(run.chosen);
    auto imported = importsDone(library);
    co_await imported;
    {
        // The current project is looked up afresh after each import, since the import may have
        // changed it; the block keeps the pointer from being used later.
        const Album* project = browsing.currentProject();
        const std::size_t count = project ? photosOf(library, project->id).size() : 0;
        const std::string* folder = project ? project->kind.sessionPath() : nullptr;
        const std::string chosen = standardized(run.chosen);
        // The project's folder must be the chosen one itself, which is how the check tells that
        // the photos stayed in place.
        const bool passed = project && project->name == fs::path(chosen).filename().string() && folder &&
                            standardized(*folder) == chosen && count > 0;
        // Kept even when the check fails, so the next step can still compare against it.
        if (project) run.folderProject = project->id;
        run.checks.check(passed, "Chọn thư mục → dự án “" + nameOf(project) + "”, " + std::to_string(count) +
                                     " ảnh, ảnh để nguyên chỗ");
    }

    // Remembered before any other project is made; the client project must leave it unchanged.
    run.activeSession = library.activeSessionID();
    projects.newProject(run.chosen);
    auto reopened = importsDone(library);
    co_await reopened;
    {
        // Opening a project leaves the project that receives the camera's photos as it was, so the
        // project reopened is compared with the one the folder made.
        const Album* project = browsing.currentProject();
        const std::optional<Uuid> current = project ? std::optional<Uuid>(project->id) : std::nullopt;
        // The first test matters because two empty ids would compare equal. A count of 1 means
        // that reopening added no project, and it relies on the library having had no others
        // before the first step.
        run.checks.check(current && current == run.folderProject && browsing.sessions().size() == 1,
                         "Chọn lại cùng thư mục → mở dự án cũ, không tạo trùng");
    }

    // A folder with a single photo leaves fewer than two here, while both following steps expect
    // exactly two.
    for (const PhotoRef& photo : library.items()) {
        if (run.firstTwo.size() == 2) break;
        run.firstTwo.push_back(photo->url);
    }
    projects.newProject(run.firstTwo, kClientProject);
    auto clientImport = importsDone(library);
    co_await clientImport;
    {
        const Album* project = browsing.currentProject();
        if (project) run.clientProject = project->id;
        const std::size_t count = project ? photosOf(library, project->id).size() : 0;
        const bool passed =
            project && project->name == kClientProject && count == 2 && library.activeSessionID() == run.activeSession;
        run.checks.check(passed, "Chọn ảnh → dự án “" + nameOf(project) + "”, " + std::to_string(count) +
                                     " ảnh, máy ảnh vẫn gửi về dự án cũ");
    }

    // With no project receiving the camera's photos, the next project must be created without
    // becoming the receiver itself; the check below tests that none is set.
    library.setActiveSessionID(std::nullopt);
    // Counted just before the call, so that only this step's projects show in the difference.
    const std::size_t before = browsing.sessions().size();
    projects.newProject(run.firstTwo, kSecondProject);
    auto secondImport = importsDone(library);
    co_await secondImport;
    {
        const Album* project = browsing.currentProject();
        const std::size_t count = project ? photosOf(library, project->id).size() : 0;
        // Signed, so a project that vanished shows as -1 instead of a huge number.
        const long long added = (long long)browsing.sessions().size() - (long long)before;
        const bool passed =
            project && project->name == kSecondProject && added == 1 && count == 2 && !library.activeSessionID();
        run.checks.check(passed, "Chọn ảnh khi không dự án nào nhận ảnh → 1 dự án mới, " + std::to_string(count) +
                                     " ảnh, " + std::to_string(added) + " dự án thêm");
    }

    // Nothing is awaited here: the session must be current, active and have its folder on disk as
    // soon as the call returns.
    projects.newShootingSession(kShootingSession);
    {
        const Album* project = browsing.currentProject();
        const std::string* folder = project ? project->kind.sessionPath() : nullptr;
        // With an error code, a failed lookup counts as a missing folder and fails the check
        // instead of throwing.
        std::error_code ignored;
        const bool passed = project && project->name == kShootingSession && library.activeSessionID() == project->id &&
                            fs::exists((folder ? *folder : std::string()) + "/Goc", ignored);
        run.checks.check(passed, "Phiên chụp ảnh → “" + nameOf(project) + "”, nhận ảnh chụp có dây");
    }
}

}  // namespace velmora::projecttest
