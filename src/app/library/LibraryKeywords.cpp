// Keywords typed into the keyword field, given to every photo of a selection (Culling.h).
#include "library/Culling.h"
#include "library/Library.h"

namespace velmora {

void Library::setKeywords(std::string_view text, const std::vector<PhotoRef>& photos) {
    m_culling->setKeywords(text, photos);
}

}  // namespace velmora
