#include "beauty/ArtStore.h"

#include <QImageReader>

namespace velmora::ui {

ArtStore& ArtStore::shared() {
    static ArtStore store(QStringLiteral(":/ZedariRod"));
    return store;
}

std::optional<QImage> ArtStore::image(const QString& key) {
    if (const auto found = m_cache.constFind(key); found != m_cache.constEnd()) return *found;
    if (m_missing.contains(key)) return std::nullopt;
    // Keys come from the fixed tables; a path separator in one would leave the folder.
    QImage picture;
    if (!key.contains(QLatin1Char('/'))) {
        QImageReader reader(m_folder + QLatin1Char('/') + key + QStringLiteral(".jpg"));
        reader.setAutoTransform(false);
        picture = reader.read();
    }
    if (picture.isNull()) {
        m_missing.insert(key);
        return std::nullopt;
    }
    m_cache.insert(key, picture);
    return picture;
}

}  // namespace velmora::ui
