/*
 * Keeps the upload-status panel in step with the engine, the client albums and the catalog. Their
 * signals lead to redraw(), which rebuilds the cards and waiting lines in full, gives them to the
 * two models and then emits changed(). The status texts are not stored but read from the engine
 * when asked for. Parts may be set in any order: a setter rewires or redraws where its part
 * affects the rows, and what needs a missing part stays empty or does nothing.
 */
#include "nimbra/NimbraStatusState.h"

#include "delivery/ClientSelection.h"
#include "delivery/LiveShare.h"
#include "library/Library.h"
#include "library/PhotoItem.h"
#include "library/Screens.h"
#include "nimbra/LinkActions.h"
#include "nimbra/SessionGuideSteps.h"
#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QLocale>

#include <algorithm>

namespace velmora::ui {
namespace {

QString say(const char* key) { return QString::fromStdString(localized(key)); }
QString say(const char* key, long long number) {
    return QString::fromStdString(localized(key, {std::to_string(number)}));
}

// Gives the untranslated key: QT_TRANSLATE_NOOP only marks the text for translation, and say()
// looks it up when a row is built. Null for a gallery known only from the queue, whose row then
// has no kind.
const char* kindKey(StatusCard::Source source) {
    switch (source) {
    case StatusCard::Source::Live: return QT_TRANSLATE_NOOP("Velmora", "Giao ảnh live");
    case StatusCard::Source::Delivery: return QT_TRANSLATE_NOOP("Velmora", "Ảnh đã chỉnh");
    case StatusCard::Source::Folder: return QT_TRANSLATE_NOOP("Velmora", "Thư mục");
    case StatusCard::Source::Queue: return nullptr;
    }
    return nullptr;
}

// Live and queue-only cards share the default symbol.
const char* kindSymbol(StatusCard::Source source) {
    switch (source) {
    case StatusCard::Source::Delivery: return "sparkles";
    case StatusCard::Source::Folder: return "folder";
    default: return "dot.radiowaves.left.and.right";
    }
}

}  // namespace

NimbraStatusState::NimbraStatusState(QObject* parent) : QObject(parent) {}

// QObject's own destructor would also cut these connections, but only after the members are gone;
// a signal in between would make redraw() use dead models.
NimbraStatusState::~NimbraStatusState() {
    for (const auto& watch : m_watches) QObject::disconnect(watch);
}

NimbraUsageFacts NimbraStatusState::usage() const { return {selection().usage()}; }

// Looked up at each call and not stored, so code here must go through this method to follow a
// change of selection.
ClientSelection& NimbraStatusState::selection() const { return m_selection ? *m_selection : ClientSelection::shared(); }

// The usage is read from the selection, so a new one changes it even though no usage signal was
// sent.
void NimbraStatusState::setSelection(ClientSelection* selection) {
    m_selection = selection;
    watch();
    Q_EMIT usageChanged();
}

void NimbraStatusState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    // These connections belong to the held catalog and not to m_watches, so watch() leaves them
    // alone.
    m_catalog.follow({&PhotoCatalog::albumsChanged, &PhotoCatalog::itemsChanged}, this, &NimbraStatusState::redraw);
    Q_EMIT partsChanged();
    redraw();
}

// The projects serve only to find covers, and none of their signals is followed here: a new cover
// shows at the next redraw.
void NimbraStatusState::setProjects(Projects* projects) {
    if (!m_projects.hold(projects)) return;
    Q_EMIT partsChanged();
    redraw();
}

void NimbraStatusState::setUploads(Uploads* uploads) {
    if (!m_uploads.hold(uploads)) return;
    // The engine belongs to the uploads, so its signals have to be connected anew; watch() also
    // redraws.
    watch();
    Q_EMIT partsChanged();
}

// Neither the exports nor the navigation feeds a row, so setting them needs no redraw.
void NimbraStatusState::setExports(Exports* exports) {
    if (m_exports.hold(exports)) Q_EMIT partsChanged();
}

void NimbraStatusState::setNavigation(Navigation* navigation) {
    if (m_navigation.hold(navigation)) Q_EMIT partsChanged();
}

// Drops the old connections before making new ones; otherwise a second call would redraw twice per
// signal and still listen to the former engine.
void NimbraStatusState::watch() {
    for (const auto& watch : m_watches) QObject::disconnect(watch);
    m_watches.clear();
    m_watches.push_back(connect(&selection(), &ClientSelection::galleriesChanged, this, &NimbraStatusState::redraw));
    m_watches.push_back(connect(&selection(), &ClientSelection::usageChanged, this, &NimbraStatusState::usageChanged));
    if (m_uploads) {
        LiveShare& engine = m_uploads->liveShare();
        // A braced list in a range-for needs one common type, so a signal with another signature
        // must be connected separately.
        for (auto signal : {&LiveShare::queueChanged, &LiveShare::sentChanged, &LiveShare::uploadingChanged,
                            &LiveShare::videoProgressChanged, &LiveShare::lastErrorChanged, &LiveShare::foldersChanged,
                            &LiveShare::blockedChanged})
            m_watches.push_back(connect(&engine, signal, this, &NimbraStatusState::redraw));
    }
    redraw();
}

// Needs the uploads and the catalog, which it uses unchecked; redraw() calls it only when both are
// set.
NimbraStatusRows::Row NimbraStatusState::row(const StatusCard& card) const {
    const LiveShare& engine = m_uploads->liveShare();
    NimbraStatusRows::Row row{.card = card};
    if (const char* key = kindKey(card.source)) row.kind = say(key);
    row.symbol = QString::fromLatin1(kindSymbol(card.source));
    const auto& listed = selection().galleries();
    const auto remote = std::find_if(listed.begin(), listed.end(),
                                     [&](const gallery::Remote& gallery) { return gallery.id == card.id; });
    if (card.project && m_projects)
        if (const Album* project = m_catalog->album(*card.project))
            if (const PhotoRef cover = m_projects->cover(*project))
                row.cover = QString::fromStdString(cover->url.string());
    // The project's own cover comes first; the service's picture is set only when there is none
    // and the gallery is listed.
    if (row.cover.isEmpty() && remote != listed.end()) row.thumb = remoteThumb(remote->thumb);

    const auto sent = engine.sent().find(card.id);
    const int pending = engine.pending(card.id);
    const long long hearts = remote == listed.end() ? 0 : remote->hearts;
    row.blocked = engine.blocked().contains(card.id);
    // The sent count is always shown, as 0 for a gallery with no entry, and the other parts only
    // when they apply. With 12 sent, 3 waiting, no hearts and no block, two parts are joined.
    QStringList parts{
        say(QT_TRANSLATE_NOOP("Velmora", "%lld ảnh đã lên"), sent == engine.sent().end() ? 0 : sent->second)};
    if (pending >= 1) parts << say(QT_TRANSLATE_NOOP("Velmora", "%@ đang chờ"), pending);
    if (hearts >= 1) parts << say(QT_TRANSLATE_NOOP("Velmora", "♥ %@ ảnh khách chọn"), hearts);
    if (row.blocked) parts << say(QT_TRANSLATE_NOOP("Velmora", "đang dừng"));
    row.counts = parts.join(QStringLiteral(" · "));
    const auto& uploads = engine.lastUploadDates();
    const auto last = uploads.find(card.id);
    const QString when =
        last == uploads.end()
            ? QString()
            : QLocale().toString(
                  QDateTime::fromMSecsSinceEpoch(qint64(last->second.unixSeconds() * 1000)).toLocalTime(),
                  QLocale::ShortFormat);
    row.time =
        QStringLiteral(" · ") + (when.isEmpty() ? QString() : say(QT_TRANSLATE_NOOP("Velmora", "lên lúc ")) + when);
    return row;
}

// Both lists are shown even when empty, so losing the uploads clears the panel. Without a catalog
// the waiting lines still appear, but no cards. changed() comes last so that its listeners find
// the models already up to date.
void NimbraStatusState::redraw() {
    std::vector<NimbraStatusRows::Row> rows;
    std::vector<NimbraWaitingLines::Line> lines;
    if (m_uploads) {
        const LiveShare& engine = m_uploads->liveShare();
        if (m_catalog)
            for (const StatusCard& card : statusCards(m_catalog->albums(), engine, selection().galleries()))
                rows.push_back(row(card));
        lines = NimbraWaitingLines::of(engine);
    }
    m_rows.show(std::move(rows));
    m_waiting.show(std::move(lines));
    Q_EMIT changed();
}

// Jobs of a blocked gallery count too as long as they are in the queue, so this can be true while
// nothing moves.
bool NimbraStatusState::sending() const { return m_uploads && !m_uploads->liveShare().queue().empty(); }

QString NimbraStatusState::statusText() const {
    if (!m_uploads) return {};
    const LiveShare& engine = m_uploads->liveShare();
    if (!engine.queue().empty())
        return QString::fromStdString(
            localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đang tải %n ảnh lên Nimbra…"), engine.queueLength()));
    // An empty queue has two meanings, told apart by the sent counts: nothing sent yet, or
    // finished.
    return engine.sent().empty() ? say(QT_TRANSLATE_NOOP("Velmora", "Không có ảnh nào đang tải lên"))
                                 : say(QT_TRANSLATE_NOOP("Velmora", "Đã tải xong"));
}

QString NimbraStatusState::lastError() const {
    if (!m_uploads) return {};
    const auto& error = m_uploads->liveShare().lastError();
    return error ? QString::fromStdString(*error) : QString();
}

QString NimbraStatusState::moreText() const {
    if (!m_uploads) return {};
    const auto jobs = m_uploads->liveShare().queue().size();
    // Also guards the unsigned subtraction below, which would wrap with fewer than 30 jobs. With
    // 42 jobs the text counts 12 more.
    if (jobs <= NimbraWaitingLines::kShown) return {};
    return QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "… và %n ảnh nữa"),
                                                 (long long)(jobs - NimbraWaitingLines::kShown)));
}

// -1 stands for no estimate, either because there are no uploads or because the engine has no
// value.
double NimbraStatusState::uploadSeconds() const {
    return m_uploads ? m_uploads->liveShare().uploadSeconds().value_or(-1) : -1;
}

void NimbraStatusState::appear() {
    // Runs on after the panel has gone; the list's own owner outlives it.
    [[maybe_unused]] auto task = selection().refreshGalleries();
}

void NimbraStatusState::retry() {
    if (m_uploads) m_uploads->liveShare().retry();
}

// The link is copied even without a navigation; only the status line needs one.
void NimbraStatusState::copyGuestLink(const QString& link) {
    LinkActions::copy(link);
    if (m_navigation) m_navigation->setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã chép link khách mời")));
}

void NimbraStatusState::copyPickLink(const QString& gallery, const QString& link) {
    LinkActions::copy(link);
    // Records under this gallery's key that its pick link was copied, whether or not a status line
    // can be shown.
    Library::defaults().setBoolean(guideMarks::linkKey(gallery.toStdString()), true);
    if (m_navigation) m_navigation->setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã chép link chọn ảnh")));
}

void NimbraStatusState::openLink(const QString& link) { LinkActions::open(link); }

void NimbraStatusState::openManager() {
    // Both parts are checked before either is used, so the export jobs are not hidden when the
    // manager's screen cannot be opened.
    if (!m_exports || !m_navigation) return;
    m_exports->setShowExportJobs(false);
    m_navigation->setScreen(Screen::Nimbra);
}

}  // namespace velmora::ui
