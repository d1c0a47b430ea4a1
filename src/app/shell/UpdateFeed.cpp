#include "UpdateFeed.h"

#include "util/Json.h"
#include "util/JsonBudget.h"

namespace velmora {

namespace {

constexpr std::size_t kMaxFeedElements = 10000;

// The text of an optional key (empty when missing or null); none when it holds another type.
std::optional<std::string> textOf(const json::Json& document, std::string_view key) {
    const json::Json* value = json::member(document, key);
    if (!value || value->is_null()) return std::string();
    if (!value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

}  // namespace

std::optional<UpdateRelease> readUpdateFeed(std::string_view text) {
    // A feed is a few fields; the budget keeps a hostile one from costing more than its bytes.
    const auto document = json::parse(text, kMaxFeedElements);
    if (!document || !document->is_object()) return std::nullopt;
    const json::Json* version = json::member(*document, "version");
    if (!version || !version->is_string()) return std::nullopt;
    auto notes = textOf(*document, "notes");
    auto download = textOf(*document, "download");
    if (!notes || !download) return std::nullopt;
    return UpdateRelease{version->get<std::string>(), std::move(*notes), std::move(*download)};
}

}  // namespace velmora
