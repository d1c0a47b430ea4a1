#pragma once

#include "kit/HeldLibrary.h"
#include "library/Album.h"
#include "nimbra/SessionGuideSteps.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The session guide of the active project: six steps worked out from the library, the upload
// engine, the camera and the marks other panels leave; the first step not done is the current one.
class SessionGuideState : public QAbstractListModel {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged REQUIRED)
    // The camera hub's session: the host binds it.
    Q_PROPERTY(bool cameraOpen READ cameraOpen WRITE setCameraOpen NOTIFY stepsChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY stepsChanged)
    Q_PROPERTY(bool hidden READ hidden WRITE setHidden NOTIFY hiddenChanged)
    Q_PROPERTY(int current READ current NOTIFY stepsChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stepsChanged)
    Q_PROPERTY(bool hasLive READ hasLive NOTIFY stepsChanged)

public:
    enum Role { TitleRole = Qt::UserRole + 1, DetailRole, DoneRole, CurrentRole, NumberRole };
    static constexpr const char* kHiddenKey = "sessionGuideHidden";

    explicit SessionGuideState(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Library* library() const { return m_library; }
    void setLibrary(Library* library);
    bool cameraOpen() const { return m_cameraOpen; }
    void setCameraOpen(bool open);
    bool shown() const { return m_project.has_value(); }
    bool hidden() const;
    void setHidden(bool hidden);
    int current() const { return m_current.value_or(-1); }
    bool ready() const { return shown() && !m_current; }
    bool hasLive() const { return m_project && m_project->live; }

    // Reads the steps again (the guide's own buttons write marks).
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void openDeliverTab();
    Q_INVOKABLE void skipCard();
    Q_INVOKABLE void copySelectionLink();

Q_SIGNALS:
    void libraryChanged();
    void stepsChanged();
    void hiddenChanged();

private:
    bool cameraShotUp(const Album& project) const;
    HeldLibrary m_library;
    QMetaObject::Connection m_sent;
    QMetaObject::Connection m_queue;
    bool m_cameraOpen = false;
    std::optional<Album> m_project;
    std::vector<GuideStep> m_steps;
    std::optional<int> m_current;
};

}  // namespace velmora::ui
