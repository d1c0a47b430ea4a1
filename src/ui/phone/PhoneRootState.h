#pragma once

#include "kit/LibraryView.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <optional>

namespace velmora::ui {

// The phone root's state: the grid screen's multi-select mode and its labels, the view-mode
// switch, and the project whose change ends multi-select. The session panel's sheet flag follows
// the panel request while the root is up.
class PhoneRootState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool multiSelect READ multiSelect NOTIFY changed)
    Q_PROPERTY(QString selectLabel READ selectLabel NOTIFY changed)
    Q_PROPERTY(bool exportEnabled READ exportEnabled NOTIFY changed)
    Q_PROPERTY(bool sessionPillShown READ sessionPillShown NOTIFY changed)

public:
    using LibraryView::LibraryView;
    ~PhoneRootState() override;

    void setLibrary(Library* library) override;

    bool multiSelect() const { return m_multiSelect; }
    QString selectLabel() const;
    bool exportEnabled() const;
    bool sessionPillShown() const;

    Q_INVOKABLE void toggleMultiSelect();
    // The view-mode switch: the editor goes through enterEdit so the current photo loads.
    Q_INVOKABLE void chooseEdit();
    Q_INVOKABLE void chooseGrid();

Q_SIGNALS:
    void changed();

private:
    void follow();
    std::optional<Uuid> browsedAlbum() const;

    bool m_multiSelect = false;
    std::optional<Uuid> m_album;
};

}  // namespace velmora::ui
