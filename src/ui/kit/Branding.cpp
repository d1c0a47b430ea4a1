/*
 * Probes the bundled logo on the first call and keeps the answer, an empty URL when it cannot be
 * read.
 */
#include "kit/Branding.h"

#include <QImageReader>

namespace velmora::ui {

QUrl Branding::logoSource() {
    static const QUrl source = [] {
        const QString path = QStringLiteral(":/Branding/VelmoraLogo.png");
        QImageReader reader(path);
        return reader.canRead() ? QUrl(QStringLiteral("qrc") + path) : QUrl();
    }();
    return source;
}

}  // namespace velmora::ui
