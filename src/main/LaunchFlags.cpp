/*
 * Turns launch flags into actions on the library, in two stages. The set-up flags act at once and
 * on any catalog; the self-test flags are looked at next and go ahead only on a test catalog. Most
 * self-tests are put on timers that share one context, and each timer's function holds a shared
 * pointer to it, so the context outlives the call that made it.
 */
#include "LaunchFlags.h"

#include "LibrarySelfTests.h"
#include "ModeArguments.h"
#include "library/BrowsingState.h"
#include "library/EditModule.h"
#include "library/EditToolState.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/Projects.h"
#include "library/SelectionState.h"

#include <QUrl>

#include <memory>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// Takes the first project in the order of sessions() that has photos, so "newest" rests on that
// order. When no project has photos, nothing is opened.
void openNewestProjectWithPhotos(Library& library) {
    for (const Album& project : library.browsing()->sessions())
        if (!library.browsing()->photos(LibrarySource::album(project.id)).empty()) {
            library.navigation()->openProject(project.id);
            return;
        }
}

// Without the flag, or with a name that editModule() does not know, the current tab stays.
void chooseTab(Library& library, const SelfTestContext& context) {
    const auto tab = context.value("--tab");
    if (!tab) return;
    if (const auto module = editModule(tab->toStdString())) library.editTools()->setEditTab(*module);
}

// The flags are independent and may be combined, but a test that ends the process cuts off later
// ones: with "--test-cmd-a" (4 s) and "--test-mask" (6 s), the mask test does not get its turn. A
// new flag must also go into selfTestFlags(), or it does nothing when given alone.
void scheduleSelfTests(const std::shared_ptr<SelfTestContext>& context) {
    Library& library = context->library;
    // This reference is for use during this call only. The timers capture `context` itself,
    // because they run after the function has returned.
    const SelfTestContext& c = *context;
    if (c.has("--test-remove-next")) after(3s, [context] { runRemovalTest(*context); });
    // The folder is copied into the timer's function, as the local optional is gone when it runs.
    if (const auto folder = c.value("--test-export-jobs"))
        after(3s, [context, folder = *folder] { runExportJobsTest(*context, folder); });
    if (c.has("--test-sync")) after(3s, [context] { runSyncTest(*context); });
    if (c.has("--test-zoom")) startZoomTest(context);
    if (c.has("--test-zoom-full")) startZoomFullTest(context);
    if (c.has("--edit-after")) startEditReadyTiming(context);
    if (c.has("--test-retouch")) after(5s, [context] { runRetouchSetUp(*context); });
    if (c.has("--test-mask")) after(6s, [context] { runMaskSetUp(*context); });
    if (c.has("--trace-selection")) startSelectionTrace(context);
    if (const auto clicks = c.value("--test-clicks")) scheduleClicks(context, *clicks);
    if (c.has("--export-jobs-sheet")) after(2s, [context] { context->library.exports()->setShowExportJobs(true); });
    if (c.has("--test-browse")) after(5s, [context] { startBrowseTiming(context); });
    // A value that is not an integer schedules nothing. The Portrait tab is set before the person.
    if (const auto person = c.value("--beauty-person"))
        if (const auto index = parseInteger(person->toStdString()))
            after(6s, [context, face = int(*index)] {
                context->library.editTools()->setEditTab(EditModule::Portrait);
                context->library.editTools()->setBeautyPerson(face);
            });
    if (c.has("--select-all")) after(2s, [context] { context->library.selectionState()->selectAll(); });
    if (c.has("--sync-sheet"))
        after(2s,
              [context] { context->library.windowRequests()->setCopySheet(MainWindowRequests::CopySheetMode::Sync); });
    if (c.has("--test-cmd-cv")) after(4s, [context] { runCopyPasteTest(*context); });
    if (c.has("--test-cmd-a")) after(4s, [context] { runSelectAllTest(*context); });
    // Unlike most of the tests above, the import starts at once, without a timer.
    if (c.has("--import")) {
        QList<QUrl> urls;
        for (const QString& path : pathsAfter(c.arguments, "--import")) urls.append(QUrl::fromLocalFile(path));
        library.importer()->importFiles(urls, std::nullopt);
    }
    if (c.has("--edit-photos")) {
        std::vector<std::filesystem::path> files;
        for (const QString& path : pathsAfter(c.arguments, "--edit-photos")) files.emplace_back(path.toStdString());
        library.projects()->newProject(files, "UI test");
        // The context is captured rather than the local `library` reference, so the library is
        // fetched again when the timer fires. "--tab" is applied once more here, after the editor
        // has been entered.
        after(1500ms, [context] {
            Library& library = context->library;
            library.navigation()->setScreen(Screens::Screen::Project);
            library.navigation()->enterEdit();
            chooseTab(library, *context);
        });
    }
}

}  // namespace

// Only the first occurrence of the flag counts, and an absent flag gives an empty list. For "app
// --import a.jpg b.jpg --tab x" and "--import" the result is a.jpg and b.jpg.
QStringList pathsAfter(const QStringList& arguments, const QString& flag) {
    QStringList paths;
    const qsizetype at = arguments.indexOf(flag);
    if (at < 0) return paths;
    for (qsizetype i = at + 1; i < arguments.size() && !arguments[i].startsWith(QLatin1String("--")); ++i)
        paths.append(arguments[i]);
    return paths;
}

// This list is the gate in runLaunchFlags: a command line with none of these flags neither
// schedules a test nor needs a test catalog.
const QStringList& selfTestFlags() {
    static const QStringList flags{"--test-remove-next", "--test-export-jobs", "--test-sync",         "--test-zoom",
                                   "--test-zoom-full",   "--edit-after",       "--test-retouch",      "--test-mask",
                                   "--trace-selection",  "--test-clicks",      "--export-jobs-sheet", "--test-browse",
                                   "--beauty-person",    "--select-all",       "--sync-sheet",        "--test-cmd-cv",
                                   "--test-cmd-a",       "--import",           "--edit-photos"};
    return flags;
}

void runLaunchFlags(const LaunchFlagsOptions& options) {
    auto context =
        std::make_shared<SelfTestContext>(SelfTestContext{options.library, options.window, options.arguments});
    Library& library = options.library;
    // "--edit" implies "--project": a project is opened first, then the editor is entered on it.
    if (context->has("--project") || context->has("--edit")) openNewestProjectWithPhotos(library);
    if (context->has("--edit")) {
        library.navigation()->setScreen(Screens::Screen::Project);
        library.navigation()->enterEdit();
    }
    chooseTab(library, *context);

    // Arguments are compared whole, so a flag and its value must be separate arguments.
    const bool asked = std::any_of(selfTestFlags().begin(), selfTestFlags().end(),
                                   [&](const QString& flag) { return options.arguments.contains(flag); });
    if (!asked) return;
    // They edit, export and remove photos for real: never on the user's own catalog.
    if (!options.testCatalog) {
        printResult("FAIL cần VELMORA_CATALOG");
        return;
    }
    scheduleSelfTests(context);
}

}  // namespace velmora
