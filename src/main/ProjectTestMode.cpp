#include "ProjectTestMode.h"

#include "ModeDispatch.h"
#include "ProjectScenario.h"
#include "delivery/ExportQueue.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"

#include <QSettings>
#include <QString>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr auto kExportsEndLimit = std::chrono::seconds(60);

// The file of a settings suite, as UserDefaults keeps it.
fs::path suiteFile(const std::string& suite) {
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Velmora"),
                             QString::fromStdString(suite));
    return settings.fileName().toStdString();
}

QCoro::Task<> runScenario(std::shared_ptr<projecttest::Run> run, std::string suite) {
    run->library = std::make_unique<Library>();
    Library& library = *run->library;
    Importer& importer = *library.importer();
    const std::string savedRoot = importer.importSettings().rootFolder;
    ImportSettings settings = importer.importSettings();
    settings.rootFolder = (run->runFolder / "root").string();
    importer.setImportSettings(settings);
    // The update runs render a photo before they are stopped: its file goes to the run, not beside
    // the user's photos.
    ExportSettings exports = library.exports()->exportSettings();
    exports.folderPath = (run->runFolder / "export").string();
    library.exports()->setExportSettings(exports);

    auto first = projecttest::firstSteps(*run);
    co_await first;
    auto uploads = projecttest::uploadSteps(*run);
    co_await uploads;
    auto pairing = projecttest::pairingSteps(*run);
    co_await pairing;

    // A stopped update run skips its waiting photos but lets those in flight finish: their files
    // land in the run folder, so it goes only once they have.
    ExportQueue& queue = library.exports()->queue();
    auto exportsEnded =
        scenario::waitUntil([&queue] { return queue.going() == 0; }, kExportsEndLimit, std::chrono::milliseconds(20));
    if (!co_await exportsEnded)
        run->checks.fail("FAIL Bản xuất dở vẫn chạy sau " + std::to_string(kExportsEndLimit.count()) + " giây");

    settings = importer.importSettings();
    settings.rootFolder = savedRoot;
    importer.setImportSettings(settings);
    Library::defaults().sync();
    // Its last catalog save and its workers end with it: none of them writes into the run folder
    // while it is removed.
    run->library.reset();
    scenario::removeRunFolder(run->runFolder);
    std::error_code ignored;
    const fs::path suitePath = suiteFile(suite);
    fs::remove(suitePath, ignored);
    fs::remove(suitePath.string() + ".lock", ignored);
    scenario::finish(run->checks);
}

}  // namespace

int runProjectTest(const std::vector<std::string>& arguments) {
    auto run = std::make_shared<projecttest::Run>();
    run->runFolder = scenario::makeRunFolder("velmora-project-test-");
    run->chosen = arguments.at(0);
    // The library reads its catalog and its settings from the run: the user's own stay untouched,
    // also when the run is killed before it puts the import root back.
    const std::string suite = run->runFolder.filename().string();
    setenv("VELMORA_CATALOG", (run->runFolder / "catalog.json").c_str(), 1);
    setenv("VELMORA_DEFAULTS", suite.c_str(), 1);
    [[maybe_unused]] auto task = runScenario(std::move(run), suite);
    return kStillRunning;
}

}  // namespace velmora
