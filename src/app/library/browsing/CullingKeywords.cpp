// Keywords typed into the keyword field, given to every photo of a selection.
#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/PhotoCatalog.h"

namespace velmora {

namespace {

// Comma-separated words, trimmed of spaces and tabs; empty pieces dropped, order and repeats kept.
std::vector<std::string> keywordList(std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        std::string_view piece = text.substr(start, comma - start);
        const std::size_t first = piece.find_first_not_of(" \t");
        if (first != std::string_view::npos) {
            piece = piece.substr(first, piece.find_last_not_of(" \t") - first + 1);
            words.emplace_back(piece);
        }
        start = comma + 1;
    }
    return words;
}

}  // namespace

void Culling::setKeywords(std::string_view text, const std::vector<PhotoRef>& photos) {
    const std::vector<std::string> words = keywordList(text);
    for (const PhotoRef& photo : photos) photo->setKeywords(words);
    m_browsing.refreshVisible(true);
    m_catalog.announce(PhotoCatalog::Change::Items);
    m_catalog.scheduleSave();
}

}  // namespace velmora
