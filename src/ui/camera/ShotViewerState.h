#pragma once

#include "canvas/CanvasPicture.h"
#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoItem.h"
#include "library/Rendering.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::ui {

class ShotDecoder;

// The last-shot viewer of the camera remote: the photos of the active project (or only the one it
// opened on), the current one, and the pictures it decodes for them. Quick 2560-pixel pictures load
// for the current photo and its neighbours, one after another, and the cache keeps the five around
// it; a sharp 6000-pixel picture loads once the zoom passes 1.4. It follows each new shot while the
// newest photo is shown.
class ShotViewerState : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // The catalog that holds the photos; the browsing that names the active project; the rendering
    // that makes the pager's thumbnails.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Rendering* rendering READ rendering WRITE setRendering NOTIFY partsChanged)
    Q_PROPERTY(QString startId READ startId WRITE setStartId NOTIFY startIdChanged)
    Q_PROPERTY(int count READ count NOTIFY itemsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(QString currentId READ currentIdText NOTIFY currentChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY currentChanged)
    Q_PROPERTY(double zoom READ zoom WRITE setZoom NOTIFY zoomChanged)  // the committed zoom of the current page

public:
    static constexpr int kQuickSide = 2560;
    static constexpr int kSharpSide = 6000;
    static constexpr double kSharpZoom = 1.4;

    enum DataRole { PhotoIdRole = Qt::UserRole + 1, FileNameRole, PictureRole, HasPictureRole };
    Q_ENUM(DataRole)

    explicit ShotViewerState(QObject* parent = nullptr);

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    Rendering* rendering() const { return m_rendering; }
    void setRendering(Rendering* rendering);
    QString startId() const { return m_startId; }
    void setStartId(const QString& id);
    // Decodes the pictures; none: the shared decoder.
    void setDecoder(ShotDecoder* decoder) { m_decoder = decoder; }

    int count() const { return int(m_items.size()); }
    int currentIndex() const;
    void setCurrentIndex(int index);
    QString currentIdText() const;
    QString currentName() const;
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    // Moves by that many photos, within the list.
    Q_INVOKABLE void go(int step);

    const std::vector<PhotoRef>& items() const { return m_items; }
    std::vector<Uuid> cachedIds() const;
    std::optional<Uuid> sharpId() const { return m_sharp ? std::optional(m_sharp->first) : std::nullopt; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void partsChanged();
    void startIdChanged();
    void itemsChanged();
    void currentChanged();
    void zoomChanged();

private:
    struct Pass;
    void rebuild();
    std::optional<Uuid> currentId() const;
    void setCurrent(std::optional<Uuid> id);
    void currentMoved();
    void loadNext(std::shared_ptr<Pass> pass);
    void trim();
    void loadSharp();
    void rowChanged(const Uuid& id);
    int rowOf(const Uuid& id) const;
    ShotDecoder& decoder() const;

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<Rendering> m_rendering;
    std::vector<QMetaObject::Connection> m_itemConnections;
    QString m_startId;
    std::vector<PhotoRef> m_items;
    std::optional<Uuid> m_currentId;
    std::optional<Uuid> m_lastId;  // the newest photo when the list was last built
    std::map<Uuid, PictureRef> m_images;
    std::optional<std::pair<Uuid, PictureRef>> m_sharp;
    std::optional<Uuid> m_sharpLoading;
    double m_zoom = 1;
    QPointer<ShotDecoder> m_decoder;
};

}  // namespace velmora::ui
