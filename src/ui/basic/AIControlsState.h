#pragma once

#include "kit/HeldPart.h"
#include "kit/SelectedPhotoView.h"
#include "library/EditOperations.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace velmora::ui {

// The switches of the retouching that runs on the service: AI skin smoothing and its strength,
// and the AI sky of the chosen style. Both lock while either task runs.
class AIControlsState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // The operations that run the tasks and tell which one runs.
    Q_PROPERTY(velmora::EditOperations* editOperations READ editOperations WRITE setEditOperations NOTIFY
                   editOperationsChanged)
    Q_PROPERTY(bool skinBusy READ skinBusy NOTIFY changed)
    Q_PROPERTY(bool skyBusy READ skyBusy NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    // The photo holds AI skin results and no skin task runs: the strength shows instead of the button.
    Q_PROPERTY(bool showsStrength READ showsStrength NOTIFY changed)
    // A stored AI sky made for the sky style chosen now (not "Trống").
    Q_PROPERTY(bool skyOn READ skyOn NOTIFY changed)

public:
    using SelectedPhotoView::SelectedPhotoView;

    EditOperations* editOperations() const { return m_operations; }
    void setEditOperations(EditOperations* operations);
    bool skinBusy() const;
    bool skyBusy() const;
    bool locked() const;
    bool showsStrength() const;
    bool skyOn() const;

    Q_INVOKABLE void makeSkin();
    Q_INVOKABLE void setSkyOn(bool on);

Q_SIGNALS:
    void editOperationsChanged();
    void changed();

private:
    void currentPhotoChanged() override;
    std::optional<CloudAITask> busy() const;

    HeldPart<EditOperations> m_operations;
};

}  // namespace velmora::ui
