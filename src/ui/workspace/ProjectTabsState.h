#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include "kit/LibraryView.h"

namespace velmora {
class Library;
}

namespace velmora::ui {

// The switch between the photo grid and the editor; the editor needs a current photo.
class ProjectTabsState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)

public:
    using LibraryView::LibraryView;

    void setLibrary(Library* library) override;
    bool editing() const;
    bool canEdit() const;

    Q_INVOKABLE void showGrid();
    Q_INVOKABLE void showEditor();

Q_SIGNALS:
    void changed();

private:
};

}  // namespace velmora::ui
