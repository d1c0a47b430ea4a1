#pragma once

#include "home/AlbumListModel.h"
#include "kit/LibraryView.h"
#include "phone/PhoneHomeRules.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace velmora::ui {

// The phone home's project strips: the receive-shots page's recent sessions (ten, with "Tất cả"
// when there are more) and the feed's project cards (eight), both newest first as the library
// orders its projects; the session tile's menu and its commands; the feed's edit card import.
class PhoneSessionsState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::ui::AlbumListModel* recent READ recent CONSTANT)
    Q_PROPERTY(velmora::ui::AlbumListModel* feedProjects READ feedProjects CONSTANT)
    Q_PROPERTY(bool hasSessions READ hasSessions NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)

public:
    using LibraryView::LibraryView;

    void setLibrary(Library* library) override;

    AlbumListModel* recent() { return &m_recent; }
    AlbumListModel* feedProjects() { return &m_feedProjects; }
    bool hasSessions() const { return m_sessionCount > 0; }
    bool hasMore() const { return m_sessionCount > kRecentSessionLimit; }

    Q_INVOKABLE void open(const QString& id);
    // The tile's menu: open, keep shooting, the delivery page, tethered shots into it.
    Q_INVOKABLE QVariantList menu(const QString& id) const;
    Q_INVOKABLE void run(const QString& command, const QString& id);
    Q_INVOKABLE static velmora::ui::SessionBadges::Badge badge(bool folderMissing, bool activeProject,
                                                               bool cameraSessionOpen) {
        return sessionBadge(folderMissing, activeProject, cameraSessionOpen);
    }
    Q_INVOKABLE static bool opensCommunity(const QString& target) { return promoOpensCommunity(target.toStdString()); }
    // The edit card: the chosen photos go into a quick project and the editor opens on them; a
    // cancelled chooser takes the mark back so a later import is an ordinary one.
    Q_INVOKABLE void pickToEdit();
    // The live view pill: the camera remote.
    Q_INVOKABLE void openLiveView();

Q_SIGNALS:
    void changed();

private:
    void refresh();

    AlbumListModel m_recent;
    AlbumListModel m_feedProjects;
    int m_sessionCount = 0;
};

}  // namespace velmora::ui
