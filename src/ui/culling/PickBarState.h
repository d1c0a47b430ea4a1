#pragma once

#include "culling/CullingMenu.h"
#include "kit/LibraryView.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The action bar of pick mode: the selection's size, select all or none, and the ways to take
// the selected photos away (out of the browsed album, out of the library, with their files).
class PickBarState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY changed)
    // Every visible photo is selected (and at least one is visible): the toggle clears.
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY changed)

public:
    using LibraryView::LibraryView;

    void setLibrary(Library* library) override;
    int selectedCount() const;
    bool allSelected() const;

    // "Chọn tất cả" or "Bỏ chọn", as the toggle showed.
    Q_INVOKABLE void toggleAll(bool clear);
    MenuSections deleteSections();
    Q_INVOKABLE QVariantList deleteMenu() { return m_menu.build(deleteSections()); }
    Q_INVOKABLE void runMenu(int action) const { m_menu.run(action); }

Q_SIGNALS:
    void changed();

private:
    BuiltMenu m_menu;
};

}  // namespace velmora::ui
