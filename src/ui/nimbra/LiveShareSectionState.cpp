/*
 * Derives what a project's live album panel shows from the catalog, the uploads with their engine,
 * the client albums and the studio profile, and passes the panel's actions on to them. Their
 * signals are funnelled into `changed`, which makes QML read the getters again and also runs
 * redraw() here. redraw() fills the settings summary and, once start() has run, asks for the album
 * list when the live album is a new one. Values are looked up on each read; what is kept is mainly
 * the project id and the gallery last asked for.
 */
#include "nimbra/LiveShareSectionState.h"

#include "delivery/ClientSelection.h"
#include "delivery/GuestSettings.h"
#include "delivery/LiveGallery.h"
#include "delivery/LiveShare.h"
#include "library/Library.h"
#include "nimbra/AlbumEditState.h"
#include "nimbra/LinkActions.h"
#include "nimbra/SessionGuideSteps.h"
#include "service/Studio.h"
#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <QDesktopServices>
#include <QLocale>
#include <QStandardPaths>

namespace velmora::ui {

LiveShareSectionState::LiveShareSectionState(QObject* parent) : QObject(parent) {
    // Connected in the constructor, so redraw() runs ahead of slots connected later and the
    // summary is already current when they read it. redraw() must not emit `changed` itself, or it
    // would call itself without end.
    connect(this, &LiveShareSectionState::changed, this, &LiveShareSectionState::redraw);
}

ClientSelection& LiveShareSectionState::selection() const {
    // The pointer clears itself when the object is destroyed, and reads then go to the shared one.
    return m_selection ? *m_selection : ClientSelection::shared();
}

Studio& LiveShareSectionState::studioModel() const { return m_studio ? *m_studio : Studio::shared(); }

void LiveShareSectionState::setSelection(ClientSelection* selection) {
    m_selection = selection;
    m_refreshed.reset();  // another list: asked again
    // Has to follow the reset: with uploads set, this emits `changed`, which reaches refreshFor()
    // and asks the new list at once.
    watchEngine();
}

void LiveShareSectionState::setStudio(Studio* studio) {
    m_studio = studio;
    watchEngine();
}

void LiveShareSectionState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged, &PhotoCatalog::itemsChanged}, this,
                     &LiveShareSectionState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void LiveShareSectionState::setUploads(Uploads* uploads) {
    if (!m_uploads.hold(uploads)) return;
    m_uploads.follow({&Uploads::uploadsChanged}, this, &LiveShareSectionState::changed);
    watchEngine();
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void LiveShareSectionState::setNavigation(Navigation* navigation) {
    if (!m_navigation.hold(navigation)) return;
    // No property notified by `changed` reads the navigation, so `changed` is not needed here.
    Q_EMIT partsChanged();
}

// Moves the connections to the engine, client albums and studio now in force, so it must run
// whenever one of them is replaced. The old connections go first, or a single event would emit
// `changed` several times. Without uploads nothing is watched and nothing is emitted from here.
void LiveShareSectionState::watchEngine() {
    for (const auto& watch : m_watches) QObject::disconnect(watch);
    m_watches.clear();
    if (!m_uploads) return;
    const auto redraw = [this] { Q_EMIT changed(); };
    LiveShare& engine = m_uploads->liveShare();
    for (auto signal : {&LiveShare::sentChanged, &LiveShare::queueChanged, &LiveShare::usageChanged,
                        &LiveShare::lastErrorChanged, &LiveShare::blockedChanged})
        m_watches.push_back(connect(&engine, signal, this, redraw));
    m_watches.push_back(connect(&engine, &LiveShare::passProgressChanged, this, redraw));
    m_watches.push_back(connect(&selection(), &ClientSelection::galleriesChanged, this, redraw));
    m_watches.push_back(connect(&studioModel(), &Studio::changed, this, redraw));
    Q_EMIT changed();
}

void LiveShareSectionState::setProjectId(const QString& id) {
    if (id == m_projectId) return;
    m_projectId = id;
    Q_EMIT changed();
}

// Without the uploads the project has no live album to show: nothing of it shows.
const Album* LiveShareSectionState::project() const {
    const auto id = Uuid::parse(m_projectId.toStdString());
    // A non-null project thus implies that the uploads are set. live() and remote() build on it,
    // and methods such as sent(), pending(), blocked() and setLive() use m_uploads without a check
    // of their own on that ground; loosening this condition would make them dereference null.
    return m_catalog && m_uploads && id ? m_catalog->album(*id) : nullptr;
}

const LiveGallery* LiveShareSectionState::live() const {
    const Album* found = project();
    return found && found->live ? &*found->live : nullptr;
}

// Finds the service's record of the live album by its id. Null means there is no live album or the
// list does not hold it, and the panel then offers no editing. The pointer goes into the list
// itself, so it is used at once and not kept across a refresh.
const gallery::Remote* LiveShareSectionState::remote() const {
    const LiveGallery* gallery = live();
    if (!gallery) return nullptr;
    for (const auto& album : selection().galleries())
        if (album.id == gallery->id) return &album;
    return nullptr;
}

// The order of the tests decides: a missing token wins over everything else, so a project with a
// live album still reads SignedOut until there is one. Only a session project gets as far as
// NoAlbum or Live.
LiveShareSectionState::Stage LiveShareSectionState::stage() const {
    if (!m_uploads || !m_uploads->liveShare().token()) return Stage::SignedOut;
    const Album* found = project();
    if (!found || !found->kind.isSession()) return Stage::NoSession;
    return found->live ? Stage::Live : Stage::NoAlbum;
}

QString LiveShareSectionState::title() const {
    const Album* found = project();
    return found ? QString::fromStdString(found->name) : QString();
}

QString LiveShareSectionState::galleryId() const { return live() ? QString::fromStdString(live()->id) : QString(); }
QString LiveShareSectionState::guestLink() const {
    return live() ? QString::fromStdString(live()->guestLink) : QString();
}
QString LiveShareSectionState::selectionLink() const {
    return live() ? QString::fromStdString(live()->link) : QString();
}

int LiveShareSectionState::sent() const {
    if (!live()) return 0;
    const auto& sent = m_uploads->liveShare().sent();
    const auto found = sent.find(live()->id);
    // The engine may hold no entry for this gallery, which counts as 0 sent.
    return found == sent.end() ? 0 : int(found->second);
}

int LiveShareSectionState::pending() const { return live() ? m_uploads->liveShare().pending(live()->id) : 0; }

int LiveShareSectionState::stale() const { return live() ? int(m_uploads->staleUploads(project()).size()) : 0; }

QString LiveShareSectionState::sentText() const {
    return QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh đã lên"), sent()));
}

QString LiveShareSectionState::pendingText() const {
    return QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh đang chờ"), pending()));
}

QString LiveShareSectionState::staleText() const {
    return QString::fromStdString(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh chờ cập nhật"), stale()));
}

QString LiveShareSectionState::updateStaleText() const {
    return QString::fromStdString(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Cập nhật %n ảnh đã chỉnh lại"), stale()));
}

QString LiveShareSectionState::runSummary() const {
    if (!m_uploads) return {};
    const auto summary = m_uploads->uploadRunSummary();
    return summary ? QString::fromStdString(*summary) : QString();
}

bool LiveShareSectionState::blocked() const { return live() && m_uploads->liveShare().blocked().contains(live()->id); }

QString LiveShareSectionState::pin() const { return QString::fromStdString(guest().pin); }
bool LiveShareSectionState::faces() const { return guest().faces; }
bool LiveShareSectionState::requests() const { return guest().requests; }
GuestSettings LiveShareSectionState::guest() const {
    // Without a live album the default settings stand in, so pin(), faces() and requests() need no
    // test of their own.
    return live() ? currentGuestSettings(*live(), selection().galleries()) : GuestSettings{};
}

QString LiveShareSectionState::studio() const {
    const auto& info = studioModel().info();
    return info && info->name ? QString::fromStdString(*info->name) : QString();
}

// Built anew on each call from the engine's usage and from whether a live album exists; the quota
// properties in the header each take one field of it.
QuotaCard LiveShareSectionState::quota() const {
    if (!m_uploads) return {};
    return QuotaCard::of(m_uploads->liveShare().usage(), live() != nullptr);
}

QString LiveShareSectionState::quotaText() const {
    if (!m_uploads || !m_uploads->liveShare().usage()) return {};
    const NimbraUsage& usage = *m_uploads->liveShare().usage();
    const QLocale locale;
    // Numbers are grouped the way the user's locale does it: used 1200 of 5000 reads "1,200 /
    // 5,000" in US English and "1.200 / 5.000" in Vietnamese.
    return tr("Nimbra: ") + locale.toString(qlonglong(usage.used)) + QStringLiteral(" / ") +
           locale.toString(qlonglong(usage.max)) + tr(" ảnh");
}

QString LiveShareSectionState::quotaFullText() const {
    if (!m_uploads || !m_uploads->liveShare().usage()) return {};
    const NimbraUsage& usage = *m_uploads->liveShare().usage();
    // The line needs both byte counts and a limit of at least 1; otherwise it is empty.
    if (!usage.fullBytes || !usage.fullMax || *usage.fullMax < 1) return {};
    const QLocale locale;
    return tr("Full size") + QStringLiteral(": ") + locale.formattedDataSize(*usage.fullBytes) + QStringLiteral(" / ") +
           locale.formattedDataSize(*usage.fullMax);
}

QString LiveShareSectionState::lastError() const {
    if (!m_uploads) return {};
    const auto& error = m_uploads->liveShare().lastError();
    return error ? QString::fromStdString(*error) : QString();
}

// A slash would be taken as a folder separator in the file name: "Album 12/05" gives "QR - Album
// 12-05".
QString LiveShareSectionState::cardFileName() const { return QStringLiteral("QR - ") + title().replace(u'/', u'-'); }

QUrl LiveShareSectionState::cardFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder);
}

void LiveShareSectionState::start() {
    if (!m_uploads) return;
    // Opens the gate in refreshFor(): before this, changes redraw the panel but do not ask for the
    // list. A call without uploads returns above and leaves the gate shut.
    m_started = true;
    // Giving the engine its account again also starts what is queued.
    m_uploads->liveShare().pump();
    // Noted before asking, so that a `changed` coming back from the refresh does not ask for the
    // same gallery again. With no live album this is an empty string, and the first gallery to
    // appear still triggers a request.
    m_refreshed = galleryId();
    // The task is not waited for; a new list shows through galleriesChanged, which watchEngine()
    // follows.
    [[maybe_unused]] auto task = selection().refreshGalleries();
}

void LiveShareSectionState::redraw() {
    const gallery::Remote* album = remote();
    // An album the service does not list clears the summary, so rows of a previous project do not
    // linger. m_uploads is touched only when a record was found, which implies it is set.
    m_summary.show(
        album ? albumSettingsRows(*album, m_uploads->liveShare().faceReading(), QDateTime::currentDateTimeUtc())
              : std::vector<AlbumSettingsRow>());
    refreshFor(galleryId());
}

void LiveShareSectionState::refreshFor(const QString& gallery) {
    // Asks once for each switch: with "g1" noted, "g1" again does nothing, "g2" asks and is noted,
    // and going back to "g1" asks anew. An empty id is skipped without being noted, so losing the
    // live album and getting the same one back does not ask again.
    if (!m_started || gallery.isEmpty() || gallery == m_refreshed) return;
    m_refreshed = gallery;
    [[maybe_unused]] auto task = selection().refreshGalleries();
}

void LiveShareSectionState::editAlbum(AlbumEditState* sheet) {
    // The sheet starts from the service's record, not the catalog's copy, so nothing happens until
    // the list holds the album.
    if (const gallery::Remote* album = remote(); album && sheet)
        sheet->begin(*album, selection(), m_uploads->liveShare());
}

void LiveShareSectionState::setLive(bool on) {
    const Album* found = project();
    // The uploads take the project's id here, while the engine's counts are keyed by the gallery's
    // id.
    if (found && found->live) m_uploads->setLive(on, found->id);
}

void LiveShareSectionState::updateStale() {
    if (const Album* found = project()) m_uploads->updateStaleUploads(found);
}

void LiveShareSectionState::copyGuestLink() {
    if (!live()) return;
    LinkActions::copy(guestLink());
    if (m_navigation) m_navigation->setLastMessage(tr("Đã chép link khách mời").toStdString());
}

void LiveShareSectionState::reportDialogFailure() {
    if (m_navigation) m_navigation->reportDialogFailure();
}

void LiveShareSectionState::copyLink(const QString& link) {
    LinkActions::copy(link);
    if (m_navigation) m_navigation->setLastMessage(tr("Đã chép link").toStdString());
}

void LiveShareSectionState::openLink(const QString& link) { LinkActions::open(link); }

void LiveShareSectionState::retry() {
    if (m_uploads) m_uploads->liveShare().retry();
}

// Collects the same values the panel shows. An empty studio name or PIN leaves its field unset
// instead of setting an empty text, and the date is the moment of the call.
QRCardFields LiveShareSectionState::card() const {
    QRCardFields card;
    card.title = title();
    card.link = guestLink();
    if (const QString name = studio(); !name.isEmpty()) card.studio = name;
    card.date = QDateTime::currentDateTime();
    if (const QString code = pin(); !code.isEmpty()) card.pin = code;
    card.faces = faces();
    card.requests = requests();
    return card;
}

bool LiveShareSectionState::saveCard(const QUrl& to, bool pdf) {
    // Checked before anything is written: the writers need a path on disk, and a card without a
    // live album would carry no link.
    if (!live() || !to.isLocalFile()) return false;
    const std::filesystem::path file = to.toLocalFile().toStdString();
    const bool written = pdf ? QRCard::writePDF(card(), file) : QRCard::writePNG(card(), file);
    // A failed write ends here, so no card is opened and the guide's step stays unmarked.
    if (!written) return false;
    // Whether the card could be opened does not change the result, since the file is already
    // written.
    if (m_open) m_open(to);
    else QDesktopServices::openUrl(to);
    // The mark is stored under a key made from the gallery's id, so each live album has its own.
    Library::defaults().setBoolean(guideMarks::cardKey(live()->id), true);
    return true;
}

}  // namespace velmora::ui
