#pragma once

#include <string>
#include <vector>

namespace velmora {

class Library;

// Look operations of the inspector panels on the library's current photo.
namespace looks {

// Asks for preset files and imports those of the given types ("cube", "xmp").
void chooseAndImportPresets(Library& library, std::vector<std::string> extensions);

}  // namespace looks
}  // namespace velmora
