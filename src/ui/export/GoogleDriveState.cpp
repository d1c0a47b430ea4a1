/*
 * Turns the Google delivery's queue, run and history into texts, rows and one suggested action for
 * QML. Changes in the delivery, the catalog, the held parts or the tab all meet in changed(),
 * which also refills the three row models. The readers tolerate a missing delivery and then give
 * empty or neutral values. User actions go the other way, straight to the delivery, and their
 * effect comes back through its signals.
 */
#include "export/GoogleDriveState.h"

#include "delivery/GoogleDrive.h"
#include "kit/QtText.h"
#include "library/PhotoItem.h"
#include "util/Localized.h"

#include <QLocale>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include <qcoro/qcorotask.h>

namespace velmora::ui {
namespace {

// Rows of the queue shown before moreWaiting() counts the rest.
constexpr std::size_t kWaitingShown = 3;
// File names listed in a history tip before it is cut with an ellipsis.
constexpr std::size_t kTipNames = 8;

// Only web addresses open: a stored or received text never starts another kind of handler.
bool parses(const std::optional<std::string>& url) {
    if (!url) return false;
    const QUrl parsed(text(*url), QUrl::StrictMode);
    return parsed.isValid() && (parsed.scheme() == u"https" || parsed.scheme() == u"http") && !parsed.host().isEmpty();
}

}  // namespace

GoogleDriveState::GoogleDriveState(QObject* parent) : QObject(parent) {
    // Every change reaches the rows; each model changes only the rows that differ.
    connect(this, &GoogleDriveState::changed, this, [this] {
        // The models hold copies of the rows, so a path that alters queue or history without
        // emitting changed() would leave them stale.
        m_waiting.setRows(waiting());
        m_history.setRows(historyRows());
        m_albums.setRows(albumRows());
    });
}

GoogleDrive* GoogleDriveState::google() const { return m_google; }

void GoogleDriveState::setGoogle(GoogleDrive* google) {
    // The old delivery is dropped first, so it can no longer refresh this state. It also keeps the
    // signals from being connected twice when the same delivery is set again.
    if (m_google) disconnect(m_google, nullptr, this, nullptr);
    m_google = google;
    if (m_google) {
        connect(m_google, &GoogleDrive::changed, this, &GoogleDriveState::changed);
        connect(m_google, &GoogleDrive::historyChanged, this, &GoogleDriveState::changed);
    }
    Q_EMIT changed();
}

void GoogleDriveState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    // folderURL() depends on the active session, and coverPath() on the albums.
    m_catalog.follow({&PhotoCatalog::activeSessionIDChanged, &PhotoCatalog::albumsChanged}, this,
                     &GoogleDriveState::changed);
    Q_EMIT changed();
}

void GoogleDriveState::setBrowsing(BrowsingState* browsing) {
    if (m_browsing.hold(browsing)) Q_EMIT changed();
}

void GoogleDriveState::setProjects(Projects* projects) {
    if (m_projects.hold(projects)) Q_EMIT changed();
}

void GoogleDriveState::setTab(int tab) {
    // Values outside the tab range are ignored, as is the current tab, so m_tab always names a
    // real one.
    if (tab < History || tab > Albums || tab == m_tab) return;
    m_tab = tab;
    Q_EMIT changed();
}

bool GoogleDriveState::connected() const { return m_google && m_google->tokens().has_value(); }
QString GoogleDriveState::account() const { return m_google ? text(m_google->account().value_or("")) : QString(); }
bool GoogleDriveState::connecting() const { return m_google && m_google->connecting(); }
QString GoogleDriveState::lastError() const { return m_google ? text(m_google->lastError().value_or("")) : QString(); }
bool GoogleDriveState::running() const { return m_google && m_google->running(); }
bool GoogleDriveState::paused() const { return m_google && m_google->paused(); }

QString GoogleDriveState::folderURL() const {
    // A folder link is offered only while an account is connected, even if the delivery still
    // knows the folder.
    if (!m_google || !m_browsing || !connected()) return {};
    const Album* project = m_browsing->activeSession();
    if (!project) return {};
    const auto folder = m_google->album(project->id);
    // The stored address must pass the web check, otherwise the view gets an empty string and has
    // nothing to open.
    return folder && parses(folder->url) ? text(folder->url) : QString();
}

bool GoogleDriveState::showsRun() const {
    // An error alone keeps the run section up, so a failure with an empty queue can still be read
    // and dismissed.
    return m_google && (m_google->queued() > 0 || m_google->lastError() || running());
}

QString GoogleDriveState::activity() const {
    if (m_google && m_google->activity()) return text(*m_google->activity());
    return text(localized(QT_TRANSLATE_NOOP("Velmora", "Đang tải lên…")));
}

int GoogleDriveState::progressValue() const { return m_google ? m_google->runDone() : 0; }
int GoogleDriveState::progressTotal() const {
    // The total is what is done plus what still waits: 3 done and 5 queued give 8. It is at least
    // 1, so a progress bar never gets an empty range when both are 0.
    return m_google ? std::max(1, m_google->runDone() + m_google->queued()) : 1;
}

QString GoogleDriveState::doneLine() const {
    // Unlike progressTotal(), this total is not raised to 1, so the line reads 0/0 when nothing
    // has run or waits.
    const int done = progressValue(), all = m_google ? m_google->runDone() + m_google->queued() : 0;
    return text(localized(QT_TRANSLATE_NOOP("Velmora", "Đã xong %lld/%lld ảnh · ảnh hiện dần trong thư mục"),
                          {std::to_string(done), std::to_string(all)}));
}

QString GoogleDriveState::waitingTitle() const {
    return text(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đang chờ: %n ảnh"), m_google ? m_google->queued() : 0));
}

QVariantList GoogleDriveState::waiting() const { return m_google ? waitingRows(m_google->queue()) : QVariantList(); }

QVariantList GoogleDriveState::waitingRows(const std::vector<GoogleJob>& queue) {
    QVariantList rows;
    // Taken from the front of the queue; a shorter queue gives fewer rows.
    for (std::size_t i = 0; i < std::min(kWaitingShown, queue.size()); ++i) {
        const GoogleJob& job = queue[i];
        QString line = text(job.file.filename().string()) + " → " + text(job.albumTitle);
        // The attempts count the tries already made, so the number shown is the next one: after 1
        // attempt the row says 2. A job not yet tried gets no suffix.
        if (job.attempts >= 1)
            line +=
                text(localized(QT_TRANSLATE_NOOP("Velmora", " (lần thử %lld)"), {std::to_string(job.attempts + 1)}));
        rows.append(QVariantMap{{QStringLiteral("path"), text(job.file.string())}, {QStringLiteral("text"), line}});
    }
    return rows;
}

QString GoogleDriveState::moreWaiting() const {
    // The size is compared before the subtraction below, which is unsigned and would wrap for a
    // short queue. With 5 jobs the line counts 2 more.
    if (!m_google || m_google->queue().size() <= kWaitingShown) return {};
    return text(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "… và %n ảnh khác"), m_google->queue().size() - kWaitingShown));
}

bool GoogleDriveState::showsClearQueue() const { return m_google && m_google->queued() > 0; }

int GoogleDriveState::action() const {
    if (!m_google) return NoAction;
    return actionFor(connected(), m_google->queued(), running(), m_google->lastError().has_value());
}

GoogleDriveState::Action GoogleDriveState::actionFor(bool connected, int queued, bool running, bool hasError) {
    // The order decides. A missing connection comes first, because retrying needs an account. Jobs
    // that wait with nothing running offer a retry, even when there is also an error. Hiding the
    // message is left for an error with an empty queue, and a run in progress with jobs waiting
    // offers nothing.
    if (!connected) return Reconnect;
    if (queued > 0 && !running) return Retry;
    if (queued == 0 && hasError) return HideMessage;
    return NoAction;
}

QString GoogleDriveState::when(const Date& date, const QDateTime& now) {
    // The date holds seconds with a fraction; it is rounded to whole milliseconds, so 1.2346 s
    // becomes 1235 ms.
    const QDateTime at = QDateTime::fromMSecsSinceEpoch((long long)std::llround(date.unixSeconds() * 1000));
    // Calendar days are compared, not elapsed hours: 23:50 seen at 00:10 is no longer today and
    // gets the full date.
    if (at.date() == now.date())
        return text(localized(QT_TRANSLATE_NOOP("Velmora", "hôm nay %@"),
                              {QLocale().toString(at.time(), QLocale::ShortFormat).toStdString()}));
    return QLocale().toString(at, QLocale::ShortFormat);
}

QVariantList GoogleDriveState::historyRows() const {
    return m_google ? historyRowsOf(m_google->history(), m_now()) : QVariantList();
}

QVariantList GoogleDriveState::historyRowsOf(const std::vector<GoogleUploadRecord>& history, const QDateTime& now) {
    QVariantList rows;
    for (const auto& entry : history) {
        // The presence of an error text alone marks an entry as failed; it then picks the icon,
        // the tone, the tip and which count is shown.
        const bool failed = entry.error.has_value();
        QString tip;
        if (failed) {
            tip = text(*entry.error);
        } else {
            QStringList names;
            // With 10 files the tip lists the first 8 and ends in an ellipsis; with exactly 8 it
            // lists them all without one.
            for (std::size_t i = 0; i < std::min(kTipNames, entry.files.size()); ++i)
                names.append(text(entry.files[i]));
            tip = names.join(QStringLiteral(", ")) + (entry.files.size() > kTipNames ? QStringLiteral("…") : QString());
        }
        const QString detail = failed ? text(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Lỗi %n ảnh"), entry.failed))
                                      : text(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh"), entry.count));
        const QString url = text(entry.albumURL.value_or(""));
        const QString open = text(localized(QT_TRANSLATE_NOOP("Velmora", "Mở thư mục trên Google Drive")));
        // The url is carried as stored, while opens tells whether it passed the web check, so the
        // view should go by opens before opening it.
        rows.append(
            QVariantMap{{QStringLiteral("id"), text(entry.id.string())},
                        {QStringLiteral("icon"), failed ? "exclamationmark.triangle.fill" : "checkmark.circle.fill"},
                        {QStringLiteral("tone"), failed ? "warning" : "success"},
                        {QStringLiteral("title"), text(entry.albumTitle)},
                        {QStringLiteral("detail"), detail + " · " + when(entry.date, now)},
                        {QStringLiteral("url"), url},
                        {QStringLiteral("opens"), parses(entry.albumURL)},
                        {QStringLiteral("tip"), url.isEmpty() ? tip : open + "\n" + tip}});
    }
    return rows;
}

QVariantList GoogleDriveState::albumRows() const {
    QVariantList rows;
    if (!m_google) return rows;
    // Read once, so every row is judged against the same moment even around midnight.
    const QDateTime now = m_now();
    for (const auto& group : m_google->historyAlbums()) {
        const QString url = text(group.url.value_or(""));
        // The title doubles as the row's id, so the model tells albums apart by title here, not by
        // a UUID as in the history rows.
        rows.append(QVariantMap{
            {QStringLiteral("id"), text(group.title)},
            {QStringLiteral("icon"), "rectangle.stack.fill"},
            {QStringLiteral("tone"), "accent"},
            {QStringLiteral("title"), text(group.title)},
            {QStringLiteral("detail"), text(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh · lần cuối %@"),
                                                           group.count, {when(group.last, now).toStdString()}))},
            {QStringLiteral("url"), url},
            {QStringLiteral("opens"), parses(group.url)},
            {QStringLiteral("tip"),
             url.isEmpty() ? QString()
                           : text(localized(QT_TRANSLATE_NOOP("Velmora", "Mở thư mục trên Google Drive")))}});
    }
    return rows;
}

// Clearing belongs to the history tab only; the album tab is a grouping of the same records.
bool GoogleDriveState::canClearHistory() const { return m_tab == History && m_google && !m_google->history().empty(); }

void GoogleDriveState::connectAccount() {
    if (!m_google || m_google->connecting()) return;
    // The lambda captures nothing and takes the pointer as a parameter, because parameters are
    // copied into the coroutine's frame, while captures would die with the temporary lambda at the
    // first suspension.
    [](QPointer<GoogleDrive> google) -> QCoro::Task<> { co_await google->connectAccount(false); }(m_google);
}

void GoogleDriveState::reconnect() {
    if (!m_google || m_google->connecting()) return;
    [](QPointer<GoogleDrive> google) -> QCoro::Task<> {
        const bool connected = co_await google->connectAccount(false);
        // The delivery may be destroyed while the sign-in is open, so the guarded pointer is
        // tested again after the wait. The queue is retried only after a successful sign-in.
        if (connected && google) google->retry();
    }(m_google);
}

void GoogleDriveState::disconnectAccount() {
    if (m_google) m_google->disconnectAccount();
}
void GoogleDriveState::retry() {
    if (m_google) m_google->retry();
}
void GoogleDriveState::clearQueue() {
    if (m_google) m_google->clearQueue();
}
void GoogleDriveState::hideMessage() {
    if (m_google) m_google->hideError();
}
void GoogleDriveState::removeHistory(const QString& id) {
    // The id comes back from a row as text; one that does not parse as a UUID is ignored.
    if (const auto uuid = Uuid::parse(id.toStdString()); uuid && m_google) m_google->removeHistory(*uuid);
}
void GoogleDriveState::clearHistory() {
    if (m_google) m_google->clearHistory();
}

QString GoogleDriveState::coverPath(const QString& title) const {
    if (!m_catalog || !m_projects) return {};
    for (const Album& album : m_catalog->albums()) {
        // Albums are matched by title because the history groups carry no album id. The first
        // session album with that name decides, and if it has no cover the result is empty,
        // without looking at later ones.
        if (!album.kind.isSession() || text(album.name) != title) continue;
        const PhotoRef cover = m_projects->cover(album);
        return cover ? text(cover->url.string()) : QString();
    }
    return {};
}

}  // namespace velmora::ui
