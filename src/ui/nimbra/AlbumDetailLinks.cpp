/*
 * Manages the album's private links: listing, creating, changing their photos, copying and
 * deleting them. Picking starts in startPickingFor, and what saving does depends on pickMode. An
 * existing link is saved straight from m_picked by saveShareTask, while a new one goes through the
 * link sheet, which reports back to shareSaved. After a change m_shares is updated first, then
 * showLists rebuilds the rows from it.
 */
#include "nimbra/AlbumDetailState.h"

#include "delivery/ClientSelection.h"
#include "library/Navigation.h"
#include "library/Questions.h"
#include "nimbra/LinkActions.h"
#include "service/Studio.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora::ui {

// The pointer leads into m_shares and is good only until that vector changes. Callers that wait or
// ask a question first take a copy of the share.
const gallery::Share* AlbumDetailState::findShare(const QString& id) const {
    const std::string wanted = id.toStdString();
    const auto found = std::find_if(m_shares.begin(), m_shares.end(), [&](const auto& s) { return s.id == wanted; });
    return found == m_shares.end() ? nullptr : &*found;
}

// Has to follow each change to m_requests, m_shares or m_printing, since the rows are filled from
// what is passed here.
void AlbumDetailState::showLists() {
    m_requestRows.show(m_requests, m_photos, m_printing);
    m_linkRows.show(m_shares, m_photos);
}

QString AlbumDetailState::linksTitle() const {
    const std::string title = localized(QT_TRANSLATE_NOOP("Velmora", "Link riêng"));
    // With three links the title reads “Link riêng · 3”; with none the count is left off.
    return QString::fromStdString(m_shares.empty() ? title : title + " · " + std::to_string(m_shares.size()));
}

// Resets the other picking modes, so an edited request and an edited link are not held together.
// An empty share means starting with nothing picked.
void AlbumDetailState::startPickingFor(std::optional<gallery::Share> share) {
    m_tab = Tab::Photos;
    m_editingRequest.reset();
    // Reads the share's photos before the share is moved into m_editingShare on the next
    // statement.
    m_picked = share ? std::set<std::int64_t>(share->i.begin(), share->i.end()) : std::set<std::int64_t>{};
    m_editingShare = std::move(share);
    m_onlyHearts = false;
    m_pickingNewShare = false;
    m_picking = true;
    showRows();
    Q_EMIT changed();
}

void AlbumDetailState::newShare() {
    startPickingFor(std::nullopt);
    // Set after startPickingFor, which clears this flag; the other order would leave the mode at
    // Plain.
    m_pickingNewShare = true;
    Q_EMIT changed();
}

void AlbumDetailState::openShare(const QString& share) {
    if (const auto* found = findShare(share)) openShareSheet({}, *found);
}

void AlbumDetailState::editSharePhotos(const QString& share) {
    if (const auto* found = findShare(share)) startPickingFor(*found);
}

void AlbumDetailState::copyShareLink(const QString& share) {
    const auto* found = findShare(share);
    if (!found) return;
    LinkActions::copy(QString::fromStdString(found->link));
    if (m_navigation)
        m_navigation->setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora", "Đã chép link riêng “%@”"), {found->title}));
}

void AlbumDetailState::askDeleteShare(const QString& share) {
    const auto* found = findShare(share);
    if (!found || !m_questions) return;
    QPointer<AlbumDetailState> self(this);
    // The question may stay open while a reload replaces m_shares, so the callback keeps its own
    // copy rather than the pointer.
    const gallery::Share link = *found;
    m_questions->ask(LibraryAlert{
        .title = localized(QT_TRANSLATE_NOOP("Velmora", "Xoá link riêng “%@”?"), {link.title}),
        .message = localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác, khôi phục được trong 30 ngày.")) +
                   " " +
                   localized(QT_TRANSLATE_NOOP(
                       "Velmora", "Từ lúc này khách không mở được link và mã QR này. Ảnh vẫn còn trong album.")),
        .confirmButton = localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác")),
        .cancelButton = localized(QT_TRANSLATE_NOOP("Velmora", "Hủy")),
        .textField = std::nullopt,
        .warning = true,
        .confirmed =
            [self, link](const std::string&) {
                if (self) deleteShareTask(self, link);
            },
        .alternativeButton = std::nullopt,
        .alternative = {}});
}

void AlbumDetailState::deleteShare(const QString& share) {
    if (const auto* found = findShare(share)) deleteShareTask(this, *found);
}

QCoro::Task<> AlbumDetailState::deleteShareTask(QPointer<AlbumDetailState> self, gallery::Share share) {
    QPointer<ClientSelection> albums = &self->selection();
    const std::string gallery = self->m_id;
    const bool deleted = co_await albums->deleteShare(share.id, gallery);
    // If another album is shown by now, m_shares belongs to that one, and neither the list nor the
    // message should be touched.
    if (!self || self->m_id != gallery) co_return;
    if (!deleted) {
        if (self->m_navigation && albums && albums->error()) self->m_navigation->setLastMessage(*albums->error());
        co_return;
    }
    // Looks the link up by id again, as the list may have been replaced during the wait.
    std::erase_if(self->m_shares, [&](const auto& s) { return s.id == share.id; });
    self->showLists();
    Q_EMIT self->changed();
    if (self->m_navigation)
        self->m_navigation->setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora", "Đã xoá link riêng “%@”"), {share.title}));
}

QCoro::Task<> AlbumDetailState::saveShareTask(QPointer<AlbumDetailState> self, gallery::Share share) {
    QPointer<ClientSelection> albums = &self->selection();
    const std::string gallery = self->m_id;
    // Copied before the wait, so later clicks don't alter what is sent. The set gives the indexes
    // in ascending order: picking 9 and then 2 sends 2, 9.
    std::vector<std::int64_t> picks(self->m_picked.begin(), self->m_picked.end());
    const auto saved = co_await albums->updateShare(share.id, std::nullopt, std::move(picks), gallery);
    if (!self) co_return;
    if (self->m_id == gallery) {
        if (saved) {
            const auto same = std::find_if(self->m_shares.begin(), self->m_shares.end(),
                                           [&](const auto& s) { return s.id == saved->id; });
            // A link that has left the list in the meantime is not put back.
            if (same != self->m_shares.end()) *same = *saved;
            if (self->m_navigation)
                self->m_navigation->setLastMessage(
                    localized(QT_TRANSLATE_NOOP("Velmora", "Đã lưu %lld ảnh cho link “%@”"),
                              {std::to_string(saved->count), saved->title}));
            // Picking ends only after a successful save; on failure the selection and
            // m_editingShare stay, so the user can try again.
            self->m_picked.clear();
            self->m_editingShare.reset();
            self->setPicking(false);
        } else if (self->m_navigation && albums && albums->error()) {
            self->m_navigation->setLastMessage(*albums->error());
        }
    }
    // Cleared even when the album has changed or the save failed, otherwise saveEnabled would keep
    // refusing links.
    self->m_savingShare = false;
    self->showRows();
    self->showLists();
    Q_EMIT self->changed();
}

// The link sheet -------------------------------------------------------------------------------

void AlbumDetailState::openShareSheet(std::vector<std::int64_t> photos, std::optional<gallery::Share> share) {
    if (!m_album) return;
    closeShareSheet();  // a new presentation is a new sheet, even for the same link
    const auto& info = studio().info();
    QPointer<AlbumDetailState> self(this);
    // Remembered for the save callback, because share itself is moved into the sheet. shareSaved
    // uses it to decide whether the selection has done its job.
    const bool madeNew = !share.has_value();
    m_shareSheet = new PersonalLinkSheetState(
        {.selection = &selection(),
         .album = m_id,
         .pin = m_album->pin,
         .createdAt = m_album->createdAt,
         .photos = std::move(photos),
         .share = std::move(share),
         .guestName = gallery::Share::nextGuestName(m_shares),
         .cardTitle = cardTitle(),
         .studio = info && info->name ? std::optional(QString::fromStdString(*info->name)) : std::nullopt,
         .logo = studio().logoData(),
         .onSaved =
             [self, madeNew](const gallery::Share& saved) {
                 if (self) self->shareSaved(saved, madeNew);
             },
         .openFile = m_deps.openFile,
         .openLink = m_deps.openLink,
         .now = clock().date()},
        this);
    Q_EMIT shareSheetChanged();
}

void AlbumDetailState::closeShareSheet() {
    if (!m_shareSheet) return;
    // Kept until the next sheet opens: the closing view may still read it, and a create it started
    // still reports its link.
    if (m_closedSheet) m_closedSheet->deleteLater();
    // At most one closed sheet is kept. If A is open and B is requested, A is parked here; when C
    // follows, A is scheduled for deletion and B takes its place.
    m_closedSheet = m_shareSheet;
    m_shareSheet = nullptr;
    Q_EMIT shareSheetChanged();
}

void AlbumDetailState::shareSaved(const gallery::Share& share, bool madeNew) {
    // A known id is replaced in place and keeps its position; an unknown one goes to the front. A
    // sheet that reports the same link twice therefore adds no second row.
    const auto same = std::find_if(m_shares.begin(), m_shares.end(), [&](const auto& s) { return s.id == share.id; });
    if (same != m_shares.end()) *same = share;
    else m_shares.insert(m_shares.begin(), share);
    // Saving an existing link leaves the current selection alone, since that selection may serve
    // something else.
    if (madeNew) {
        m_picked.clear();
        setPicking(false);
        showRows();
    }
    showLists();
    Q_EMIT changed();
}

// The selection's actions ----------------------------------------------------------------------

AlbumDetailState::PickMode AlbumDetailState::pickMode() const {
    if (m_editingRequest) return PickMode::RequestEditing;
    if (m_editingShare) return PickMode::LinkEditing;
    if (m_pickingNewShare) return PickMode::NewLink;
    return PickMode::Plain;
}

QString AlbumDetailState::saveText() const {
    if (m_editingShare && m_savingShare)
        return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Đang lưu…")));
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "Lưu %lld ảnh"), {std::to_string(m_picked.size())}));
}

// A request may be saved with nothing picked, whereas a link needs at least one photo and no save
// already running.
bool AlbumDetailState::saveEnabled() const {
    if (m_editingRequest) return true;
    return m_editingShare && !m_picked.empty() && !m_savingShare;
}

void AlbumDetailState::savePicked() {
    if (!saveEnabled()) return;
    if (m_editingRequest) {
        saveRequestTask(this, m_editingRequest->first, m_editingRequest->second);
        return;
    }
    // Set before the task starts, so a second press is turned away by saveEnabled.
    m_savingShare = true;
    Q_EMIT changed();
    saveShareTask(this, *m_editingShare);
}

void AlbumDetailState::shareFromPicked() {
    if (m_picked.empty() || !live()) return;
    openShareSheet(std::vector<std::int64_t>(m_picked.begin(), m_picked.end()), std::nullopt);
}

}  // namespace velmora::ui
