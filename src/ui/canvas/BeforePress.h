#pragma once

#include "kit/LibraryView.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The hold of the before button: the photo shows unedited from the press until the release,
// and a button taken off screen mid-press ends its hold, so the photo never stays unedited.
class BeforePress : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)

public:
    using LibraryView::LibraryView;
    ~BeforePress() override;

    void setLibrary(Library* library) override;
    bool pressed() const { return m_pressed; }

    // Every move of the press; only the first shows the unedited photo.
    Q_INVOKABLE void press();
    Q_INVOKABLE void release();

Q_SIGNALS:
    void pressedChanged();

private:
    bool m_pressed = false;
};

}  // namespace velmora::ui
