#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::gallery {

// Gallery, link and request ids come from replies, notices and opened links, and end up in paths
// that carry the bearer token: one holding "/", "..", "?" or "#" would name another resource
// (".../delete"). Only letters, digits, "-" and "_", 1 to 128 of them, are taken.
bool isValidId(std::string_view id);

// A service path built from fixed words and checked ids, each its own percent-encoded segment:
// ServicePath("/v1/gallery").id(gallery).word("shares").id(link).word("delete").text().
class ServicePath {
public:
    explicit ServicePath(std::string root) : m_path(std::move(root)) {}

    ServicePath& id(std::string_view id);
    ServicePath& word(std::string_view word);
    // The path; none when an id was refused.
    std::optional<std::string> text() const;

private:
    std::string m_path;
    bool m_refused = false;
};

// "/v1/gallery/<id>" followed by the words, e.g. galleryPath(id, {"faces"}).
std::optional<std::string> galleryPath(std::string_view gallery, std::initializer_list<std::string_view> words = {});

}  // namespace velmora::gallery
