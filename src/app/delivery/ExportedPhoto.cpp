/*
 * Gives a file from outside the library an id made from its path text alone, without opening the
 * file.
 */
#include "delivery/ExportedPhoto.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace velmora {

ExportedPhoto ExportedPhoto::forFile(const std::filesystem::path& file) {
    // Normalised by text only: /a/./b.jpg and /a/b.jpg share an id, a symbolic link and its target
    // do not.
    const std::string standard = file.lexically_normal().string();
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(standard), QCryptographicHash::Sha256).left(16);
    return {"x-" + digest.toHex().toStdString(), file.filename().string(), file};
}

}  // namespace velmora
