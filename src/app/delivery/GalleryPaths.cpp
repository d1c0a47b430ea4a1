/*
 * Builds service paths segment by segment and holds back a refusal until the end, so a chain of
 * calls needs no check between its steps.
 */
#include "delivery/GalleryPaths.h"

#include "service/Api.h"

#include <algorithm>

namespace velmora::gallery {

bool isValidId(std::string_view id) {
    return !id.empty() && id.size() <= 128 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

ServicePath& ServicePath::id(std::string_view id) {
    // A refusal is never cleared: later pieces are still appended, but text() gives none, so a
    // path lacking its id is not handed out.
    if (!isValidId(id)) m_refused = true;
    else m_path += "/" + API::segment(id);
    return *this;
}

ServicePath& ServicePath::word(std::string_view word) {
    // Words are neither checked nor encoded here, unlike ids, so pass fixed text only.
    m_path += "/" + std::string(word);
    return *this;
}

std::optional<std::string> ServicePath::text() const {
    if (m_refused) return std::nullopt;
    return m_path;
}

std::optional<std::string> galleryPath(std::string_view gallery, std::initializer_list<std::string_view> words) {
    ServicePath path("/v1/gallery");
    path.id(gallery);
    for (std::string_view word : words) path.word(word);
    return path.text();
}

}  // namespace velmora::gallery
