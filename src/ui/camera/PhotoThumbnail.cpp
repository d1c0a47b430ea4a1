#include "camera/PhotoThumbnail.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/Rendering.h"

namespace velmora::ui {

PhotoThumbnail::PhotoThumbnail(QObject* parent) : QObject(parent) {}

void PhotoThumbnail::setLibrary(Library* library) {
    if (library == m_library) return;
    m_library = library;
    follow();
    Q_EMIT changed();
}

void PhotoThumbnail::setPhotoId(const QString& id) {
    if (id == m_photoId) return;
    m_photoId = id;
    follow();
    Q_EMIT changed();
}

void PhotoThumbnail::follow() {
    disconnect(m_connection);
    const auto id = Uuid::parse(m_photoId.toStdString());
    m_photo = m_library && id ? m_library->catalog().photo(*id) : nullptr;
    if (m_photo) {
        m_connection = connect(m_photo.get(), &PhotoItem::changed, this, &PhotoThumbnail::pictureChanged);
        m_library->rendering()->requestThumbnail(m_photo);
    }
    Q_EMIT pictureChanged();
}

PictureRef PhotoThumbnail::picture() const { return m_photo ? PictureRef(m_photo->thumbnail()) : PictureRef(); }

}  // namespace velmora::ui

// Its moc output needs the whole Library: compiled here, beside the code that includes it anyway,
// and not in the module's shared moc unit.
#include "moc_PhotoThumbnail.cpp"
