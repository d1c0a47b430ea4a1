#pragma once

#include "library/TrialShots.h"
#include "util/CacheBudget.h"
#include "util/Date.h"
#include "util/FileOps.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace velmora {

class ClientSelection;
class LiveShare;
class MainLoop;
class UserDefaults;

// How a library times its work and what it works through; tests replace the clock, the loop,
// the file operations and the stores.
struct LibraryOptions {
    std::chrono::milliseconds saveDelay{1000};           // debounce of scheduleSave
    std::chrono::milliseconds uploadRecheckDelay{2000};  // after each successful load
    std::chrono::milliseconds brushPreviewLinger{800};   // after the last brush-size change
    std::chrono::milliseconds remoteHandOver{450};       // session sheet <-> camera remote
    // Times the delays above and the hand-overs below; none: the Qt event loop. Tests pass a
    // loop whose clock they move, which must outlive the library.
    MainLoop* loop = nullptr;
    std::function<Date()> clock = [] { return Date::now(); };  // undo grouping; tests step their own
    // Called at the named points of trash, purge and import ("trash.saved", ...), from
    // whichever thread reaches them; tests end a child process there.
    std::function<void(std::string_view step)> stepHook;
    files::FileOps* fileOps = &files::FileOps::posix();  // catalog, trash and import writes; outlives the library
    std::filesystem::path trialFolder = TrialShots::defaultFolder();  // where test shots land
    std::chrono::milliseconds trialHandOver{500};   // the remote closes, then the session wizard opens
    std::chrono::milliseconds copiedHandOver{350};  // the copy sheet closes, then the files open
    std::chrono::milliseconds wizardHandOver{450};  // the session wizard closes, then the session starts
    // A catalog file larger than this is read in the background at start-up, projects first
    // (bytes; about 1,000 edited photos, which decode within a frame).
    std::uintmax_t streamCatalogAbove = 4 << 20;
    std::size_t catalogRunPhotos = 5'000;  // photos per run of such a read
    // Between whole writes, saves of a catalog file from this size on append what changed to its
    // journal; the file is written whole again once the journal passes a quarter of its size, or
    // after this long without saves.
    std::uintmax_t journalCatalogAbove = std::uintmax_t(16) << 20;
    std::chrono::milliseconds compactJournalAfterIdle = std::chrono::minutes(3);
    // The settings store of this library's user presets, their tombstones and community
    // downloads; none: defaults(). Tests give two libraries a store each.
    UserDefaults* defaults = nullptr;
    // The upload engine of the cloud albums; none: LiveShare::shared(). Outlives the library.
    LiveShare* liveShare = nullptr;
    // The client albums that take photos off the service; none: ClientSelection::shared().
    ClientSelection* clientSelection = nullptr;
    // After an edit made outside the editor, how long the library waits for more before it
    // rechecks (and perhaps resends) the edited photos.
    std::chrono::milliseconds uploadRefreshWindow{4000};
    // What the decoded photos may hold together; none: a share of the machine's memory.
    std::optional<std::size_t> loadedPhotoBytes;
    // What the caches may hold together; none: a share of the machine's memory.
    std::optional<CacheBudget> cacheBudget;
    // After this long without loads, renders or exports the app lets go of its working memory.
    std::chrono::milliseconds trimWhenIdleAfter = std::chrono::seconds(30);
};

}  // namespace velmora
