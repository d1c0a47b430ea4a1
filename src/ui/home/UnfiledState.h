#pragma once

#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Questions.h"
#include "library/TrashBin.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace velmora::ui {

// The card of the photos that belong to no project: their count, the quick thumbnail of the
// first one, opening them in the workspace, grouping them into projects and trashing them.
class UnfiledState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The catalog whose changes it counts again; the browsing that finds the unfiled photos and
    // shows them; the navigation to the workspace; the projects that group them; the question and
    // the trash bin of their removal.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::Projects* projects READ projects WRITE setProjects NOTIFY partsChanged)
    Q_PROPERTY(velmora::Questions* questions READ questions WRITE setQuestions NOTIFY partsChanged)
    Q_PROPERTY(velmora::TrashBin* trashBin READ trashBin WRITE setTrashBin NOTIFY partsChanged)
    Q_PROPERTY(int photoCount READ photoCount NOTIFY changed)
    Q_PROPERTY(QImage cover READ cover NOTIFY coverChanged)
    Q_PROPERTY(bool hasCover READ hasCover NOTIFY coverChanged)

public:
    using QObject::QObject;

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    Projects* projects() const { return m_projects; }
    void setProjects(Projects* projects);
    Questions* questions() const { return m_questions; }
    void setQuestions(Questions* questions);
    TrashBin* trashBin() const { return m_trashBin; }
    void setTrashBin(TrashBin* trashBin);
    int photoCount() const { return int(m_photos.size()); }
    QImage cover() const { return m_cover; }
    bool hasCover() const { return !m_cover.isNull(); }

    // The unfiled photos in the workspace grid.
    Q_INVOKABLE void open();
    // Sections of menu entries as HomeState::menu gives them.
    Q_INVOKABLE QVariantList menu() const;
    Q_INVOKABLE void run(const QString& command, const QStringList& ids);

Q_SIGNALS:
    void partsChanged();
    void changed();
    void coverChanged();

private:
    void refresh();
    void askToTrash(const QStringList& ids);

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<Navigation> m_navigation;
    HeldPart<Projects> m_projects;
    HeldPart<Questions> m_questions;
    HeldPart<TrashBin> m_trashBin;
    std::vector<Uuid> m_photos;
    QImage m_cover;
    std::optional<Uuid> m_coverKey;
};

}  // namespace velmora::ui
