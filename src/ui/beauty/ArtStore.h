#pragma once

#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>

#include <optional>

namespace velmora::ui {

// Ready-made tile pictures by key: "<folder>/<key>.jpg", decoded at most once per process; a key
// that failed is never looked up again. Used from the main thread only.
class ArtStore {
public:
    explicit ArtStore(QString folder) : m_folder(std::move(folder)) {}
    // The application's pictures, in the resource folder "ZedariRod".
    static ArtStore& shared();

    std::optional<QImage> image(const QString& key);

private:
    QString m_folder;
    QHash<QString, QImage> m_cache;
    QSet<QString> m_missing;
};

}  // namespace velmora::ui
