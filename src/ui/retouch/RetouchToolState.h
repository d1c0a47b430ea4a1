#pragma once

#include "edit/ManualRetouch.h"
#include "kit/LibraryBinding.h"
#include "kit/LibraryView.h"
#include "library/EditToolState.h"
#include "library/PhotoItem.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <functional>
#include <utility>
#include <vector>

namespace velmora {
class EditOperations;
}

namespace velmora::ui {

// What the retouch and body tools (their panels and their on-image overlays) share: the library,
// the current photo's manual retouch layer, the tool state, and `changed` after every change of
// any of them. Without a current photo reads give an empty layer and writes do nothing.
class RetouchToolState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)

public:
    using LibraryView::LibraryView;

    void setLibrary(Library* library) override;
    bool hasCurrent() const { return photo() != nullptr; }

Q_SIGNALS:
    void changed();

protected:
    Library* lib() const { return m_library; }
    // The library's tool state; call only with a library.
    const EditToolState& toolState() const;
    PhotoRef photo() const;
    EditOperations* operations() const;
    // The current photo's manual retouch; an empty one without a current photo.
    const ManualRetouch& manual() const;
    // Stores a changed copy of the current photo's manual retouch with undo; false without one.
    bool changeManual(const std::function<void(ManualRetouch&)>& change);
    // Runs after every change of what the tool shows; the base announces `changed`.
    virtual void refresh();

private:
    void follow();

    CurrentPhotoWatch m_photo;
    std::vector<QMetaObject::Connection> m_toolConnections;
};

}  // namespace velmora::ui
