#include "GoogleDriveTestMode.h"

#include "HeadlessExit.h"
#include "ModeDispatch.h"
#include "ProjectScenario.h"
#include "Scenario.h"
#include "delivery/GoogleDrive.h"
#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Projects.h"
#include "library/Uploads.h"
#include "render/EditRenderer.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using scenario::Checks;

// The stand-in's token endpoint knows this refresh token (the test registers it).
constexpr const char* kFixtureRefreshToken = "velmora-gdrive-test-refresh";
constexpr const char* kFixtureEmail = "gdrive-test@example.test";
constexpr const char* kProjectName = "Test Google Drive";
// The project's uploads must all land in this one folder, so a second folder made for the same
// project fails a check.
constexpr const char* kFolderID = "album-1";
constexpr auto kExportWait = 120s;
constexpr auto kRetryWait = 60s;

// A variable that is set but empty still gives a value; only an unset one gives none.
std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Shared with the coroutine, which keeps the library and the checks alive across its suspensions.
struct DriveRun {
    fs::path scratch;
    fs::path folder;
    std::unique_ptr<Library> library;
    Checks checks;
};

std::vector<PhotoRef> projectPhotos(const Library& library, const Uuid& project) {
    return projecttest::photosOf(library, project);
}

std::string folderID(const GoogleDrive& drive, const Uuid& project) {
    const auto album = drive.album(project);
    return album ? album->id : "-";
}

// Does not report whether the condition was met or the limit ran out, so callers must check the
// state themselves afterwards.
QCoro::Task<> waitFor(std::function<bool()> condition, std::chrono::milliseconds limit) {
    auto wait = scenario::waitUntil(std::move(condition), limit);
    co_await wait;
}

QCoro::Task<> runScenario(std::shared_ptr<DriveRun> run) {
    run->library = std::make_unique<Library>();
    Library& library = *run->library;
    GoogleDrive& drive = GoogleDrive::shared();
    library.uploads()->setGoogleDrive(&drive);
    Checks& checks = run->checks;

    // The import root and the export folder both go under the scratch folder, which is removed at
    // the end.
    ImportSettings imports = library.importer()->importSettings();
    imports.rootFolder = (run->scratch / "root").string();
    library.importer()->setImportSettings(imports);
    ExportSettings exports = library.exports()->exportSettings();
    exports.folderPath = (run->scratch / "export").string();
    library.exports()->setExportSettings(exports);
    exports.longEdge = 600;
    library.exports()->setExportSettings(exports);

    // The old account and history go before the fixture account comes in, because the last check
    // compares the history's total with this run's uploads.
    drive.disconnectAccount();
    drive.clearHistory();
    drive.install(GoogleDrive::Tokens{kFixtureRefreshToken, std::nullopt, std::nullopt, kFixtureEmail, std::nullopt});

    std::vector<fs::path> files;
    for (const std::string& path : driveTestPhotos(run->folder.string(), 3)) files.emplace_back(path);
    // The folder may hold fewer than three photos, so the checks below count with n and not with a
    // fixed 3.
    const int n = int(files.size());
    library.projects()->newProject(files, kProjectName);
    auto imported = projecttest::importsDone(library);
    co_await imported;
    const Album* project = library.browsing()->currentProject();
    if (!project) {
        scenario::printLine("FAIL không tạo được dự án");
        exitProcess(1);
    }
    // The id is copied, so no later step needs the album pointer after a suspension.
    const Uuid id = project->id;

    library.exports()->exportPhotos(projectPhotos(library, id), {});
    // An empty job list alone could be seen before the export has begun, so the wait also asks for
    // a history record.
    auto exported =
        waitFor([&] { return !library.exports()->exportHistory().empty() && library.exports()->exportJobs().empty(); },
                kExportWait);
    co_await exported;
    // Nothing signals an upload that does not happen, so a wrongly started one gets a second to
    // show itself.
    auto settle = scenario::sleep(1s);
    co_await settle;
    checks.check(drive.queue().empty() && drive.uploaded() == 0, "Xuất không bật upload → không tải lên");

    library.exports()->exportPhotos(projectPhotos(library, id), {.upload = true});
    auto uploaded = waitFor([&] { return drive.uploaded() >= n && drive.queue().empty(); }, kExportWait);
    co_await uploaded;
    {
        const auto album = drive.album(id);
        checks.check(drive.queue().empty() && !drive.lastError() && album && album->id == kFolderID,
                     "Xuất & upload Drive → thư mục “" + (album ? album->title : "-") + "” (" + folderID(drive, id) +
                         "), lỗi: " + drive.lastError().value_or("không"));
    }

    // From here on an export asks for no upload itself; the project's own setting has to start it.
    library.exports()->setGoogleDriveAuto(true, id);
    library.exports()->exportPhotos(projectPhotos(library, id), {.silent = true});
    // The wait accepts more than enough but the check wants the exact number: with 3 photos, 6
    // passes and a seventh upload would fail.
    auto automatic = waitFor([&] { return drive.uploaded() >= 2 * n; }, kExportWait);
    co_await automatic;
    checks.check(drive.uploaded() == 2 * n && folderID(drive, id) == kFolderID,
                 "Dự án bật tự tải Drive → ảnh chụp có dây tự lên, cùng thư mục (đã tải " +
                     std::to_string(drive.uploaded()) + ")");

    if (const auto flag = environment("VELMORA_GDRIVE_DISABLED_FLAG")) {
        std::ofstream{*flag};
        library.exports()->exportPhotos(projectPhotos(library, id), {.upload = true});
        auto paused = waitFor([&] { return drive.paused(); }, kExportWait);
        co_await paused;
        const std::string error = drive.lastError().value_or("");
        // The pause must lose nothing, so all n photos have to be still in the queue with no
        // upload running.
        checks.check(drive.paused() && int(drive.queue().size()) == n && !drive.running() &&
                         error.find("chưa được bật") != std::string::npos,
                     "API tắt → dừng, giữ " + std::to_string(drive.queue().size()) +
                         " ảnh, báo: " + drive.lastError().value_or("-"));
        // The flag has to be gone before the retry, or the uploads would meet the switched-off API
        // again.
        std::error_code ignored;
        fs::remove(*flag, ignored);
        drive.retry();

        auto back = waitFor([&] { return drive.uploaded() >= 3 * n; }, kRetryWait);
        co_await back;
        checks.check(drive.queue().empty() && drive.uploaded() == 3 * n && !drive.lastError() && !drive.paused(),
                     "Bật API → Thử lại → tải xong (đã tải " + std::to_string(drive.uploaded()) + ")");
    }

    {
        const auto& history = drive.history();
        // Sums the photos over all upload records. With 3 photos the total is 6, or 9 when the
        // part with the API switched off ran as well.
        const long long total = std::accumulate(history.begin(), history.end(), 0LL,
                                                [](long long sum, const auto& record) { return sum + record.count; });
        const std::string link = history.empty() ? "-" : history.front().albumURL.value_or("-");
        checks.check(total == drive.uploaded() && !history.empty() && link.find(kFolderID) != std::string::npos &&
                         drive.historyAlbums().size() == 1,
                     "Lịch sử: " + std::to_string(history.size()) + " lần tải, " + std::to_string(total) +
                         " ảnh, 1 album có link (" + link + ")");
    }

    drive.clearHistory();
    drive.disconnectAccount();
    // Comes before finish, which gives the result of the checks.
    scenario::removeRunFolder(run->scratch);
    scenario::finish(checks);
}

}  // namespace

std::vector<std::string> driveTestPhotos(const std::string& folder, std::size_t limit) {
    std::vector<std::string> photos;
    std::error_code error;
    // The error code overloads do not throw: a folder that cannot be opened gives an empty list,
    // and an error on the way ends the loop with the photos found so far.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string extension = it->path().extension().string();
        if (extension.empty()) continue;
        // Drops the dot and the case, so "A.JPG" is looked up as "jpg".
        extension.erase(0, 1);
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (EditRenderer::imageExtensions().contains(extension)) photos.push_back(it->path().string());
    }
    // Directory order is unspecified, so sorting has to come before the cut for the same photos to
    // be chosen each time.
    std::stable_sort(photos.begin(), photos.end());
    if (photos.size() > limit) photos.resize(limit);
    return photos;
}

int runGoogleDriveTest(const std::vector<std::string>& arguments) {
    auto run = std::make_shared<DriveRun>();
    run->scratch = scenario::makeRunFolder("velmora-gdrive-");
    run->folder = arguments.at(0);
    [[maybe_unused]] auto task = runScenario(std::move(run));
    return kStillRunning;
}

}  // namespace velmora
