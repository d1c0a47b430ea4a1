/*
 * Turns a name into the local file URL of a .jpg in the resource folder, looking on disk at each
 * call, and leaves placement to artPhotoY.
 */
#include "phone/PhoneArt.h"

#include "account/ResourcePictures.h"
#include "phone/LookPanelGeometry.h"

#include <QFileInfo>

namespace velmora::ui {

QUrl PhoneArt::source(const QString& name) {
    const QString path = ResourcePictures::folder() + u'/' + name + QStringLiteral(".jpg");
    return QFileInfo(path).isFile() ? QUrl::fromLocalFile(path) : QUrl();
}

double PhoneArt::photoY(double width, double height, double focusY, double aspect) {
    return artPhotoY(width, height, focusY, aspect);
}

}  // namespace velmora::ui
