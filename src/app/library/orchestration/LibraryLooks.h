#pragma once

#include <string>
#include <vector>

namespace velmora {

class Library;

// Look operations of the inspector panels on the library's current photo.
namespace looks {

// Asks for preset files and imports those of the given types ("cube", "xmp").
void chooseAndImportPresets(Library& library, std::vector<std::string> extensions);
// Asks for a picture and makes it the current photo's background with the image mode, as one
// undo step. A cancelled choice, a file that is no picture or another current photo by then
// changes nothing.
void chooseBackgroundImage(Library& library);

}  // namespace looks
}  // namespace velmora
