#pragma once

#include "kit/HeldPart.h"
#include "kit/NimbraUsageFacts.h"
#include "library/Exports.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "library/Uploads.h"
#include "nimbra/NimbraStatusRows.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <vector>

namespace velmora {
class ClientSelection;
}

namespace velmora::ui {

// The Nimbra upload tab: whether photos are being sent, the last error, one card per album the
// app knows, the first jobs of the queue, and the way to the album manager. Worked out again from
// the catalog, the upload engine and the client albums whenever one of them changes.
class NimbraStatusState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The catalog's albums and the projects' covers make the cards; the uploads send them; the
    // exports' window gives way to the manager that navigation opens, which also tells of a copy.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::Projects* projects READ projects WRITE setProjects NOTIFY partsChanged)
    Q_PROPERTY(velmora::Uploads* uploads READ uploads WRITE setUploads NOTIFY partsChanged)
    Q_PROPERTY(velmora::Exports* exports READ exports WRITE setExports NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::ui::NimbraStatusRows* rows READ rows CONSTANT)
    Q_PROPERTY(velmora::ui::NimbraWaitingLines* waiting READ waiting CONSTANT)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    Q_PROPERTY(QString lastError READ lastError NOTIFY changed)
    Q_PROPERTY(QString moreText READ moreText NOTIFY changed)
    Q_PROPERTY(double uploadSeconds READ uploadSeconds NOTIFY changed)  // negative: none yet
    Q_PROPERTY(velmora::ui::NimbraUsageFacts usage READ usage NOTIFY usageChanged)

public:
    explicit NimbraStatusState(QObject* parent = nullptr);
    ~NimbraStatusState() override;

    // The client albums; none: the shared ones.
    void setSelection(ClientSelection* selection);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    Projects* projects() const { return m_projects; }
    void setProjects(Projects* projects);
    Uploads* uploads() const { return m_uploads; }
    void setUploads(Uploads* uploads);
    Exports* exports() const { return m_exports; }
    void setExports(Exports* exports);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);

    NimbraStatusRows* rows() { return &m_rows; }
    NimbraWaitingLines* waiting() { return &m_waiting; }
    bool sending() const;
    QString statusText() const;
    QString lastError() const;
    // "… và N ảnh nữa" past the lines shown; empty otherwise.
    QString moreText() const;
    double uploadSeconds() const;
    // The account's storage, shown in the foot.
    NimbraUsageFacts usage() const;

    // The panel came on screen: titles, pictures, hearts and storage are read again.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void copyGuestLink(const QString& link);
    // Also the mark the session guide waits for.
    Q_INVOKABLE void copyPickLink(const QString& gallery, const QString& link);
    Q_INVOKABLE void openLink(const QString& link);
    // The album manager in place of the export and upload window; its selected album stays.
    Q_INVOKABLE void openManager();

Q_SIGNALS:
    void partsChanged();
    void changed();
    void usageChanged();

private:
    ClientSelection& selection() const;
    void watch();
    void redraw();
    NimbraStatusRows::Row row(const StatusCard& card) const;

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<Projects> m_projects;
    HeldPart<Uploads> m_uploads;
    HeldPart<Exports> m_exports;
    HeldPart<Navigation> m_navigation;
    QPointer<ClientSelection> m_selection;
    std::vector<QMetaObject::Connection> m_watches;
    NimbraStatusRows m_rows;
    NimbraWaitingLines m_waiting;
};

}  // namespace velmora::ui
