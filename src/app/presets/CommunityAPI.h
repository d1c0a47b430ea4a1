#pragma once

// The client of the community store on the maker's service ("/v1/community/items"): stateless
// calls that list, fetch, share, delete, like, report and count items and send a shared preset's
// before and after pictures. Item ids go into paths percent-encoded. Lists and single items carry
// the token only when there is one; a download count never carries it.

#include "presets/CommunityItem.h"
#include "service/Api.h"
#include "util/Fields.h"

#include <QByteArray>

#include <qcoro/qcorotask.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::CommunityAPI {

inline constexpr int kPageSize = 30;

struct Page {
    std::vector<CommunityItem> items;
    bool hasMore = false;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("items", &Page::items);
        visit("hasMore", &Page::hasMore);
    }
};

// The body of a share.
struct NewItem {
    CommunityKind kind = CommunityKind::Preset;
    std::string title;
    std::string description;
    std::vector<std::string> tags;
    std::string payload;                   // the shared payload's JSON text
    std::optional<std::string> thumbnail;  // "data:image/jpeg;base64,…"

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("kind", &NewItem::kind);
        visit("title", &NewItem::title);
        visit("description", &NewItem::description);
        visit("tags", &NewItem::tags);
        visit("payload", &NewItem::payload);
        visit("thumbnail", &NewItem::thumbnail);
    }
};

struct LikeState {
    bool liked = false;
    long long likes = 0;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("liked", &LikeState::liked);
        visit("likes", &LikeState::likes);
    }
};

enum class Picture { Before, After };

// "kind=…&sort=…&limit=30&offset=…", then "q" (trimmed of spaces and tabs, when anything is
// left) and "mine=1" when asked; each value percent-encoded.
std::string listQuery(CommunityKind kind, CommunitySort sort, std::string_view query, bool mine, long long offset);

QCoro::Task<API::Reply<Page>> list(CommunityKind kind, CommunitySort sort, std::string query, bool mine,
                                   long long offset, std::optional<std::string> token);
QCoro::Task<API::Reply<CommunityItem>> item(std::string id, std::optional<std::string> token);
// The new item's id.
QCoro::Task<API::Reply<std::string>> share(NewItem item, std::string token);
QCoro::Task<API::Reply<void>> remove(std::string id, std::string token);
QCoro::Task<API::Reply<LikeState>> like(std::string id, bool on, std::string token);
// A JPEG upload that succeeds only on status 200.
QCoro::Task<API::Reply<void>> sendCompare(std::string id, Picture which, QByteArray jpeg, std::string token);
// The new download count.
QCoro::Task<API::Reply<long long>> countDownload(std::string id);
QCoro::Task<API::Reply<void>> report(std::string id, std::string reason, std::string token);

// The user's sentence for any failure of these calls.
std::string message(const API::Error& error);

void to_json(json::Json&, const Page&);
void from_json(const json::Json&, Page&);
void to_json(json::Json&, const NewItem&);
void from_json(const json::Json&, NewItem&);
void to_json(json::Json&, const LikeState&);
void from_json(const json::Json&, LikeState&);

}  // namespace velmora::CommunityAPI
