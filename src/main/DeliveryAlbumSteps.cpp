// The delivery scenario on the photographer's side of the live album: the RAW files of the
// client's picks from a memory card, a photo removed on the service, the album's cover, and a
// photo removed in the app as an open guest page sees it.

#include "DeliveryScenario.h"
#include "ProjectScenario.h"
#include "ScenarioRequests.h"
#include "delivery/ClientSelection.h"
#include "library/Library.h"
#include "service/OffMainThread.h"

#include <qcoro/qcorofuture.h>

#include <QByteArray>

#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>

namespace velmora::deliverytest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr std::size_t kFakeRawBytes = 300'000;
constexpr auto kCopyLimit = 90s;
constexpr auto kCopyPoll = 100ms;
constexpr auto kAppRemovalLimit = 15s;  // for both reads: one deletion shows in both
constexpr auto kAppRemovalPoll = 500ms;
using Clock = std::chrono::steady_clock;

void writeFakeRaw(const fs::path& file) {
    const std::string bytes(kFakeRawBytes, '\x07');
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));  // a failed write leaves its pick unfound
}

// A folder that cannot be opened gives an empty list, and an error on the way ends the list early.
// Directory order is unspecified, so the names are sorted before they are compared with the
// expected ones.
std::vector<std::string> sortedNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Unknown usage counts as 0. If it is unknown both before and after a removal, serviceRemovalStep
// compares 0 with -1 and its check fails.
std::int64_t usedPhotos() {
    const auto& usage = ClientSelection::shared().usage();
    return usage ? usage->used : 0;
}

// The gallery id is taken by value, so the coroutine holds its own copy while it is suspended.
QCoro::Task<std::optional<ClientSelection::GuestPhotos>> albumPhotos(std::string gallery) {
    auto photos = ClientSelection::shared().photos(gallery);
    co_return co_await photos;
}

// Folds the two layers of a reply into one: an empty outer or inner result becomes nullopt, so the
// callers test only once.
QCoro::Task<std::optional<GQ>> poll(scenario::Direct<GQ> request) {
    auto reply = co_await request;
    if (!reply || !*reply) co_return std::nullopt;
    co_return std::move(**reply);
}

// Builds a fake card, looks up the RAW files of the hearted photos on it, copies them and compares
// the folder with the picks by exact file name.
QCoro::Task<> rawSteps(Run& run) {
    const fs::path cardRoot = run.runFolder / "LUMIX";
    const fs::path card = cardRoot / "DCIM" / "100_PANA";
    std::error_code ignored;
    fs::create_directories(card, ignored);
    std::vector<fs::path> named = run.photos;
    // If this file were copied too, P9999999.RW2 would stand in the selection folder and the exact
    // comparison below would fail.
    named.emplace_back("/x/P9999999.JPG");  // a RAW file that belongs to no delivered photo
    for (const fs::path& photo : named) writeFakeRaw(card / (photo.stem().string() + ".RW2"));
    const fs::path selection = run.runFolder / "Da chon RAW";

    // The matcher walks the card: off the main thread.
    auto finding = offMainThread([names = run.hearted, cardRoot, selection] {
        // The names and paths are copied into the closure, so the worker shares no data with this
        // coroutine.
        return ClientSelection::findOriginals(names, false, {}, {cardRoot}, {selection});
    });
    const std::vector<PickResult> results = co_await finding;
    std::vector<SourceFile> found;
    for (const PickResult& result : results)
        if (result.match) found.push_back(*result.match);
    run.checks.check(found.size() == results.size(), "Chép RAW tìm thấy RAW của " + std::to_string(found.size()) + "/" +
                                                         std::to_string(run.hearted.size()) + " ảnh");

    ClientSelection& albums = ClientSelection::shared();
    albums.copy(found, selection, {});
    // Bounded from the copy's own start, so slow earlier steps never leave the copy no time.
    auto copied = scenario::waitUntil([&albums] { return albums.copyResult().has_value(); },
                                      scenario::waitLimit(kCopyLimit), kCopyPoll);
    co_await copied;
    const std::vector<std::string> listed = sortedNames(selection);
    std::vector<std::string> expected;
    // A pick named P1000001.JPG is expected as P1000001.RW2: only the extension differs between
    // the delivered photo and its RAW file.
    for (const Pick& pick : run.picks) expected.push_back(fs::path(pick.n).stem().string() + ".RW2");
    std::sort(expected.begin(), expected.end());
    run.checks.check(listed == expected, "Chép RAW: " + scenario::quotedList(listed));

    auto galleries = albums.refreshGalleries();
    co_await galleries;
}

// Expects the album to still hold every photo of run.photos and exactly two hearts, so it has to
// run before the removal made in the app. With 5 photos and a usage of 12, it wants 4 photos, 2
// hearts and a usage of 11.
QCoro::Task<> serviceRemovalStep(Run& run) {
    ClientSelection& albums = ClientSelection::shared();
    const std::string gallery = run.live.id;
    // Both counts come from the shared usage record, not from a request made here, so the removal
    // must have updated that record by the time the second count is read.
    const std::int64_t oldCount = usedPhotos();
    auto before = albumPhotos(gallery);
    const auto first = co_await before;
    std::optional<std::int64_t> chosen;
    if (first)
        for (const ClientSelection::AlbumPhoto& photo : first->photos)
            if (!first->hearts.contains(photo.i)) {
                // The first photo without a heart is taken, so the heart count has to stay the
                // same. If the listing failed or every photo is hearted, nothing is chosen,
                // removed stays false and the check fails.
                chosen = photo.i;
                break;
            }
    bool removed = false;
    if (chosen) {
        auto removal = albums.removePhotos(std::vector<std::int64_t>{*chosen}, gallery);
        removed = co_await removal;
    }
    auto after = albumPhotos(gallery);
    const auto second = co_await after;
    const std::size_t left = second ? second->photos.size() : 0, hearts = second ? second->hearts.size() : 0;
    const std::int64_t newCount = usedPhotos();
    run.checks.check(removed && second && left + 1 == run.photos.size() && hearts == 2 && newCount == oldCount - 1,
                     "xoá 1 ảnh khỏi album: còn " + std::to_string(left) + " ảnh, ♥ " + std::to_string(hearts) +
                         ", dung lượng " + std::to_string(oldCount) + " → " + std::to_string(newCount));
}

QCoro::Task<> coverStep(Run& run) {
    ClientSelection& albums = ClientSelection::shared();
    const std::string gallery = run.live.id;
    auto listing = albumPhotos(gallery);
    const auto photos = co_await listing;
    const std::int64_t cover = photos && !photos->photos.empty() ? photos->photos.front().i : 0;
    auto setting = albums.setCover(cover, gallery);
    const bool accepted = co_await setting;
    const auto& listed = albums.galleries();
    const auto entry =
        std::find_if(listed.begin(), listed.end(), [&](const auto& remote) { return remote.id == gallery; });
    // An accepted request is not enough: the app's own gallery list must also carry the new cover
    // number.
    run.checks.check(accepted && entry != listed.end() && entry->cover == cover,
                     "đặt ảnh bìa cho link chia sẻ: ảnh số " + std::to_string(cover));
}

// Removes one photo through the library and then waits for two effects: the guest feed's sequence
// number rises, and the photo leaves the album listing. The listing and the feed are read before
// the removal to give both comparisons a starting point.
QCoro::Task<> appRemovalSteps(Run& run) {
    Library& library = *run.library;
    const std::string gallery = run.live.id;
    auto listing = albumPhotos(gallery);
    const auto photos = co_await listing;
    std::set<std::string> names;
    if (photos)
        for (const ClientSelection::AlbumPhoto& photo : photos->photos) names.insert(photo.n);
    const std::set<std::string> hearted(run.hearted.begin(), run.hearted.end());

    auto firstPoll = poll(scenario::delivery::firstRemovalPoll(run.guestCode));
    const auto opened = co_await firstPoll;
    // The largest photo stamp the open page has seen. The later polls ask for what came after it,
    // and it stays 0 when the first poll fails.
    std::int64_t baseline = 0;
    if (opened)
        for (const GQ::P& photo : opened->photos) baseline = std::max(baseline, photo.s);

    PhotoRef removed;
    // The photo must still be on the album, since the service removal already took one off that
    // the session may still hold, and it must not be a client's pick. A failed listing leaves
    // names empty, so no photo is found.
    for (const PhotoRef& photo : projecttest::photosOf(library, run.session))
        if (names.contains(photo->name()) && !hearted.contains(photo->name())) {
            removed = photo;
            break;
        }
    if (!removed) {
        run.checks.check(false, "Bỏ khỏi album: không tìm được ảnh để thử");
        co_return;
    }
    // The removed reference keeps the item alive after the library lets go of it; its name is
    // still needed in the second loop.
    library.remove({removed->id}, run.session);  // also takes its copy off the live album

    // The deletion on the service runs in the library's background, later on a busy machine. A
    // removal shows as the feed's sequence number passing what the page saw when it opened: an
    // earlier removal already lifted it past the largest photo stamp, so that alone proves nothing.
    const std::int64_t openedSeq = opened ? opened->seq : baseline;
    const auto limit = scenario::waitLimit(kAppRemovalLimit, "VELMORA_SCENARIO_REMOVAL_LIMIT");
    const auto removalStart = Clock::now();
    std::optional<GQ> seen;
    for (;;) {
        auto secondPoll = poll(scenario::delivery::removalPollAfter(run.guestCode, baseline));
        seen = co_await secondPoll;
        // If the page opened with stamps up to 12 and sequence 14, a reply of 14 keeps polling and
        // 15 ends the loop. A failed reply is tried again until the limit, which is tested only
        // after a reply, so at least one poll is made.
        if ((seen && seen->seq > openedSeq) || Clock::now() - removalStart >= limit) break;
        auto pause = scenario::sleep(kAppRemovalPoll);
        co_await pause;
    }
    // The empty photo list matters: a sequence number raised by a new upload would bring a photo
    // with it, while a removal brings none.
    run.checks.check(seen && baseline < seen->seq && openedSeq < seen->seq && seen->photos.empty(),
                     "trang khách đang mở biết có ảnh bị xoá (seq " + std::to_string(baseline) + " → " +
                         std::to_string(seen ? seen->seq : -1) + ", không ảnh mới) → tự tải lại");

    std::optional<ClientSelection::GuestPhotos> remaining;
    bool gone = false;
    // Uses what the first loop left of the shared limit, but reads the listing at least once even
    // when nothing is left. A failed listing leaves gone false and is read again.
    for (;;) {
        auto again = albumPhotos(gallery);
        remaining = co_await again;
        gone = remaining &&
               std::none_of(remaining->photos.begin(), remaining->photos.end(),
                            [&](const ClientSelection::AlbumPhoto& photo) { return photo.n == removed->name(); });
        if (gone || Clock::now() - removalStart >= limit) break;
        auto pause = scenario::sleep(kAppRemovalPoll);
        co_await pause;
    }
    // Testing gone first guards the access to remaining. Exactly one photo may have left, as from
    // 4 to 3; names is a set, so the count relies on distinct file names.
    run.checks.check(gone && remaining->photos.size() + 1 == names.size(),
                     "Bỏ khỏi album trong app → xoá trên Nimbra: " + std::to_string(names.size()) + " → " +
                         std::to_string(remaining ? (long long)remaining->photos.size() : -1LL) + " ảnh");
}

}  // namespace

// The steps share one album and run strictly in turn. The service removal compares against the
// full delivery, while the app removal takes a fresh listing and so allows for the photo already
// gone.
QCoro::Task<> albumSteps(Run& run) {
    auto raws = rawSteps(run);
    co_await raws;
    auto serviceRemoval = serviceRemovalStep(run);
    co_await serviceRemoval;
    auto cover = coverStep(run);
    co_await cover;
    auto appRemoval = appRemovalSteps(run);
    co_await appRemoval;
}

}  // namespace velmora::deliverytest
