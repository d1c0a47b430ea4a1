// The delivery scenario as the guest and the client see the live album: full-size photos under
// the studio's brand, the full-size download, the client's hearts and submission, and what the
// photographer's album model makes of them.

#include "DeliveryScenario.h"
#include "ScenarioRequests.h"
#include "delivery/ClientSelection.h"

#include <algorithm>
#include <set>

namespace velmora::deliverytest {
namespace {

// The size check is a strict greater-than in decimal bytes, while its message divides by 1024: a
// file of 100,001 bytes passes and is reported as 97 KB.
constexpr std::size_t kFullSizeBytes = 100'000;

// Folds two kinds of emptiness into one, so callers test a single optional: no reply at all and a
// reply without a record both come back as nullopt. The request is taken by value and so lives in
// the coroutine frame while the reply is awaited.
template <class Record>
QCoro::Task<std::optional<Record>> directReply(scenario::Direct<Record> request) {
    auto reply = co_await request;
    if (!reply || !*reply) co_return std::nullopt;
    co_return std::move(**reply);
}

// "[\"a\", \"b\"]" with quotes and backslashes inside a name escaped.
std::string escapedList(const std::vector<std::string>& names) {
    std::vector<std::string> escaped;
    for (const std::string& name : names) {
        std::string text;
        for (char c : name) {
            // The backslash goes in ahead of the character it protects, so a"b becomes a\"b. Bytes
            // of Vietnamese letters in UTF-8 never equal either character and pass through whole.
            if (c == '"' || c == '\\') text += '\\';
            text += c;
        }
        escaped.push_back(std::move(text));
    }
    return scenario::quotedList(escaped);
}

QCoro::Task<> pageSteps(Run& run) {
    const std::string pageCode = scenario::lastLinkPart(run.pro ? run.live.guestLink : run.live.link);
    auto request = directReply(scenario::delivery::guestPage(pageCode));
    const std::optional<GV> page = co_await request;
    // all_of is true for an empty list, so the check below also compares the photo count with the
    // session's.
    const bool allFull =
        page && std::all_of(page->photos.begin(), page->photos.end(), [](const GV::P& photo) { return photo.f == 1; });
    run.checks.check(page && page->photos.size() == run.photos.size() && allFull, "khách mời thấy bản full size");
    run.checks.check(page && page->brand && page->brand->name == kStudioName && page->brand->logo,
                     "trang khách mời mang tên + logo studio");

    // Each early exit records the download check as failed, so a missing page still shows in the
    // results. It also keeps front() off an empty list.
    if (!page || page->photos.empty()) {
        run.checks.check(false, "tải bản gốc");
        co_return;
    }
    auto fetch = scenario::delivery::download("/v1/q/" + API::segment(pageCode) + "/dl/" +
                                              std::to_string(page->photos.front().i) + "?full=1");
    const auto file = co_await fetch;
    if (!file) {
        run.checks.check(false, "tải bản gốc");
        co_return;
    }
    const QByteArray& body = file->body;
    const std::string disposition = file->header("content-disposition").toStdString();
    // A JPEG starts with FF D8. The size test comes first to guard the indexing, and the casts
    // matter where char is signed: FF would otherwise compare as -1.
    const bool jpeg = body.size() >= 2 && std::uint8_t(body[0]) == 0xFF && std::uint8_t(body[1]) == 0xD8;
    run.checks.check(std::size_t(body.size()) > kFullSizeBytes && jpeg &&
                         disposition.find("-goc") == std::string::npos &&
                         disposition.find("attachment") != std::string::npos,
                     "tải bản gốc: " + std::to_string(body.size() / 1024) + " KB");
}

QCoro::Task<> clientSteps(Run& run) {
    run.clientCode = scenario::lastLinkPart(run.live.link);
    auto request = directReply(scenario::delivery::clientPage(run.clientCode));
    const std::optional<View> page = co_await request;
    // Without a page there are no picks and no hearts, but the submission is still sent and the
    // check for two hearted photos fails.
    std::vector<View::P> photos = page ? page->photos : std::vector<View::P>{};
    // Sorting by name makes the picks independent of the order the page lists photos in. The
    // comparison goes character by character, so IMG_10 comes before IMG_2.
    std::sort(photos.begin(), photos.end(), [](const View::P& a, const View::P& b) { return a.n < b.n; });
    run.picks.clear();
    for (std::size_t k = 0; k < photos.size() && k < 2; ++k) run.picks.push_back({photos[k].i, photos[k].n});
    for (const Pick& pick : run.picks) {
        auto heart = scenario::delivery::heart(run.clientCode, Heart{pick.i, true});
        co_await heart;  // the reply is not read: the photographer's view below decides
    }
    auto submit = scenario::delivery::submit(run.clientCode, Note{"Tấm đầu làm sáng da hơn nhé"});
    co_await submit;

    ClientSelection& albums = ClientSelection::shared();
    const std::string gallery = run.live.id;
    auto refresh = albums.refresh(gallery);
    co_await refresh;
    const auto detail = albums.details().find(gallery);
    run.hearted = detail == albums.details().end() ? std::vector<std::string>{} : detail->second.hearted;
    std::set<std::string> picked;
    for (const Pick& pick : run.picks) picked.insert(pick.n);
    const std::set<std::string> hearted(run.hearted.begin(), run.hearted.end());
    // The sets ignore order, and the count on the raw list catches repeats: a, b, b equals the
    // picks a, b as a set but fails with three entries.
    run.checks.check(hearted == picked && run.hearted.size() == 2,
                     "thợ thấy 2 ảnh khách tim: " + escapedList(run.hearted));

    auto galleries = albums.refreshGalleries();
    co_await galleries;
    // Read before markSeen, since the check needs the change from new to seen and not just the
    // final state.
    const bool newBefore = albums.isNew(gallery);
    albums.markSeen(gallery);
    const bool newAfter = albums.isNew(gallery);
    run.checks.check(newBefore && !newAfter, "khách gửi lựa chọn → “♥ mới”, xem rồi thì hết mới");
}

}  // namespace

// The page steps finish before any heart is sent. Their early exits end only that part, so the
// client steps run either way.
QCoro::Task<> guestSteps(Run& run) {
    auto page = pageSteps(run);
    co_await page;
    auto client = clientSteps(run);
    co_await client;
}

}  // namespace velmora::deliverytest
