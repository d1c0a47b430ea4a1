/*
 * Turns the choice of file types into a localized label and into a yes-or-no test on a file name.
 */
#include "camera/CameraOptions.h"

#include "camera/FileKinds.h"
#include "util/Localized.h"

namespace velmora {

std::string title(ImportFileTypes types) {
    switch (types) {
    case ImportFileTypes::Jpeg: return localized(QT_TRANSLATE_NOOP("Velmora", "Chỉ JPEG/HEIF"));
    case ImportFileTypes::Raw: return localized(QT_TRANSLATE_NOOP("Velmora", "Chỉ RAW"));
    case ImportFileTypes::Both: return "RAW + JPEG";
    }
    return {};
}

bool accepts(ImportFileTypes types, const std::string& filename) {
    // A name whose extension is in neither set is refused under all three choices.
    return (includesJPEG(types) && isJpegKind(filename)) || (includesRAW(types) && isRawKind(filename));
}

}  // namespace velmora
