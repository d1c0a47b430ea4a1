#pragma once

#include <set>
#include <string>
#include <string_view>

namespace velmora {

// The file kinds the search for a client's originals knows, as lower-case extensions without the
// dot. Every test lower-cases the file's extension first.
struct FileTypes {
    static const std::set<std::string, std::less<>>& pickImages();  // 9 picture kinds
    static const std::set<std::string, std::less<>>& videos();      // 11
    static const std::set<std::string, std::less<>>& raws();        // every camera RAW kind
    static const std::set<std::string, std::less<>>& sidecars();    // "xmp"

    static bool isSidecar(std::string_view lowerExt) { return sidecars().contains(lowerExt); }
};

// What kind of source file a picked file stands for.
enum class MediaKind { Image, Video };

// The last extension of a file name, lower-cased (ASCII); "" when it has none.
std::string lowerExtension(std::string_view fileName);
// The file name without its last extension, upper-cased (Unicode).
std::string upperStem(std::string_view fileName);

}  // namespace velmora
