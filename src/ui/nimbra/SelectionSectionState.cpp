/*
 * Keeps the picks of one project's live album up to date and offers them as bindable texts and
 * counts. The getters store no result: they look the project up in the catalog again, and its live
 * album's id keys the details held by the client selection, so `changed` is what makes bindings
 * read anew. Setters that can alter which album is live or on screen end in restartLoop(), which
 * starts or ends the polling. load() schedules its own next round through the timer, while a
 * generation number and a shared alive flag stop rounds that come too late.
 */
#include "nimbra/SelectionSectionState.h"

#include "delivery/ClientSelection.h"
#include "delivery/GalleryDates.h"
#include "delivery/LiveGallery.h"
#include "library/Library.h"
#include "library/Screens.h"
#include "nimbra/LinkActions.h"
#include "nimbra/SessionGuideSteps.h"

#include <QLocale>
#include <QTimer>

#include <set>

#include <qcoro/qcorotask.h>

namespace velmora::ui {

namespace {

class QtPicksTimer : public PicksTimer {
public:
    void after(double seconds, std::function<void()> wake) override {
        // Milliseconds, so the 15 second interval becomes 15000. No context object is passed, so
        // `wake` still runs after its requester is destroyed and has to check for that itself.
        QTimer::singleShot(int(seconds * 1000), std::move(wake));
    }
};

// A name without its extension, upper-cased: the key hearts and photos are matched by.
QString stemKey(const std::string& name) {
    const std::filesystem::path path(name);
    // Only the last extension goes: "img_01.edit.jpg" becomes "IMG_01.EDIT".
    return QString::fromStdString(path.stem().string()).toUpper();
}
}  // namespace

int selectInGrid(BrowsingState& browsing, SelectionState& selection, Navigation& navigation, const Uuid& project,
                 const std::vector<std::string>& names) {
    std::set<QString> wanted;
    for (const std::string& name : names) wanted.insert(stemKey(std::filesystem::path(name).filename().string()));
    std::vector<Uuid> ids;
    // Two photos that share a stem, such as "A.RAW" and "A.JPG", both match the one name "a.jpg",
    // so the result can be larger than the number of names.
    for (const PhotoRef& photo : browsing.photos(LibrarySource::album(project)))
        if (photo && wanted.contains(stemKey(photo->name()))) ids.push_back(photo->id);
    navigation.setViewMode(ViewMode::Grid);
    selection.setSelection(std::set<Uuid>(ids.begin(), ids.end()));
    // The first match in the order the album lists its photos becomes current. With no match, both
    // the selection and the current photo are cleared.
    selection.setCurrentID(ids.empty() ? std::nullopt : std::optional(ids.front()));
    navigation.setLastMessage((SelectionSectionState::tr("Đã chọn ") + QString::number(ids.size()) +
                               SelectionSectionState::tr(" ảnh khách thích"))
                                  .toStdString());
    return int(ids.size());
}

SelectionSectionState::SelectionSectionState(QObject* parent) : QObject(parent) {}

// Pending coroutines and timer callbacks hold their own reference to this flag, so they can still
// read it once the object is gone.
SelectionSectionState::~SelectionSectionState() { *m_alive = false; }

ClientSelection& SelectionSectionState::selection() const {
    // The QPointer is null when none was set and also after the one set was destroyed; both cases
    // fall back to the shared object.
    return m_selection ? *m_selection : ClientSelection::shared();
}

void SelectionSectionState::setSelection(ClientSelection* selection) {
    // The old object's signals are cut first; otherwise it would go on triggering `changed` after
    // being replaced.
    QObject::disconnect(m_details);
    QObject::disconnect(m_error);
    m_selection = selection;
    m_details = connect(&this->selection(), &ClientSelection::detailsChanged, this, &SelectionSectionState::changed);
    m_error = connect(&this->selection(), &ClientSelection::errorChanged, this, &SelectionSectionState::changed);
    Q_EMIT changed();
    restartLoop();
}

void SelectionSectionState::setTimer(PicksTimer* timer) { m_timer = timer; }

void SelectionSectionState::setCatalog(PhotoCatalog* catalog) {
    // Without a call to setSelection(), this first catalog wires up the shared selection, so its
    // details and errors are heard.
    if (!m_details) setSelection(m_selection);
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged}, this, [this] {
        Q_EMIT changed();
        // An album change can add or remove the live album, which decides whether there is
        // anything to poll.
        restartLoop();
    });
    Q_EMIT partsChanged();
    Q_EMIT changed();
    restartLoop();
}

void SelectionSectionState::setBrowsing(BrowsingState* browsing) {
    if (m_browsing.hold(browsing)) Q_EMIT partsChanged();
}

void SelectionSectionState::setSelectionState(SelectionState* selectionState) {
    if (m_selectionState.hold(selectionState)) Q_EMIT partsChanged();
}

void SelectionSectionState::setNavigation(Navigation* navigation) {
    if (m_navigation.hold(navigation)) Q_EMIT partsChanged();
}

void SelectionSectionState::setImporter(Importer* importer) {
    if (m_importer.hold(importer)) Q_EMIT partsChanged();
}

void SelectionSectionState::setExports(Exports* exports) {
    if (m_exports.hold(exports)) Q_EMIT partsChanged();
}

void SelectionSectionState::setProjectId(const QString& id) {
    if (id == m_projectId) return;
    m_projectId = id;
    Q_EMIT projectChanged();
    Q_EMIT changed();
    restartLoop();
}

void SelectionSectionState::setActive(bool active) {
    if (active == m_active) return;
    m_active = active;
    Q_EMIT activeChanged();
    restartLoop();
}

const Album* SelectionSectionState::project() const {
    const auto id = Uuid::parse(m_projectId.toStdString());
    // An id that does not parse, or no catalog yet, counts as no project. The lookup is repeated
    // on each call instead of keeping a pointer across catalog changes.
    return m_catalog && id ? m_catalog->album(*id) : nullptr;
}

const LiveGallery* SelectionSectionState::live() const {
    const Album* found = project();
    // Points inside the album's optional, so the result is valid no longer than that album is.
    return found && found->live ? &*found->live : nullptr;
}

QString SelectionSectionState::galleryId() const { return live() ? QString::fromStdString(live()->id) : QString(); }

// Callers test this before details().at(), which has no entry to give until the album's picks have
// been loaded.
bool SelectionSectionState::hasDetail() const { return live() && selection().details().contains(live()->id); }

int SelectionSectionState::heartedCount() const {
    if (!hasDetail()) return 0;
    return int(selection().details().at(live()->id).hearted.size());
}

QString SelectionSectionState::submitted() const {
    return hasDetail() ? submittedLine(selection().details().at(live()->id).submittedAt) : QString();
}

QString SelectionSectionState::note() const {
    if (!hasDetail()) return {};
    const auto& note = selection().details().at(live()->id).note;
    return note ? QString::fromStdString(*note) : QString();
}

QString SelectionSectionState::waiting() const {
    // While a detail is held, a later refresh error stays out of sight and the known picks remain
    // shown. Before that, the error takes the place of the loading text.
    if (hasDetail()) return {};
    const auto& error = selection().error();
    return error ? QString::fromStdString(*error) : tr("Đang tải lựa chọn…");
}

QString SelectionSectionState::copyTitle() const {
    const Album* found = project();
    return found ? QString::fromStdString(found->name) : QString();
}

QString SelectionSectionState::copyBaseFolder() const {
    const Album* found = project();
    if (!found || !m_importer) return {};
    const std::string* folder = found->kind.sessionPath();
    return QString::fromStdString(folder ? *folder : m_importer->importSettings().rootFolder);
}

void SelectionSectionState::setUpCopy(OriginalsCopyState* copy) {
    const Album* found = project();
    if (!copy || !found || !live()) return;
    copy->setProject({.browsing = m_browsing, .exports = m_exports, .navigation = m_navigation, .importer = m_importer},
                     found->id.string());
    const std::string* folder = found->kind.sessionPath();
    // The last argument is the project's own session path and is empty when it has none, whereas
    // copyBaseFolder() falls back to the import root in that case.
    copy->setUp(galleryId(), copyTitle(), copyBaseFolder(), folder ? QString::fromStdString(*folder) : QString());
}

QString SelectionSectionState::submittedLine(const std::optional<std::string>& submittedAt) {
    if (!submittedAt) return {};
    const auto date = gallery::serviceDate(*submittedAt);
    if (!date) return {};
    const QLocale locale;
    // With a short time format of "HH:mm" the pattern is "HH:mm d MMM", so 14:05 on 7 June reads
    // "14:05 7 Jun" in English.
    QString format = locale.timeFormat(QLocale::ShortFormat) + QStringLiteral(" d MMM");
    return tr("Đã gửi ") + locale.toString(date->toLocalTime(), format);
}

void SelectionSectionState::copySelectionLink() {
    const LiveGallery* gallery = live();
    if (!gallery || !m_navigation) return;
    LinkActions::copy(QString::fromStdString(gallery->link));
    // The session guide reads this same mark to tick off its step about sending the link.
    Library::defaults().setBoolean(guideMarks::linkKey(gallery->id), true);
    m_navigation->setLastMessage(tr("Đã chép link chọn ảnh — gửi cho cô dâu chú rể").toStdString());
}

void SelectionSectionState::selectHearted() {
    const auto id = Uuid::parse(m_projectId.toStdString());
    if (!m_browsing || !m_selectionState || !m_navigation || !id || !hasDetail()) return;
    selectInGrid(*m_browsing, *m_selectionState, *m_navigation, *id, selection().details().at(live()->id).hearted);
}

void SelectionSectionState::restartLoop() {
    // An empty string stands for "not polling": off screen, no project or no live album.
    const std::string gallery = m_active && live() ? live()->id : std::string();
    // Unrelated album changes end here, so they do not add a second loop for the same album. Going
    // off screen turns "g1" into "", which raises the generation and starts nothing; coming back
    // loads at once.
    if (gallery == m_loopGallery) return;
    m_loopGallery = gallery;
    const std::uint64_t generation = ++m_generation;  // an earlier loop stops at its next step
    if (!gallery.empty()) load(generation);
}

void SelectionSectionState::load(std::uint64_t generation) {
    // The lambda captures nothing because it is destroyed when the call returns, while the
    // coroutine may still be suspended. Parameters are copied into the coroutine's frame and last
    // as long as it does.
    [[maybe_unused]] auto task = [](SelectionSectionState* self, std::uint64_t generation) -> QCoro::Task<> {
        const std::shared_ptr<bool> alive = self->m_alive;
        const std::string gallery = self->m_loopGallery;
        QPointer<ClientSelection> selection(&self->selection());
        co_await selection->refresh(gallery);
        // The flag must be tested first, since reading m_generation through a destroyed `self`
        // would be invalid. A superseded round leaves here without marking anything seen or
        // scheduling another.
        if (!*alive || generation != self->m_generation || !selection) co_return;
        selection->markSeen(gallery);
        if (!self->m_timer) self->m_timer = (self->m_ownTimer = std::make_unique<QtPicksTimer>()).get();
        // The wait starts only after the refresh has ended, so slow loads of one loop do not
        // overlap. A failure reported through error() does not end the polling.
        self->m_timer->after(kInterval, [self, alive, generation] {
            if (*alive && generation == self->m_generation) self->load(generation);
        });
    }(this, generation);
}

}  // namespace velmora::ui
