#include "account/ResourcePictures.h"

#include "util/Dispatch.h"
#include "util/Paths.h"

#include <QPointer>

namespace velmora::ui {

ResourcePictures& ResourcePictures::splash() {
    static ResourcePictures pictures({QStringLiteral("splash")});
    return pictures;
}

ResourcePictures& ResourcePictures::introPhotos() {
    static ResourcePictures pictures(
        {QStringLiteral("home-1-sau"), QStringLiteral("look-2"), QStringLiteral("look-4"), QStringLiteral("finish-2")});
    return pictures;
}

ResourcePictures::ResourcePictures(QStringList names, QObject* parent)
    : QObject(parent),
      m_names(std::move(names)),
      m_queue(std::make_unique<DispatchQueue>("velmora.resources.pictures", DispatchQueue::Kind::Serial)) {}

ResourcePictures::~ResourcePictures() = default;

QString ResourcePictures::folder() { return QString::fromStdString((paths::resources() / "ZedariRod").string()); }

void ResourcePictures::load() {
    if (m_loading || m_loaded) return;
    m_loading = true;
    m_queue->async([self = QPointer<ResourcePictures>(this), names = m_names, folder = folder()] {
        std::vector<QImage> images;
        for (const QString& name : names) {
            QImage image(folder + u'/' + name + QStringLiteral(".jpg"));
            if (!image.isNull()) images.push_back(std::move(image));
        }
        QMetaObject::invokeMethod(
            self.data(),
            [self, images = std::move(images)]() mutable {
                if (!self) return;
                self->m_images = std::move(images);
                self->m_loaded = true;
                Q_EMIT self->loaded();
            },
            Qt::QueuedConnection);
    });
}

}  // namespace velmora::ui
