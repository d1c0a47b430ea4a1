/*
 * Handles the requests guests send for an album: accepting, declining, printing and editing their
 * photos. Each action finds the request by id, passes a copy or the id to a task, and writes the
 * answer back through putRequest before showLists redraws the rows. Accepting also yields a
 * private link, which joins m_shares and opens in the link sheet. After waiting, the tasks that
 * write answers back drop them if another album is shown.
 */
#include "nimbra/AlbumDetailState.h"

#include "delivery/ClientSelection.h"
#include "library/Navigation.h"
#include "library/Questions.h"
#include "nimbra/PhotoPrinter.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora::ui {

// The pointer leads into m_requests, which polls and loads replace. It must not be kept across a
// wait.
const gallery::GuestRequest* AlbumDetailState::findRequest(const QString& id) const {
    const std::string wanted = id.toStdString();
    const auto found =
        std::find_if(m_requests.begin(), m_requests.end(), [&](const auto& r) { return r.id == wanted; });
    return found == m_requests.end() ? nullptr : &*found;
}

QString AlbumDetailState::newRequestsText() const {
    const auto fresh =
        std::count_if(m_requests.begin(), m_requests.end(), [](const auto& r) { return r.status == "new"; });
    // An empty string stands for no new requests; two of them give “2 mới”.
    if (fresh == 0) return {};
    return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "%lld mới"), {std::to_string(fresh)}));
}

// Replaces a request in place by id, or puts an unknown one at the front. The second case matters
// when the list was replaced while the task waited.
void AlbumDetailState::putRequest(const gallery::GuestRequest& request) {
    const auto found =
        std::find_if(m_requests.begin(), m_requests.end(), [&](const auto& r) { return r.id == request.id; });
    if (found != m_requests.end()) *found = request;
    else m_requests.insert(m_requests.begin(), request);
}

void AlbumDetailState::acceptRequest(const QString& request) { acceptTask(this, request.toStdString()); }

QCoro::Task<> AlbumDetailState::acceptTask(QPointer<AlbumDetailState> self, std::string request) {
    QPointer<ClientSelection> albums = &self->selection();
    const std::string gallery = self->m_id;
    const auto accepted = co_await albums->acceptRequest(std::move(request), gallery);
    // Past this point m_requests and m_shares are written, so both must still belong to the album
    // the request came from.
    if (!self || self->m_id != gallery) co_return;
    if (!accepted) {
        if (self->m_navigation && albums && albums->error()) self->m_navigation->setLastMessage(*albums->error());
        co_return;
    }
    self->putRequest(accepted->first);
    const gallery::Share& link = accepted->second;
    const auto same =
        std::find_if(self->m_shares.begin(), self->m_shares.end(), [&](const auto& s) { return s.id == link.id; });
    // The link may already be listed, for example after a load that ran during the wait, so it is
    // replaced rather than added twice.
    if (same != self->m_shares.end()) *same = link;
    else self->m_shares.insert(self->m_shares.begin(), link);
    self->showLists();
    Q_EMIT self->changed();
    // The empty photo list goes with an existing link; the sheet receives its own copy of it.
    self->openShareSheet({}, link);
}

void AlbumDetailState::askDeclineRequest(const QString& request) {
    const auto* found = findRequest(request);
    if (!found || !m_questions) return;
    QPointer<AlbumDetailState> self(this);
    m_questions->ask(LibraryAlert{
        .title = localized(QT_TRANSLATE_NOOP("Velmora", "Từ chối yêu cầu của “%@”?"), {found->name}),
        .message =
            localized(QT_TRANSLATE_NOOP("Velmora", "Trang của khách sẽ báo studio chưa duyệt; khách có thể gửi lại.")),
        .confirmButton = localized(QT_TRANSLATE_NOOP("Velmora", "Từ chối")),
        .cancelButton = localized(QT_TRANSLATE_NOOP("Velmora", "Hủy")),
        .textField = std::nullopt,
        .warning = true,
        .confirmed =
            [self, request](const std::string&) {
                if (self) self->declineRequest(request);
            },
        .alternativeButton = std::nullopt,
        .alternative = {}});
}

void AlbumDetailState::declineRequest(const QString& request) { declineTask(this, request.toStdString()); }

QCoro::Task<> AlbumDetailState::declineTask(QPointer<AlbumDetailState> self, std::string request) {
    QPointer<ClientSelection> albums = &self->selection();
    const std::string gallery = self->m_id;
    const auto declined = co_await albums->declineRequest(std::move(request), gallery);
    if (!self || self->m_id != gallery) co_return;
    if (!declined) {
        if (self->m_navigation && albums && albums->error()) self->m_navigation->setLastMessage(*albums->error());
        co_return;
    }
    self->putRequest(*declined);
    self->showLists();
    Q_EMIT self->changed();
}

void AlbumDetailState::showRequestLink(const QString& request) {
    const auto* found = findRequest(request);
    // Does nothing for a request without a link, or when its link is not in the loaded list.
    if (!found || !found->shareId) return;
    const auto share =
        std::find_if(m_shares.begin(), m_shares.end(), [&](const auto& s) { return s.id == *found->shareId; });
    if (share != m_shares.end()) openShareSheet({}, *share);
}

QString AlbumDetailState::printTitle(const gallery::GuestRequest& request) const {
    return cardTitle() + QStringLiteral(" · ") + QString::fromStdString(request.name);
}

void AlbumDetailState::printRequest(const QString& request) {
    const auto* found = findRequest(request);
    if (!found) return;
    // showLists hands this id to the request rows, so it is set before they are rebuilt; printTask
    // resets it when the copies have arrived or failed.
    m_printing = found->id;
    showLists();
    Q_EMIT changed();
    printTask(this, *found);
}

QCoro::Task<> AlbumDetailState::printTask(QPointer<AlbumDetailState> self, gallery::GuestRequest request) {
    QPointer<ClientSelection> albums = &self->selection();
    const std::string gallery = self->m_id;
    std::vector<QByteArray> images = co_await albums->printCopies(request.p, gallery);
    if (!self) co_return;
    // Reset before the result is examined, so a failed download also ends the printing state.
    self->m_printing.reset();
    self->showLists();
    Q_EMIT self->changed();
    if (images.empty()) {
        if (self->m_navigation)
            self->m_navigation->setLastMessage(
                localized(QT_TRANSLATE_NOOP("Velmora", "Chưa tải được ảnh để in — kiểm tra mạng")));
        co_return;
    }
    const QString title = self->printTitle(request);
    // A print function supplied in m_deps takes the place of the printer and its dialog.
    if (self->m_deps.print) self->m_deps.print(std::move(images), title);
    else PhotoPrinter::print(images, title, PhotoPrinter::defaultDialog);
}

void AlbumDetailState::editRequestPhotos(const QString& request, const QString& list) {
    const auto* found = findRequest(request);
    if (!found) return;
    // Any value other than "p" selects the "h" list, so the stored set is one of these two and
    // saveRequestTask needs no further check.
    const std::string set = list == QLatin1String("p") ? "p" : "h";
    m_tab = Tab::Photos;
    m_editingShare.reset();
    // Stores a copy of the request, so the edit keeps its id even if a poll replaces m_requests
    // meanwhile.
    m_editingRequest = std::pair{*found, set};
    const auto& chosen = set == "p" ? found->p : found->h;
    m_picked = std::set<std::int64_t>(chosen.begin(), chosen.end());
    m_onlyHearts = false;
    m_pickingNewShare = false;
    m_picking = true;
    showRows();
    Q_EMIT changed();
}

QCoro::Task<> AlbumDetailState::saveRequestTask(QPointer<AlbumDetailState> self, gallery::GuestRequest request,
                                                std::string list) {
    QPointer<ClientSelection> albums = &self->selection();
    const std::string gallery = self->m_id;
    const std::vector<std::int64_t> picks(self->m_picked.begin(), self->m_picked.end());  // a set: ascending
    // Only the edited list is filled; the other stays nullopt, which differs from an empty list.
    // With "p" and photos 3 and 7 picked, p holds 3, 7 and h has no value.
    std::optional<std::vector<std::int64_t>> h, p;
    if (list == "p") p = picks;
    else h = picks;
    const auto saved = co_await albums->editRequest(request.id, std::move(h), std::move(p), gallery);
    if (!self || self->m_id != gallery) co_return;
    // Returning here keeps m_picked and m_editingRequest, so the selection survives a failed save.
    if (!saved) {
        if (self->m_navigation && albums && albums->error()) self->m_navigation->setLastMessage(*albums->error());
        co_return;
    }
    self->putRequest(*saved);
    // For an accepted request the links are fetched again, so m_shares doesn't keep showing their
    // earlier state. If that fetch fails, the old list stays and the save still counts as done.
    if (saved->status == "accepted" && albums) {
        auto shares = co_await albums->shares(gallery);
        // This second wait needs its own check, since the state or its album may have changed
        // again.
        if (!self || self->m_id != gallery) co_return;
        if (shares) self->m_shares = std::move(*shares);
    }
    if (self->m_navigation)
        self->m_navigation->setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora", "Đã lưu ảnh của “%@”"), {saved->name}));
    self->m_picked.clear();
    // Ends the request mode; while m_editingRequest is set, pickMode reports RequestEditing ahead
    // of the others.
    self->m_editingRequest.reset();
    self->setPicking(false);
    self->showRows();
    self->showLists();
    Q_EMIT self->changed();
}

}  // namespace velmora::ui
