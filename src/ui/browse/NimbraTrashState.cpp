/*
 * Turns gestures on a trash sheet into changes of the pick sets or into a Steps value that run()
 * sends. Restores go to run() at once, while permanent deletions first wait in m_question, placed
 * there by ask(), and reach run() through approve(). run() finishes with load(), and apply() then
 * replaces m_trash, drops photo picks that are gone and rebuilds the rows, so the lists change
 * only there. The coroutines started here are not awaited by the gesture, so each keeps a QPointer
 * to this object and checks it after waiting, before it uses members again.
 */
#include "browse/NimbraTrashState.h"

#include "util/Localized.h"

#include <algorithm>
#include <map>

namespace velmora::ui {
namespace {

std::string key(const QString& id) { return id.toStdString(); }

template <class Item>
const Item* findById(const std::vector<Item>& items, const std::string& id) {
    const auto found = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.id == id; });
    // The pointer leads into the vector itself and is good only until apply() replaces m_trash, so
    // callers copy what they need into a Steps or Question.
    return found == items.end() ? nullptr : &*found;
}

std::string purgeTitle(const std::string& title) {
    return localized(QT_TRANSLATE_NOOP("Velmora", "Xoá vĩnh viễn “%@”?"), {title});
}

std::string purgeButton() { return localized(QT_TRANSLATE_NOOP("Velmora", "Xoá vĩnh viễn")); }

std::string noWayBack() { return localized(QT_TRANSLATE_NOOP("Velmora", "Không khôi phục được nữa.")); }

}  // namespace

NimbraTrashState::NimbraTrashState(QObject* parent) : QObject(parent) {}

// m_selection is a QPointer: a host model that has been destroyed reads as null, and the shared
// one takes over.
ClientSelection& NimbraTrashState::selection() const { return m_selection ? *m_selection : ClientSelection::shared(); }

// m_loading starts as true, so the sheet does not count as empty before the first answer. Later
// reloads leave it false.
bool NimbraTrashState::empty() const {
    return !m_loading && m_trash.albums.empty() && m_trash.shares.empty() && m_trash.photos.empty();
}

void NimbraTrashState::setPicking(bool picking) {
    if (picking == m_picking) return;
    m_picking = picking;
    // Leaving keeps the photos picked meanwhile, so the photo bar takes the pick bar's place.
    m_pickedAlbums.clear();
    m_pickedShares.clear();
    // Photos can already be picked outside picking mode; dropping them on entry makes the pick bar
    // start from zero.
    if (picking) m_picked.clear();
    Q_EMIT pickingChanged();
    showPicks();
}

// Counts through pickedSteps(), so the number matches what would be sent: ids no longer in the
// lists are left out, and outside picking mode it is 0. One album, two links and photos {A: [3,
// 5], B: [1]} give 1 + 2 + 3 = 6.
int NimbraTrashState::pickedCount() const {
    const Steps steps = pickedSteps(true);
    std::size_t photos = 0;
    for (const auto& [album, indexes] : steps.photos) photos += indexes.size();
    return int(steps.albums.size() + steps.shares.size() + photos);
}

int NimbraTrashState::pickedPhotoCount() const { return int(selectedPhotos().size()); }

QString NimbraTrashState::questionTitle() const {
    return m_question ? QString::fromStdString(m_question->title) : QString();
}

QString NimbraTrashState::questionMessage() const {
    return m_question ? QString::fromStdString(m_question->message) : QString();
}

QString NimbraTrashState::questionButton() const {
    return m_question ? QString::fromStdString(m_question->button) : QString();
}

void NimbraTrashState::open() {
    if (m_opened) return;
    m_opened = true;
    [[maybe_unused]] auto task = load();
}

QCoro::Task<std::optional<ClientSelection::Trash>> NimbraTrashState::load() {
    const quint64 number = ++m_loadNumber;
    QPointer<NimbraTrashState> self(this);
    auto trash = co_await selection().trashed();
    if (!self) co_return std::nullopt;
    // Overtaken: if load 2 starts while load 1 waits, load 1 finds 1 != 2 and leaves the state
    // alone, yet its caller still receives the lists it fetched.
    if (number != m_loadNumber) co_return trash ? std::optional(std::move(*trash)) : std::nullopt;
    if (trash) {
        // Passes a copy, because the result is moved out to the caller at the end.
        apply(*trash);
        setError(std::nullopt);
    } else {
        const API::Failure* refusal = API::asFailure(trash.error());
        setError(refusal ? refusal->text()
                         : localized(QT_TRANSLATE_NOOP("Velmora", "Chưa tải được Thùng rác — kiểm tra mạng")));
    }
    // Must follow apply(): with loading already off and the old lists still empty, empty() would
    // briefly be true before the first rows appear.
    setLoading(false);
    Q_EMIT loaded();
    co_return trash ? std::optional(std::move(*trash)) : std::nullopt;
}

void NimbraTrashState::apply(ClientSelection::Trash trash) {
    m_trash = std::move(trash);
    std::set<std::string> present;
    for (const auto& photo : m_trash.photos) present.insert(photo.id());
    // Only photo picks are pruned here. Picked album and link ids may outlive their items, which
    // is why pickedSteps() goes through the lists rather than the sets.
    std::erase_if(m_picked, [&present](const std::string& id) { return !present.contains(id); });
    m_rows.show(m_trash, now());
    Q_EMIT listsChanged();
    // Comes after the rebuild so that the new rows receive the remaining picks.
    showPicks();
}

void NimbraTrashState::setError(std::optional<std::string> error) {
    if (error == m_error) return;
    m_error = std::move(error);
    Q_EMIT errorChanged();
}

void NimbraTrashState::setLoading(bool loading) {
    if (loading == m_loading) return;
    m_loading = loading;
    Q_EMIT loadingChanged();
    // empty() also depends on m_loading, and listsChanged is its notify signal.
    Q_EMIT listsChanged();
}

void NimbraTrashState::showPicks() {
    // Album and link picks count only in picking mode, so outside it the rows get empty sets.
    // Photo picks are passed in both modes because the photo bar works without picking mode.
    m_rows.showPicked(m_picking ? m_pickedAlbums : std::set<std::string>{},
                      m_picking ? m_pickedShares : std::set<std::string>{}, m_picked);
    Q_EMIT picksChanged();
}

// Sends the steps strictly one after another. The default outcome counts as success, and after a
// failure each remaining loop breaks at its first check, so nothing further is sent.
QCoro::Task<> NimbraTrashState::run(Steps steps) {
    QPointer<NimbraTrashState> self(this);
    ClientSelection& model = selection();
    API::Reply<void> outcome;
    // No task chosen with ?: inside a co_await: g++ 12 destroys that temporary twice.
    for (const std::string& album : steps.albums) {
        if (!outcome) break;
        if (steps.restore) outcome = co_await model.restore(album);
        else outcome = co_await model.purge(album);
    }
    for (const auto& share : steps.shares) {
        if (!outcome) break;
        if (steps.restore) outcome = co_await model.restoreShare(share);
        else outcome = co_await model.purgeShare(share);
    }
    for (const auto& [album, indexes] : steps.photos) {
        if (!outcome) break;
        // One request covers all the chosen photos of an album; the last argument selects restore
        // or purge.
        outcome = co_await model.trashedPhotos(indexes, album, steps.restore);
    }
    if (steps.emptyAll && outcome) outcome = co_await model.purge(std::nullopt);
    if (!self) co_return;
    if (!outcome) {
        const API::Failure* refusal = API::asFailure(outcome.error());
        setError(refusal ? refusal->text() : localized(QT_TRANSLATE_NOOP("Velmora", "Chưa làm được — kiểm tra mạng")));
    }
    // Reloads after a failure too, since earlier steps may have gone through: if the second of
    // three albums fails, the first has already changed on the service.
    co_await load();
    if (self) Q_EMIT actionFinished();
}

void NimbraTrashState::ask(Question question) {
    m_question = std::move(question);
    Q_EMIT questionChanged();
}

void NimbraTrashState::approve() {
    if (!m_question) return;
    // Cleared before the action runs, so an action that asks again gets its own question.
    Question question = std::move(*m_question);
    m_question.reset();
    Q_EMIT questionChanged();
    // The steps were fixed when the question was asked, so clearing the album and link picks here
    // does not alter what is sent.
    if (question.leavesPicking) setPicking(false);
    [[maybe_unused]] auto task = run(std::move(question.steps));
}

void NimbraTrashState::dismissQuestion() {
    if (!m_question) return;
    m_question.reset();
    Q_EMIT questionChanged();
}

void NimbraTrashState::toggleAlbum(const QString& id) {
    if (!m_picking) return;
    // erase() returns how many ids it removed; 0 means the album was not picked, so it is added.
    if (!m_pickedAlbums.erase(key(id))) m_pickedAlbums.insert(key(id));
    showPicks();
}

void NimbraTrashState::toggleShare(const QString& id) {
    if (!m_picking) return;
    if (!m_pickedShares.erase(key(id))) m_pickedShares.insert(key(id));
    showPicks();
}

// Has no picking check, unlike the album and link toggles: photos can be picked in either mode.
void NimbraTrashState::togglePhoto(const QString& id) {
    if (!m_picked.erase(key(id))) m_picked.insert(key(id));
    showPicks();
}

// Steps::restore defaults to true, so naming only the album makes this a restore; the purge paths
// set it to false explicitly.
void NimbraTrashState::restoreAlbum(const QString& id) { [[maybe_unused]] auto task = run({.albums = {key(id)}}); }

void NimbraTrashState::askPurgeAlbum(const QString& id) {
    const auto* album = findById(m_trash.albums, key(id));
    if (!album) return;
    ask({.title = purgeTitle(album->title),
         .message =
             localized(QT_TRANSLATE_NOOP("Velmora", "Album và ảnh trên Nimbra bị xoá hẳn, không khôi phục được.")),
         .button = purgeButton(),
         .steps = {.restore = false, .albums = {album->id}}});
}

void NimbraTrashState::restoreShare(const QString& id) {
    const auto* share = findById(m_trash.shares, key(id));
    if (share) [[maybe_unused]]
        auto task = run({.shares = {*share}});
}

void NimbraTrashState::askPurgeShare(const QString& id) {
    const auto* share = findById(m_trash.shares, key(id));
    if (!share) return;
    ask({.title = purgeTitle(share->title),
         .message = noWayBack(),
         .button = purgeButton(),
         .steps = {.restore = false, .shares = {*share}}});
}

// Takes every listed photo of the album, picked or not. An id without photos returns early, with
// neither a request nor a reload.
void NimbraTrashState::restoreGroup(const QString& galleryId) {
    std::vector<ClientSelection::TrashedPhoto> group;
    std::copy_if(m_trash.photos.begin(), m_trash.photos.end(), std::back_inserter(group),
                 [&](const auto& photo) { return photo.galleryId == key(galleryId); });
    if (group.empty()) return;
    [[maybe_unused]] auto task = run({.photos = byAlbum(group)});
}

// Picking mode stays on; only the three sets are emptied.
void NimbraTrashState::clearPicks() {
    m_pickedAlbums.clear();
    m_pickedShares.clear();
    m_picked.clear();
    showPicks();
}

void NimbraTrashState::restorePicked() {
    // Collected before picking ends, because pickedSteps() returns empty steps once m_picking is
    // false.
    Steps steps = pickedSteps(true);
    setPicking(false);
    [[maybe_unused]] auto task = run(std::move(steps));
}

void NimbraTrashState::askPurgePicked() {
    // The items and the count of this moment.
    const int count = pickedCount();
    if (count == 0) return;
    ask({.title = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xoá vĩnh viễn %n mục?"), count),
         .message = noWayBack(),
         .button = purgeButton(),
         .steps = pickedSteps(false),
         .leavesPicking = true});
}

void NimbraTrashState::clearPhotos() {
    m_picked.clear();
    showPicks();
}

void NimbraTrashState::restorePhotos() {
    // Copied out before m_picked is cleared, since the selection is computed from that set.
    const auto photos = selectedPhotos();
    m_picked.clear();
    showPicks();
    [[maybe_unused]] auto task = run({.photos = byAlbum(photos)});
}

// The picks stay while the question is open, so dismissing it keeps the selection. After an
// approved purge, apply() drops the ids that are gone from the list.
void NimbraTrashState::askPurgePhotos() {
    const auto photos = selectedPhotos();
    if (photos.empty()) return;
    ask({.title = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xoá vĩnh viễn %n ảnh?"), (long long)photos.size()),
         .message = noWayBack(),
         .button = purgeButton(),
         .steps = {.restore = false, .photos = byAlbum(photos)}});
}

void NimbraTrashState::askEmptyAll() { [[maybe_unused]] auto task = askEmptyAllWithFreshCount(); }

QCoro::Task<> NimbraTrashState::askEmptyAllWithFreshCount() {
    QPointer<NimbraTrashState> self(this);
    // The count of the lists on screen may be stale or not loaded yet: the question counts what the
    // service holds now.
    const auto trash = co_await load();
    // A failed load yields no lists, so no question is asked without a count.
    if (!self || !trash) co_return;
    // Two albums, one link and five photos make 8. The number serves the message only: the steps
    // name no items, and approval leads to the single purge without an album id in run().
    const std::size_t count = trash->albums.size() + trash->shares.size() + trash->photos.size();
    if (count == 0) co_return;
    ask({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Dọn sạch Thùng rác Nimbra?")),
         .message = localizedCount(
             QT_TRANSLATE_N_NOOP("Velmora", "%n mục bị xoá hẳn khỏi Nimbra, không khôi phục được."), (long long)count),
         .button = localized(QT_TRANSLATE_NOOP("Velmora", "Dọn sạch")),
         .steps = {.restore = false, .emptyAll = true}});
}

NimbraTrashState::Steps NimbraTrashState::pickedSteps(bool restore) const {
    Steps steps{.restore = restore};
    // Photos picked outside picking mode belong to the photo bar, so they are not included here.
    if (!m_picking) return steps;
    for (const auto& album : m_trash.albums)
        if (m_pickedAlbums.contains(album.id)) steps.albums.push_back(album.id);
    for (const auto& share : m_trash.shares)
        if (m_pickedShares.contains(share.id)) steps.shares.push_back(share);
    steps.photos = byAlbum(selectedPhotos());
    return steps;
}

// Walks the list rather than the set, so the result keeps list order and leaves out ids that are
// no longer listed.
std::vector<ClientSelection::TrashedPhoto> NimbraTrashState::selectedPhotos() const {
    std::vector<ClientSelection::TrashedPhoto> selected;
    std::copy_if(m_trash.photos.begin(), m_trash.photos.end(), std::back_inserter(selected),
                 [this](const auto& photo) { return m_picked.contains(photo.id()); });
    return selected;
}

// Reuses the grouping of the rows, so requests follow the order of the groups on screen. Photos
// A/3, B/1, A/5 become {A: [3, 5]}, {B: [1]}. front() relies on groups() giving no empty group.
std::vector<std::pair<std::string, std::vector<std::int64_t>>> NimbraTrashState::byAlbum(
    const std::vector<ClientSelection::TrashedPhoto>& photos) {
    std::vector<std::pair<std::string, std::vector<std::int64_t>>> grouped;
    for (const auto& group : NimbraTrashRows::groups(photos)) {
        std::vector<std::int64_t> indexes;
        for (const auto& photo : group) indexes.push_back(photo.i);
        grouped.emplace_back(group.front().galleryId, std::move(indexes));
    }
    return grouped;
}

}  // namespace velmora::ui
