#pragma once

#include "library/EditToolState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

namespace velmora::ui {

// The hold of the before button: the photo shows unedited from the press until the release,
// and a button taken off screen mid-press ends its hold, so the photo never stays unedited. That
// hold ends on the event loop's next turn: the change that takes the button away is often still
// announcing itself, and an edit-tool change inside it would feed it back into its own bindings.
class BeforePress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::EditToolState* editTools READ editTools WRITE setEditTools NOTIFY editToolsChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)

public:
    using QObject::QObject;
    ~BeforePress() override;

    EditToolState* editTools() const { return m_editTools; }
    void setEditTools(EditToolState* editTools);
    bool pressed() const { return m_pressed; }

    // Every move of the press; only the first shows the unedited photo.
    Q_INVOKABLE void press();
    Q_INVOKABLE void release();
    // The press taken away without a release (the button hidden or removed).
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void editToolsChanged();
    void pressedChanged();

private:
    void showEditedLater();

    QPointer<EditToolState> m_editTools;
    bool m_pressed = false;
};

}  // namespace velmora::ui
