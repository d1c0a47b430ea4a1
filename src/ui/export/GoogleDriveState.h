#pragma once

#include "kit/HeldPart.h"
#include "kit/RowsModel.h"
#include "library/BrowsingState.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <functional>
#include <vector>

namespace velmora {
class GoogleDrive;
struct GoogleJob;
struct GoogleUploadRecord;
struct Date;
}  // namespace velmora

namespace velmora::ui {

// What the Google Drive section and status panel show of the shared Google delivery: the
// connection, the current run (progress, the first waiting photos, the error, which action
// button applies), the history and its folders as rows, and the project folder's link. Every
// action is one call on the delivery.
class GoogleDriveState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("delivery/GoogleDrive.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::GoogleDrive* google READ google WRITE setGoogle NOTIFY changed)
    // Each optional: the catalog's albums and active session, the browsed session whose folder
    // links, the projects' covers of the album rows.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY changed)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY changed)
    Q_PROPERTY(velmora::Projects* projects READ projects WRITE setProjects NOTIFY changed)
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY changed)
    Q_PROPERTY(bool connected READ connected NOTIFY changed)
    Q_PROPERTY(QString account READ account NOTIFY changed)
    Q_PROPERTY(bool connecting READ connecting NOTIFY changed)
    Q_PROPERTY(QString lastError READ lastError NOTIFY changed)
    Q_PROPERTY(QString folderURL READ folderURL NOTIFY changed)
    Q_PROPERTY(bool showsRun READ showsRun NOTIFY changed)
    Q_PROPERTY(bool running READ running NOTIFY changed)
    Q_PROPERTY(bool paused READ paused NOTIFY changed)
    Q_PROPERTY(QString activity READ activity NOTIFY changed)
    Q_PROPERTY(int progressValue READ progressValue NOTIFY changed)
    Q_PROPERTY(int progressTotal READ progressTotal NOTIFY changed)
    Q_PROPERTY(QString doneLine READ doneLine NOTIFY changed)
    Q_PROPERTY(QString waitingTitle READ waitingTitle NOTIFY changed)
    Q_PROPERTY(velmora::ui::RowsModel* waiting READ waitingModel CONSTANT)  // path, text; at most three
    Q_PROPERTY(QString moreWaiting READ moreWaiting NOTIFY changed)
    Q_PROPERTY(bool showsClearQueue READ showsClearQueue NOTIFY changed)
    Q_PROPERTY(int action READ action NOTIFY changed)
    // Rows of rowId, symbol, tone, title, detail, url, opens and tip.
    Q_PROPERTY(velmora::ui::RowsModel* historyRows READ historyModel CONSTANT)
    Q_PROPERTY(velmora::ui::RowsModel* albumRows READ albumModel CONSTANT)
    Q_PROPERTY(bool canClearHistory READ canClearHistory NOTIFY changed)
    Q_PROPERTY(QString myDriveURL READ myDriveURL CONSTANT)

public:
    enum Tab { History, Albums };
    Q_ENUM(Tab)
    enum Action { NoAction, Reconnect, Retry, HideMessage };
    Q_ENUM(Action)
    static constexpr const char* kMyDrive = "https://drive.google.com/drive/my-drive";

    explicit GoogleDriveState(QObject* parent = nullptr);

    GoogleDrive* google() const;
    void setGoogle(GoogleDrive* google);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    Projects* projects() const { return m_projects; }
    void setProjects(Projects* projects);
    int tab() const { return m_tab; }
    void setTab(int tab);

    bool connected() const;
    QString account() const;
    bool connecting() const;
    QString lastError() const;
    QString folderURL() const;
    bool showsRun() const;
    bool running() const;
    bool paused() const;
    QString activity() const;
    int progressValue() const;
    int progressTotal() const;
    QString doneLine() const;
    QString waitingTitle() const;
    QVariantList waiting() const;
    QString moreWaiting() const;
    bool showsClearQueue() const;
    int action() const;
    QVariantList historyRows() const;
    QVariantList albumRows() const;
    bool canClearHistory() const;
    RowsModel* waitingModel() { return &m_waiting; }
    RowsModel* historyModel() { return &m_history; }
    RowsModel* albumModel() { return &m_albums; }
    static QString myDriveURL() { return QString::fromLatin1(kMyDrive); }

    // "hôm nay HH:mm" on the day of `now`, else "dd/MM/yyyy HH:mm", in local time.
    static QString when(const Date& date, const QDateTime& now);
    // The first three waiting jobs: {path, text}, the text with its try number from the second.
    static QVariantList waitingRows(const std::vector<GoogleJob>& queue);
    // The one button beside "Huỷ hàng đợi" that applies.
    static Action actionFor(bool connected, int queued, bool running, bool hasError);
    // {id, icon, tone, title, detail, url, opens, tip} per entry, newest first.
    static QVariantList historyRowsOf(const std::vector<GoogleUploadRecord>& history, const QDateTime& now);
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }

    Q_INVOKABLE void connectAccount();
    // Signs in again and, once that worked, tries the queue again.
    Q_INVOKABLE void reconnect();
    Q_INVOKABLE void disconnectAccount();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void clearQueue();
    Q_INVOKABLE void hideMessage();
    Q_INVOKABLE void removeHistory(const QString& id);
    Q_INVOKABLE void clearHistory();
    // The file of the cover photo of the project with that name, for a row's thumbnail.
    Q_INVOKABLE QString coverPath(const QString& title) const;

Q_SIGNALS:
    void changed();

private:
    QPointer<GoogleDrive> m_google;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<Projects> m_projects;
    int m_tab = History;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTime(); };
    // A row's "id" and "icon" are taken in QML: its delegate reads them as rowId and symbol.
    RowsModel m_waiting{{"path", "text"}, QStringLiteral("path"), this};
    RowsModel m_history{{{"rowId", "id"}, {"symbol", "icon"}, "tone", "title", "detail", "url", "opens", "tip"},
                        QStringLiteral("id"),
                        this};
    RowsModel m_albums{{{"rowId", "id"}, {"symbol", "icon"}, "tone", "title", "detail", "url", "opens", "tip"},
                       QStringLiteral("id"),
                       this};
};

}  // namespace velmora::ui
