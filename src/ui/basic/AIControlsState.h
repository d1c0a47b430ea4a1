#pragma once

#include "kit/CurrentPhotoView.h"
#include "kit/LibraryBinding.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The switches of the retouching that runs on the service: AI skin smoothing and its strength,
// and the AI sky of the chosen style. Both lock while either task runs.
class AIControlsState : public velmora::ui::CurrentPhotoView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool skinBusy READ skinBusy NOTIFY changed)
    Q_PROPERTY(bool skyBusy READ skyBusy NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    // The photo holds AI skin results and no skin task runs: the strength shows instead of the button.
    Q_PROPERTY(bool showsStrength READ showsStrength NOTIFY changed)
    // A stored AI sky made for the sky style chosen now (not "Trống").
    Q_PROPERTY(bool skyOn READ skyOn NOTIFY changed)

public:
    using CurrentPhotoView::CurrentPhotoView;

    bool skinBusy() const;
    bool skyBusy() const;
    bool locked() const;
    bool showsStrength() const;
    bool skyOn() const;

    Q_INVOKABLE void makeSkin();
    Q_INVOKABLE void setSkyOn(bool on);

Q_SIGNALS:
    void changed();

private:
    void currentPhotoChanged() override;
    void wire(Library* library) override;
};

}  // namespace velmora::ui
