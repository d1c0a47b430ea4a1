// The delivery scenario's live album: switched on for the session, filled by the upload engine,
// and an edit of a photo already online replacing it on the album under a higher version.

#include "DeliveryScenario.h"
#include "HeadlessExit.h"
#include "ProjectScenario.h"
#include "ScenarioRequests.h"
#include "delivery/LiveShare.h"
#include "edit/Preset.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/SelectionState.h"
#include "library/Uploads.h"

#include <chrono>

namespace velmora::deliverytest {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kLiveUploadLimit = 60s;
constexpr auto kReuploadLimit = 90s;
constexpr auto kLivePoll = 200ms;
constexpr auto kEditFeedPoll = 500ms;

std::int64_t sentTo(const std::string& gallery) {
    const auto& sent = LiveShare::shared().sent();
    const auto found = sent.find(gallery);
    return found == sent.end() ? -1 : found->second;
}

// The version the feed shows for the photo of that name; 0 when the feed or the photo is missing.
std::int64_t versionOf(const std::optional<LV>& feed, const std::string& name) {
    if (!feed) return 0;
    for (const LP& photo : feed->photos)
        if (photo.n == name) return photo.s;
    return 0;
}

QCoro::Task<std::optional<LV>> readEditFeed(std::string code, int round) {
    auto request = scenario::delivery::editFeed(code, round);
    auto reply = co_await request;
    if (!reply || !*reply) co_return std::nullopt;
    co_return std::move(**reply);
}

}  // namespace

QCoro::Task<> liveSteps(Run& run) {
    Library& library = *run.library;
    LiveShare& engine = LiveShare::shared();

    LiveAlbumRequest request;
    request.full = run.pro;
    request.days = 30;
    const Uuid session = run.session;
    auto creation = library.uploads()->createLive(session, request);
    co_await creation;
    const Album* album = library.album(session);
    if (!album || !album->live) {
        scenario::printLine("FAIL không bật được giao ảnh live: " + library.navigation()->lastMessage().value_or(""));
        exitProcess(1);
    }
    run.live = *album->live;
    // A live session sends its edited photos again on its own once they are left.
    library.uploads()->setAutoRefreshUploads(true, session);
    if (run.pro) run.checks.check(run.live.full.value_or(false), "phiên kèm full size");

    const std::int64_t count = std::int64_t(run.photos.size());
    run.uploadStart = Clock::now();
    auto uploaded = scenario::waitUntil([&engine] { return engine.queue().empty(); },
                                        scenario::waitLimit(kLiveUploadLimit), kLivePoll);
    co_await uploaded;
    run.checks.check(engine.queue().empty() && sentTo(run.live.id) == count, std::to_string(count) + " ảnh lên Nimbra");
    run.guestCode = scenario::lastLinkPart(run.live.guestLink);

    ExportSettings exports = library.exports()->exportSettings();
    exports.folderPath = (run.runFolder / "Xuat-live").string();
    library.exports()->setExportSettings(exports);

    const std::vector<PhotoRef> photos = projecttest::photosOf(library, session);
    if (photos.size() < 2) {
        run.checks.check(false, "chỉnh ảnh đã lên live → cần ít nhất 2 ảnh");
        co_return;
    }
    const PhotoRef first = photos[0], second = photos[1];
    auto before = readEditFeed(run.guestCode, 1);
    const std::optional<LV> firstFeed = co_await before;
    const std::int64_t versionBefore = versionOf(firstFeed, first->name());

    // Moving off an uploaded photo whose edit changed re-exports it and sends the new file.
    const int confirmedBefore = engine.confirmedThisRun();
    library.selectionState()->setCurrentID(first->id);
    library.setSettings(Preset::builtIns().at(1).settings, first, false);  // "Tự nhiên"
    library.selectionState()->setCurrentID(second->id);

    // The re-export may start late on a busy machine, so the feed itself is read until it shows
    // the new version. A replacement the service confirmed while nothing is left to send settles
    // it too: a version that did not rise by then never will.
    const auto editStart = Clock::now();
    const auto reuploadLimit = scenario::waitLimit(kReuploadLimit);
    std::optional<LV> feed;
    std::int64_t versionAfter = 0;
    for (;;) {
        const bool settled = engine.confirmedThisRun() > confirmedBefore && engine.queue().empty() &&
                             library.exports()->exportJobs().empty();
        auto after = readEditFeed(run.guestCode, 2);
        feed = co_await after;
        versionAfter = versionOf(feed, first->name());
        if (versionAfter > versionBefore || settled || Clock::now() - editStart >= reuploadLimit) break;
        auto pause = scenario::sleep(kEditFeedPoll);
        co_await pause;
    }

    const std::size_t listed = feed ? feed->photos.size() : 0;
    run.checks.check(
        feed && std::int64_t(listed) == count && versionBefore < versionAfter && sentTo(run.live.id) == count,
        "chỉnh ảnh đã lên live → thay bằng bản đã chỉnh (" + std::to_string(listed) + " ảnh, phiên bản " +
            std::to_string(versionBefore) + " → " + std::to_string(versionAfter) + ")");
}

}  // namespace velmora::deliverytest
