/*
 * Holds the extension sets and splits a file name into a lower-case extension and an upper-case
 * stem. Both helpers split at the dot found by extensionDot, so the two parts of a name fit
 * together. Each set is built on its first use and then handed out by reference; std::less<> lets
 * a string_view be looked up without building a string.
 */
#include "delivery/FileTypes.h"

#include "io/PhotoFileKinds.h"

#include <QString>

#include <algorithm>

namespace velmora {

const std::set<std::string, std::less<>>& FileTypes::pickImages() {
    static const std::set<std::string, std::less<>> kinds{"jpg", "jpeg", "heic", "heif", "hif",
                                                          "png", "tif",  "tiff", "webp"};
    return kinds;
}

const std::set<std::string, std::less<>>& FileTypes::videos() {
    static const std::set<std::string, std::less<>> kinds{"mov", "mp4",  "m4v", "mxf", "mts", "m2ts",
                                                          "avi", "braw", "r3d", "crm", "insv"};
    return kinds;
}

const std::set<std::string, std::less<>>& FileTypes::raws() {
    // Filled from rawKinds() once, so a kind listed there needs no second entry here.
    static const std::set<std::string, std::less<>> kinds = [] {
        std::set<std::string, std::less<>> all;
        for (const RawKind& kind : rawKinds()) all.emplace(kind.extension);
        return all;
    }();
    return kinds;
}

const std::set<std::string, std::less<>>& FileTypes::sidecars() {
    static const std::set<std::string, std::less<>> kinds{"xmp"};
    return kinds;
}

namespace {

// The position of the last extension's dot; npos for none. A leading dot starts no extension.
std::size_t extensionDot(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    // "a.b.cr3" splits at its second dot and ".xmp" not at all; "a." has a dot but an empty
    // extension.
    return dot == std::string_view::npos || dot == 0 ? std::string_view::npos : dot;
}

}  // namespace

std::string lowerExtension(std::string_view fileName) {
    const std::size_t dot = extensionDot(fileName);
    if (dot == std::string_view::npos) return {};
    std::string ext(fileName.substr(dot + 1));
    // Only A to Z change, whatever the locale; the bytes of other UTF-8 letters pass through as
    // they are.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return ext;
}

std::string upperStem(std::string_view fileName) {
    const std::size_t dot = extensionDot(fileName);
    const std::string_view stem = dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
    // Upper-casing goes through QString because a byte-wise loop would miss letters such as "é".
    return QString::fromUtf8(stem.data(), qsizetype(stem.size())).toUpper().toStdString();
}

}  // namespace velmora
