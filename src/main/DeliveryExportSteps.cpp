// The delivery scenario's finished photos: an export into the session's album of edited photos,
// a re-export that replaces its photo in place, and an old folder sent twice to one album.

#include "DeliveryScenario.h"
#include "ProjectScenario.h"
#include "ScenarioRequests.h"
#include "delivery/LiveShare.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/Navigation.h"

#include <algorithm>

namespace velmora::deliverytest {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kDeliveredLimit = 120s;
constexpr auto kReexportLimit = 90s;
constexpr auto kFolderLimit = 60s;
constexpr const char* kFolderLimitVariable = "VELMORA_SCENARIO_FOLDER_LIMIT";
constexpr auto kExportPoll = 200ms;
constexpr auto kReexportFeedPoll = 500ms;

// A gallery with no entry yet counts as 0, so a wait on it goes on and a check on it fails.
std::int64_t sentCount(const std::string& gallery) {
    const auto& sent = LiveShare::shared().sent();
    const auto found = sent.find(gallery);
    return found == sent.end() ? 0 : found->second;
}

// Gives the session back its live album record, or takes it away (none).
void setLiveRecord(Library& library, const Uuid& session, std::optional<LiveGallery> live) {
    // Edits a copy of the album list and stores the whole list back. An unknown session leaves the
    // library as it was.
    std::vector<Album> albums = library.albums();
    const auto found =
        std::find_if(albums.begin(), albums.end(), [&](const Album& album) { return album.id == session; });
    if (found == albums.end()) return;
    found->live = std::move(live);
    library.setAlbums(std::move(albums));
}

ExportJob::Flags toNimbra() {
    ExportJob::Flags flags;
    flags.toNimbra = true;
    return flags;
}

// Folds the two layers of a reply into one optional for whichever record type the feed returns,
// and moves the record out of the local reply.
template <class Record>
QCoro::Task<std::optional<Record>> feedReply(scenario::Direct<Record> request) {
    auto reply = co_await request;
    if (!reply || !*reply) co_return std::nullopt;
    co_return std::move(**reply);
}

// The byte count of a photo of the delivered album as a guest downloads it; 0 when that fails.
QCoro::Task<std::int64_t> downloadedSize(std::string code, std::int64_t photo) {
    auto fetch = scenario::delivery::download("/v1/q/" + API::segment(code) + "/dl/" + std::to_string(photo));
    const auto file = co_await fetch;
    co_return file && file->status == 200 ? std::int64_t(file->body.size()) : 0;
}

QCoro::Task<bool> waitQueueEmpty(std::chrono::milliseconds limit) {
    LiveShare& engine = LiveShare::shared();
    auto drained = scenario::waitUntil([&engine] { return engine.queue().empty(); }, limit, kExportPoll);
    co_return co_await drained;
}

// Exports the session's first two photos to the cloud: the session, without its live album,
// gets an album of edited photos. Returns that album's id and code when it came.
QCoro::Task<std::optional<std::pair<std::string, std::string>>> deliveredStep(Run& run) {
    Library& library = *run.library;
    ExportSettings settings = library.exports()->exportSettings();
    settings.folderPath = (run.runFolder / "Xuat").string();
    library.exports()->setExportSettings(settings);
    // Read back after the folder is stored, so the size limit is added to the settings as the
    // exports object now holds them.
    settings = library.exports()->exportSettings();
    settings.longEdge = 1200;
    library.exports()->setExportSettings(settings);

    std::vector<PhotoRef> photos = projecttest::photosOf(library, run.session);
    // Two photos are the number the wait and the checks of this step and of the re-export count
    // on.
    if (photos.size() > 2) photos.resize(2);
    library.exports()->exportPhotos(photos, toNimbra());
    const Uuid session = run.session;
    // An empty queue alone proves nothing, as it is also empty before the export has queued
    // anything; the sent count of 2 rules that out. The album is looked up again on each poll,
    // because the library may replace its list in between.
    auto delivered = scenario::waitUntil(
        [&library, session] {
            const Album* album = library.album(session);
            return album && album->delivery && LiveShare::shared().queue().empty() &&
                   sentCount(album->delivery->id) >= 2;
        },
        scenario::waitLimit(kDeliveredLimit), kExportPoll);
    co_await delivered;

    const Album* album = library.album(session);
    if (!album || !album->delivery) {
        run.checks.check(false, "xuất & tải lên Nimbra: chưa có album ảnh đã chỉnh (" +
                                    library.navigation()->lastMessage().value_or("") + ")");
        co_return std::nullopt;
    }
    // Copied out before the next suspension, so the album pointer is not needed after it.
    const std::string id = album->delivery->id, code = scenario::lastLinkPart(album->delivery->guestLink);
    auto shown = scenario::sleep(scenario::pauseLimit(5s));
    co_await shown;
    auto feed = feedReply(scenario::delivery::albumFeed(code));
    const std::optional<DV> reply = co_await feed;
    // The id must differ from the live album's: the edited photos belong in an album of their own.
    run.checks.check(reply && reply->photos.size() == 2 && reply->title.find("Ảnh đã chỉnh") != std::string::npos &&
                         id != run.live.id,
                     "xuất & tải lên Nimbra → album “" + (reply ? reply->title : std::string("-")) + "” có " +
                         std::to_string(reply ? reply->photos.size() : 0) + " ảnh");
    co_return std::pair{id, code};
}

// Notes the stamps and one file size of the delivered album, exports an edited photo again, and
// waits for a photo with a newer stamp. The id finds the engine's sent count, and the code
// addresses the guest feed and downloads.
QCoro::Task<> reexportStep(Run& run, std::string id, std::string code) {
    Library& library = *run.library;
    auto before = feedReply(scenario::delivery::reexportFeed(code, 1));
    const std::optional<DV2> first = co_await before;
    const std::int64_t last = first && !first->photos.empty() ? first->photos.back().i : 0;
    auto oldDownload = downloadedSize(code, last);
    const std::int64_t oldSize = co_await oldDownload;

    const std::vector<PhotoRef> photos = projecttest::photosOf(library, run.session);
    std::vector<PhotoRef> again;
    if (!photos.empty()) {
        EditSettings settings = photos.front()->settings();
        // The edit makes the new file differ from the old one; the final check takes a changed
        // byte count as its proof.
        settings.basic.exposure += 0.9;
        library.setSettings(settings, photos.front(), false);
        again.push_back(photos.front());
    }
    LiveShare& engine = LiveShare::shared();
    // Taken before the export starts, so that a replacement confirmed at once still counts as new.
    const int confirmedBefore = engine.confirmedThisRun();
    library.exports()->exportPhotos(again, toNimbra());
    // The highest stamp before the re-export. With stamps 7 and 8, a replacement stamped 9 is the
    // only photo that lands in newer.
    std::int64_t newest = 0;
    if (first)
        for (const DP& photo : first->photos) newest = std::max(newest, photo.s);

    // Read until the feed shows a newer photo, or the engine's replacement was confirmed with
    // nothing left to export or send: a late start on a busy machine is waited for.
    const auto start = Clock::now();
    const auto limit = scenario::waitLimit(kReexportLimit);
    std::optional<DV2> second;
    std::vector<DP> newer;
    for (;;) {
        // Read before the feed is requested, so the last reply is asked for after the engine has
        // settled. Tested after the reply, it could end the loop on a feed that predates the
        // replacement.
        const bool settled = engine.confirmedThisRun() > confirmedBefore && engine.queue().empty() &&
                             library.exports()->exportJobs().empty();
        auto after = feedReply(scenario::delivery::reexportFeed(code, 2));
        second = co_await after;
        newer.clear();
        if (second)
            for (const DP& photo : second->photos)
                if (photo.s > newest) newer.push_back(photo);
        if (!newer.empty() || settled || Clock::now() - start >= limit) break;
        auto pause = scenario::sleep(kReexportFeedPoll);
        co_await pause;
    }
    // Stays 0 when no newer photo came or its download failed, and the check below then fails.
    std::int64_t newSize = 0;
    if (!newer.empty()) {
        // Bounded like every other request: a silent service cannot hold the run.
        auto newDownload = downloadedSize(code, newer.front().i);
        newSize = co_await newDownload;
    }
    const std::size_t listed = second ? second->photos.size() : 0;
    // Two listed photos, one of them newer, and a sent count still at 2 together show a
    // replacement and not an addition. The sizes are compared in bytes but printed in whole KB, so
    // 812,345 bytes show as 793 and two different sizes can print alike.
    run.checks.check(
        second && listed == 2 && newer.size() == 1 && sentCount(id) == 2 && newSize > 0 && newSize != oldSize,
        "xuất lại ảnh đã chỉnh → thay ảnh cũ: " + std::to_string(listed) + " ảnh, " + std::to_string(newer.size()) +
            " bản mới (" + std::to_string(oldSize / 1024) + " KB → " + std::to_string(newSize / 1024) + " KB)");
}

// Sends the same files under the same title twice. The second sending must find the first one's
// album again, leaving one folder record and an unchanged sent count.
QCoro::Task<> oldFolderStep(Run& run) {
    Library& library = *run.library;
    LiveShare& engine = LiveShare::shared();
    const std::vector<fs::path> files = scenario::jpegPhotos(run.input);
    auto firstSending = library.exports()->uploadExported(files, "Album cũ", std::nullopt);
    co_await firstSending;
    // Copied between the two sendings, so the count below is read for the first album. It is empty
    // when the first sending left no folder record, and the check then fails.
    const std::optional<LiveGallery> album =
        engine.folders().empty() ? std::nullopt : std::optional<LiveGallery>(engine.folders().begin()->second);
    // Each wait has its own bound: a slow first one leaves the second its full time.
    auto firstWait = waitQueueEmpty(scenario::waitLimit(kFolderLimit, kFolderLimitVariable));
    // The outcome of the wait is not used: a queue that did not drain in time can show up below as
    // a sent count short of the number of files.
    co_await firstWait;
    auto secondSending = library.exports()->uploadExported(files, "Album cũ", std::nullopt);
    co_await secondSending;
    auto secondWait = waitQueueEmpty(scenario::waitLimit(kFolderLimit, kFolderLimitVariable));
    co_await secondWait;
    const std::int64_t sent = album ? sentCount(album->id) : 0;
    // With 6 files the count must be 6 after both sendings; 12 would mean the second one was
    // counted again.
    run.checks.check(album && engine.folders().size() == 1 && sent == std::int64_t(files.size()),
                     "tải thư mục cũ lên Nimbra: " + std::to_string(sent) + "/" + std::to_string(files.size()) +
                         " ảnh, gửi lại không tạo album mới");
}

}  // namespace

// Takes the live album record off the session while the edited photos are exported, then puts it
// back and sends the old folder. The re-export runs only when the first export produced an album.
QCoro::Task<> exportSteps(Run& run) {
    const Album* session = run.library->album(run.session);
    // A copy, not a pointer into the album: setLiveRecord replaces the library's album list, so
    // the session pointer is not used after it.
    const std::optional<LiveGallery> setAside = session ? session->live : std::nullopt;
    setLiveRecord(*run.library, run.session, std::nullopt);  // exports to the cloud now go to a new album
    auto delivered = deliveredStep(run);
    const auto album = co_await delivered;
    if (album) {
        auto reexport = reexportStep(run, album->first, album->second);
        co_await reexport;
    }
    // Runs whether or not an album came, and only after the re-export, which also needs the
    // session without its live record.
    setLiveRecord(*run.library, run.session, setAside);
    auto folder = oldFolderStep(run);
    co_await folder;
}

}  // namespace velmora::deliverytest
