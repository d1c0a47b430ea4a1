/*
 * Runs the photographer's delivery as one chain of coroutines, from login and import to the last
 * pictures, and turns the count of failed checks into the exit code. The groups of steps share one
 * Run and go strictly one after another, so each can rely on what the earlier ones left there.
 * Without a login or a session the process ends at once, while a failed check is counted and the
 * run goes on to its summary line.
 */
#include "DeliveryTestMode.h"

#include "DeliveryScenario.h"
#include "HeadlessExit.h"
#include "ModeDispatch.h"
#include "ProjectScenario.h"
#include "ScenarioRequests.h"
#include "delivery/LiveShare.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Projects.h"
#include "service/Studio.h"

#include <QCoreApplication>
#include <QList>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace velmora {
namespace deliverytest {

std::vector<std::string> photoNames(const Library& library, const Uuid& session) {
    std::vector<std::string> names;
    for (const PhotoRef& photo : projecttest::photosOf(library, session)) names.push_back(photo->name());
    return names;
}

namespace {

namespace fs = std::filesystem;
using scenario::printLine;

// The dev login, the session project with the input's photos, and with "--pro" the studio's name
// and logo. Ends the process when there is no account or no session to work with.
QCoro::Task<> setUp(Run& run) {
    auto login = scenario::delivery::devLogin(B{"Delivery test"});
    const auto reply = co_await login;
    // An absent reply and a reply without a login both end the run here, so the token below is
    // read from a value that is present.
    if (!reply || !*reply) {
        printLine("FAIL dev login");
        exitProcess(1);
    }
    LiveShare& engine = LiveShare::shared();
    engine.setTokenOverride((*reply)->token);
    // The studio acts for the same account as the upload engine.
    Studio::shared().setTokenSource([&engine] { return engine.token(); });

    run.runFolder = scenario::makeRunFolder("velmora-delivery-");
    run.library = std::make_unique<Library>();
    Library& library = *run.library;
    // Only the root folder changes; the other import settings stay as they were. The new root lies
    // inside the run folder, which runScenario removes at the end.
    ImportSettings settings = library.importer()->importSettings();
    settings.rootFolder = (run.runFolder / "Phien").string();
    library.importer()->setImportSettings(settings);

    library.projects()->newShootingSession(kSessionTitle);
    // The new session is picked up as the library's active one, so this read has to follow its
    // creation directly.
    const std::optional<Uuid> session = library.activeSessionID();
    if (!session) {
        printLine("FAIL không tạo được phiên");
        exitProcess(1);
    }
    run.session = *session;
    library.navigation()->openProject(run.session);

    run.photos = scenario::jpegPhotos(run.input);
    QList<QUrl> urls;
    for (const fs::path& photo : run.photos)
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(photo.string())));
    library.importer()->importFiles(urls, true);
    // The steps after setUp work on the session's photos, so the import must be done before it
    // returns.
    auto imported = projecttest::importsDone(library);
    co_await imported;

    if (run.pro) {
        Studio& studio = Studio::shared();
        auto save = studio.save(kStudioName, std::nullopt);
        co_await save;
        if (!run.photos.empty()) {
            auto logo = studio.upload(run.photos.front());
            co_await logo;
        }
        const auto& info = studio.info();
        // A missing info fails the check before it is dereferenced, and an unset brand counts as
        // false.
        run.checks.check(info && info->name == kStudioName && info->logo && info->brand.value_or(false),
                         "studio: tên + logo (Pro) " + studio.error().value_or(""));
    }
}

QCoro::Task<> runScenario(std::shared_ptr<Run> run) {
    auto prepared = setUp(*run);
    co_await prepared;
    auto live = liveSteps(*run);
    co_await live;
    auto guest = guestSteps(*run);
    co_await guest;
    auto albums = albumSteps(*run);
    co_await albums;
    auto exports = exportSteps(*run);
    co_await exports;
    cardSteps(*run);
    auto pictures = pictureSteps(*run);
    co_await pictures;

    scenario::removeRunFolder(run->runFolder);
    LiveShare::shared().flush();
    const int failures = run->checks.failures();
    printLine(failures == 0 ? std::string("ALL PASS") : std::to_string(failures) + " FAILED");
    exitProcess(failures == 0 ? 0 : 1);
}

}  // namespace
}  // namespace deliverytest

int runDeliveryTest(const std::vector<std::string>& arguments) {
    auto run = std::make_shared<deliverytest::Run>();
    run->input = arguments.at(0);
    run->output = arguments.at(1);
    const QStringList all = QCoreApplication::arguments();  // "--pro" may stand before the flag too
    run->pro = all.contains(QStringLiteral("--pro"));
    // The coroutine holds the shared Run in its own frame, so the references it gives to the steps
    // stay valid after this function returns. A QCoro task also runs on when its handle is
    // dropped.
    [[maybe_unused]] auto task = deliverytest::runScenario(std::move(run));
    return kStillRunning;
}

}  // namespace velmora
