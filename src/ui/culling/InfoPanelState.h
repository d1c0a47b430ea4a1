#pragma once

#include "kit/HeldPart.h"
#include "kit/RowsModel.h"
#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/Exports.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/SelectionState.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace velmora::ui {

// The column beside the grid: the current photo's marks, keywords, albums and facts. Every
// control shows the current photo's value and every change applies to the library's targets.
class InfoPanelState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The current photo and the targets; the catalog of the albums; the browsing whose visible
    // list it follows; the culling that marks and tags; the projects whose albums take the targets
    // in and out; the way to the editor; the export of the targets.
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Culling* culling READ culling WRITE setCulling NOTIFY partsChanged)
    Q_PROPERTY(velmora::Projects* projects READ projects WRITE setProjects NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::Exports* exports READ exports WRITE setExports NOTIFY partsChanged)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)
    Q_PROPERTY(QString headerTitle READ headerTitle NOTIFY changed)
    Q_PROPERTY(QString photoId READ photoId NOTIFY changed)
    Q_PROPERTY(int rating READ rating NOTIFY changed)
    Q_PROPERTY(int flag READ flag NOTIFY changed)
    Q_PROPERTY(int label READ label NOTIFY changed)
    // The current photo's keywords joined by ", ": what the keyword field starts from.
    Q_PROPERTY(QString keywordText READ keywordText NOTIFY changed)
    // The facts the photo has, in order: roles caption and value.
    Q_PROPERTY(velmora::ui::RowsModel* facts READ factRows CONSTANT)
    // {albumId, name, project, member} of each project and manual album.
    Q_PROPERTY(velmora::ui::RowsModel* albums READ albumRows CONSTANT)
    Q_PROPERTY(int targetCount READ targetCount NOTIFY changed)
    // "Xuất N ảnh" over the targets.
    Q_PROPERTY(QString exportTitle READ exportTitle NOTIFY changed)

public:
    explicit InfoPanelState(QObject* parent = nullptr);

    SelectionState* selectionState() const { return m_selectionState; }
    void setSelectionState(SelectionState* selectionState);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    Culling* culling() const { return m_culling; }
    void setCulling(Culling* culling);
    Projects* projects() const { return m_projects; }
    void setProjects(Projects* projects);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    Exports* exports() const { return m_exports; }
    void setExports(Exports* exports);

    bool hasCurrent() const;
    QString headerTitle() const;
    QString photoId() const;
    int rating() const;
    int flag() const;
    int label() const;
    QString keywordText() const;
    // {caption, value} of each fact.
    QVariantList facts() const;
    RowsModel* factRows() { return &m_facts; }
    QVariantList albums() const;
    RowsModel* albumRows() { return &m_albums; }
    int targetCount() const;
    QString exportTitle() const;

    // Star `star`: every target gets that rating, or none when it is the current photo's own.
    Q_INVOKABLE void rate(int star);
    Q_INVOKABLE void pick();
    Q_INVOKABLE void reject();
    Q_INVOKABLE void toggleLabel(int label);
    Q_INVOKABLE void submitKeywords(const QString& text);
    Q_INVOKABLE void setInAlbum(const QString& albumId, bool member);
    Q_INVOKABLE void edit();
    // An export job of the targets with the saved export settings, listed in the export queue.
    Q_INVOKABLE void exportTargets();
    // The help text of a colour dot: its title and the key that sets it (purple has none).
    Q_INVOKABLE static QString labelHelp(int label);

Q_SIGNALS:
    void partsChanged();
    void changed();
    // Another photo became current: the keyword field drops what was typed.
    void currentSwitched();

private:
    void follow();
    PhotoRef current() const { return m_selectionState ? m_selectionState->current() : nullptr; }

    HeldPart<SelectionState> m_selectionState;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<Culling> m_culling;
    HeldPart<Projects> m_projects;
    HeldPart<Navigation> m_navigation;
    HeldPart<Exports> m_exports;
    QMetaObject::Connection m_photoConnection;
    RowsModel m_facts{{"caption", "value"}, QStringLiteral("caption"), this};
    RowsModel m_albums{{"albumId", "name", "project", "member"}, QStringLiteral("albumId"), this};
};

}  // namespace velmora::ui
