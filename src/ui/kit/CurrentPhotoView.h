#pragma once

#include "kit/LibraryBinding.h"
#include "kit/LibraryView.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// A view's state that shows the library's current photo: it follows the catalog, which photo is
// current and that photo's own changes (its edit, its analysis arriving). States name it
// `velmora::ui::CurrentPhotoView` as their base, for the QML type tools.
class CurrentPhotoView : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using LibraryView::LibraryView;

    void setLibrary(Library* library) override;

protected:
    // The current photo changed in place.
    virtual void currentPhotoChanged() = 0;
    // Another photo became current, the catalog changed or another library came; by default the
    // same as a change in place.
    virtual void currentPhotoMoved() { currentPhotoChanged(); }
    // More connections to the library just shown (none when it is null), made before the view
    // first reads it. The library's parts drop them when another library comes.
    virtual void wire(Library* library) { (void)library; }
    // Follows the photo current now and reads it again; the right answer to any change of which
    // photo the view shows.
    void followCurrent();

private:
    CurrentPhotoWatch m_watch;
};

}  // namespace velmora::ui
