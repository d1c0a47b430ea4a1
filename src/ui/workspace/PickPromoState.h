#pragma once

#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/PhotoCatalog.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// The card above the grid that suggests a client pick link for a project of ten or more photos
// without a cloud album. "Để sau" puts it away for every project, for good ("pickPromoDismissed").
class PickPromoState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The browsed project, the catalog that holds it and the session panel the card opens.
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::CameraUse* cameraUse READ cameraUse WRITE setCameraUse NOTIFY partsChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    static constexpr const char* kDismissedKey = "pickPromoDismissed";
    static constexpr int kMinimumPhotos = 10;  // "more than 9" over the whole project, not the filtered grid

    using QObject::QObject;

    // Whether the card shows for what is browsed, the session panel and the stored dismissal.
    static bool shows(const BrowsingState& browsing, const PhotoCatalog& catalog, const CameraUse& cameraUse,
                      bool dismissed);

    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    CameraUse* cameraUse() const { return m_cameraUse; }
    void setCameraUse(CameraUse* cameraUse);
    bool shown() const { return m_shown; }

    // "Tạo link chọn ảnh": the session panel on its client-delivery tab for the browsed project.
    Q_INVOKABLE void open();
    // "Để sau".
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void partsChanged();
    void shownChanged();

private:
    void partMoved();
    void refresh();

    HeldPart<BrowsingState> m_browsing;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<CameraUse> m_cameraUse;
    bool m_shown = false;
};

}  // namespace velmora::ui
