#pragma once

#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/Importer.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora::ui {

// What the grid page asks of the library: its column count, the clicks, double clicks, drags and
// star clicks of its cells, the burst stacks, and which empty state shows.
class PhotoGridState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The photos its cells name, with the albums whose names the empty state shows; what is
    // browsed and how; what is selected and pick mode; where a double click opens the photo; the
    // marks and stacks; the importer of the add cell and the empty state.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::Culling* culling READ culling WRITE setCulling NOTIFY partsChanged)
    Q_PROPERTY(velmora::Importer* importer READ importer WRITE setImporter NOTIFY partsChanged)
    // The browsed source is the albums overview: the page shows it instead of the grid.
    Q_PROPERTY(bool overview READ overview NOTIFY changed)
    Q_PROPERTY(bool picking READ picking NOTIFY changed)
    // The filter differs from the default one: the empty state offers to clear it.
    Q_PROPERTY(bool filtered READ filtered NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)

public:
    using QObject::QObject;

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    SelectionState* selectionState() const { return m_selectionState; }
    void setSelectionState(SelectionState* selectionState);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    Culling* culling() const { return m_culling; }
    void setCulling(Culling* culling);
    Importer* importer() const { return m_importer; }
    void setImporter(Importer* importer);

    bool overview() const;
    bool picking() const;
    bool filtered() const;
    QString emptyTitle() const;

    Q_INVOKABLE static int columns(double width, double cellSize);
    Q_INVOKABLE static double cellHeight(double cellSize);
    // The grid shows this many columns now: the arrow keys step by a row of them.
    Q_INVOKABLE void showColumns(int columns);
    // A click on a cell: `command` extends, `shift` adds the range from the current photo.
    Q_INVOKABLE void click(const QString& photoId, bool command, bool shift);
    Q_INVOKABLE void open(const QString& photoId);
    // The caption's star `star` (1 to 5): this photo alone, rated `star` or cleared when it had that.
    Q_INVOKABLE void rate(const QString& photoId, int star);
    Q_INVOKABLE void toggleStack(const QString& photoId);
    // What a drag of the photo carries: the selected ids when it is selected, else its own.
    Q_INVOKABLE QString dragText(const QString& photoId) const;
    Q_INVOKABLE void clearFilter();
    // The add cell and the empty state: pick photos or folders and import them.
    Q_INVOKABLE void importPhotos();

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    PhotoRef photoOf(const QString& photoId) const;

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<SelectionState> m_selectionState;
    HeldPart<Navigation> m_navigation;
    HeldPart<Culling> m_culling;
    HeldPart<Importer> m_importer;
};

}  // namespace velmora::ui
