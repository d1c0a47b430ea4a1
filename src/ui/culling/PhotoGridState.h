#pragma once

#include "culling/CullingMenu.h"
#include "kit/LibraryView.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora {
class Library;
}

namespace velmora::ui {

// What the grid page asks of the library: its column count, the clicks, double clicks, drags and
// star clicks of its cells, the burst stacks, and which empty state shows.
class PhotoGridState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    // The browsed source is the albums overview: the page shows it instead of the grid.
    Q_PROPERTY(bool overview READ overview NOTIFY changed)
    Q_PROPERTY(bool picking READ picking NOTIFY changed)
    // The filter differs from the default one: the empty state offers to clear it.
    Q_PROPERTY(bool filtered READ filtered NOTIFY changed)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY changed)

public:
    using LibraryView::LibraryView;

    void setLibrary(Library* library) override;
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
    // The photo's context menu, built as it opens; `runMenu` runs one of its entries.
    Q_INVOKABLE QVariantList menu(const QString& photoId);
    Q_INVOKABLE void runMenu(int action) const { m_menu.run(action); }

Q_SIGNALS:
    void changed();

private:
    BuiltMenu m_menu;
};

}  // namespace velmora::ui
