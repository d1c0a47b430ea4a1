#pragma once

#include "culling/CullingMenu.h"
#include "kit/LibraryView.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>

#include <optional>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The filmstrip's clicks and filter menus, and when it follows the current photo: a change to
// the photo last clicked in this strip leaves the strip where it is; any other change (arrow
// keys, the grid, a culling key) asks to centre the new current photo.
class FilmstripState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT

public:
    using LibraryView::LibraryView;

    void setLibrary(Library* library) override;

    Q_INVOKABLE void click(const QString& photoId, bool command, bool shift);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE QString dragText(const QString& photoId) const;
    Q_INVOKABLE QVariantList allFiltersMenu();
    Q_INVOKABLE QVariantList ratingMenu();
    Q_INVOKABLE QVariantList flagMenu();
    Q_INVOKABLE QVariantList stateMenu();
    Q_INVOKABLE QVariantList photoMenu(const QString& photoId);
    Q_INVOKABLE void runMenu(int action) const { m_menu.run(action); }

Q_SIGNALS:
    // Centre the thumb of this photo.
    void follow(const QString& photoId);

private:
    void currentChanged();

    std::optional<Uuid> m_clickedID;
    BuiltMenu m_menu;
};

}  // namespace velmora::ui
