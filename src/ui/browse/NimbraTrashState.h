#pragma once

#include "browse/NimbraTrashRows.h"

#include "delivery/ClientSelection.h"

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora::ui {

// The Nimbra trash sheet's controller: loads the service's trash through ClientSelection, keeps
// the picks and the pending question, and runs every action as requests followed by a reload.
// Nothing leaves a list before the service has answered; only the newest load is applied, so an
// older answer arriving late cannot bring back a stale list or prune the picks.
class NimbraTrashState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::ui::NimbraTrashRows* rows READ rows CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY listsChanged)
    Q_PROPERTY(bool picking READ picking WRITE setPicking NOTIFY pickingChanged)
    // The pick bar's count (albums, links and photos) and the photo bar's (photos).
    Q_PROPERTY(int pickedCount READ pickedCount NOTIFY picksChanged)
    Q_PROPERTY(int pickedPhotoCount READ pickedPhotoCount NOTIFY picksChanged)
    Q_PROPERTY(bool asking READ asking NOTIFY questionChanged)
    Q_PROPERTY(QString questionTitle READ questionTitle NOTIFY questionChanged)
    Q_PROPERTY(QString questionMessage READ questionMessage NOTIFY questionChanged)
    Q_PROPERTY(QString questionButton READ questionButton NOTIFY questionChanged)

public:
    explicit NimbraTrashState(QObject* parent = nullptr);

    // The model the sheet works on: ClientSelection::shared() unless a host gives another.
    void setSelection(ClientSelection* selection) { m_selection = selection; }
    // The clock of the days left; the system's unless a test gives its own.
    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

    NimbraTrashRows* rows() { return &m_rows; }
    bool loading() const { return m_loading; }
    QString error() const { return m_error ? QString::fromStdString(*m_error) : QString(); }
    bool empty() const;
    bool picking() const { return m_picking; }
    void setPicking(bool picking);
    int pickedCount() const;
    int pickedPhotoCount() const;
    bool asking() const { return m_question.has_value(); }
    QString questionTitle() const;
    QString questionMessage() const;
    QString questionButton() const;

    const ClientSelection::Trash& trash() const { return m_trash; }
    const std::set<std::string>& pickedPhotos() const { return m_picked; }

    // The first load, when the sheet is shown.
    Q_INVOKABLE void open();
    Q_INVOKABLE void toggleAlbum(const QString& id);
    Q_INVOKABLE void toggleShare(const QString& id);
    Q_INVOKABLE void togglePhoto(const QString& id);
    Q_INVOKABLE void restoreAlbum(const QString& id);
    Q_INVOKABLE void askPurgeAlbum(const QString& id);
    Q_INVOKABLE void restoreShare(const QString& id);
    Q_INVOKABLE void askPurgeShare(const QString& id);
    // "Khôi phục tất cả" of an album's photo group.
    Q_INVOKABLE void restoreGroup(const QString& galleryId);
    // The pick bar.
    Q_INVOKABLE void clearPicks();
    Q_INVOKABLE void restorePicked();
    Q_INVOKABLE void askPurgePicked();
    // The photo bar.
    Q_INVOKABLE void clearPhotos();
    Q_INVOKABLE void restorePhotos();
    Q_INVOKABLE void askPurgePhotos();
    // Asks with the count of a load made now.
    Q_INVOKABLE void askEmptyAll();
    Q_INVOKABLE void approve();
    Q_INVOKABLE void dismissQuestion();

Q_SIGNALS:
    void loadingChanged();
    void errorChanged();
    void listsChanged();
    void pickingChanged();
    void picksChanged();
    void questionChanged();
    // A load was applied (its lists, or its failure line).
    void loaded();
    // An action's requests and its reload have ended.
    void actionFinished();

private:
    // What one action sends, one request after another in this order, up to the first failure.
    struct Steps {
        bool restore = true;
        std::vector<std::string> albums;
        std::vector<ClientSelection::TrashedShare> shares;
        std::vector<std::pair<std::string, std::vector<std::int64_t>>> photos;  // per album
        bool emptyAll = false;
    };
    struct Question {
        std::string title, message, button;
        Steps steps;
        bool leavesPicking = false;
    };

    ClientSelection& selection() const;
    QDateTime now() const { return m_now ? m_now() : QDateTime::currentDateTimeUtc(); }
    // Applies the answer only when no newer load has started since.
    QCoro::Task<std::optional<ClientSelection::Trash>> load();
    QCoro::Task<> run(Steps steps);
    QCoro::Task<> askEmptyAllWithFreshCount();
    void apply(ClientSelection::Trash trash);
    void setError(std::optional<std::string> error);
    void setLoading(bool loading);
    void ask(Question question);
    void showPicks();
    // The picked items still in the lists, in list order.
    Steps pickedSteps(bool restore) const;
    static std::vector<std::pair<std::string, std::vector<std::int64_t>>> byAlbum(
        const std::vector<ClientSelection::TrashedPhoto>& photos);
    std::vector<ClientSelection::TrashedPhoto> selectedPhotos() const;

    QPointer<ClientSelection> m_selection;
    std::function<QDateTime()> m_now;
    NimbraTrashRows m_rows;
    ClientSelection::Trash m_trash;
    std::optional<std::string> m_error;
    bool m_loading = true;
    bool m_opened = false;
    bool m_picking = false;
    std::set<std::string> m_picked;  // photo ids ("<gallery>-<i>")
    std::set<std::string> m_pickedAlbums;
    std::set<std::string> m_pickedShares;
    std::optional<Question> m_question;
    quint64 m_loadNumber = 0;
};

}  // namespace velmora::ui
