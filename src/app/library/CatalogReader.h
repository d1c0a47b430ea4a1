#pragma once

#include "library/CatalogFile.h"
#include "util/Error.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A catalog file's text split into its parts, so a large catalog can be read piece by piece: the
// catalog without its photos, then the photos in runs. A parser made for large JSON only finds
// where each photo starts and ends; each is then decoded through the JSON rules of every record.
// The text must outlive the reader.
class CatalogReader {
public:
    // Finds the parts; fails when the text is no JSON object. When `readableAfter` bytes past the
    // end of `text` may be read (kReadSpare or more), the text is not copied.
    static constexpr std::size_t kReadSpare = 64;
    static Result<CatalogReader> split(std::string_view text, std::size_t readableAfter = 0);

    // Everything but the photos. Albums, folders and trash entries that do not read are left out
    // and named in `skipped`; a missing or mistyped top-level key fails.
    Result<CatalogFile> head(std::vector<std::string>& skipped) const;

    std::size_t photoCount() const { return m_photos.size(); }
    // Photos [begin, end) in file order, decoded side by side. A photo that does not read is left
    // out and named in `skipped`; one that is not even JSON fails the run.
    Result<std::vector<PhotoRecord>> photos(std::size_t begin, std::size_t end,
                                            std::vector<std::string>& skipped) const;

private:
    std::unique_ptr<std::string> m_copy;  // the text with room after it, when the caller's had none
    json::Json m_head = json::Json::object();
    std::vector<std::string_view> m_photos;
};

}  // namespace velmora
