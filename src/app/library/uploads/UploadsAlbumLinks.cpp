// Album links opened from the system: wait for a session, then show the album in the manager.
#include "library/Uploads.h"

#include "delivery/ClientSelection.h"
#include "delivery/LiveShare.h"
#include "library/Navigation.h"
#include "library/PhotoCatalog.h"
#include "service/AuthManager.h"
#include "util/Localized.h"

#include <QPointer>

#include <algorithm>

namespace velmora {

// Carries an album link from its arrival to the screen. openAlbumLink records one wait per album
// id in m_linkWaits, checkLinkToken polls on a timer until the live share engine has a token or
// the checks run out, and showLinkedAlbum reloads the gallery list, then opens the album or leaves
// a message. The wait is erased before the album is shown, so a later link to the same id starts
// afresh.
void Uploads::setPendingRawCopy(std::optional<std::string> album) {
    m_pendingRawCopy = std::move(album);
    Q_EMIT pendingRawCopyChanged();
}

std::vector<std::string> Uploads::waitingLinks() const {
    std::vector<std::string> ids;
    for (const auto& [id, wait] : m_linkWaits) ids.push_back(id);
    return ids;
}

void Uploads::openAlbumLink(const AlbumLink& link) {
    // A second link to an album already waiting only replaces the step; starting another check
    // would run two timer chains on one wait.
    const auto [wait, started] = m_linkWaits.try_emplace(link.id);
    wait->second.step = link.step;
    if (started) checkLinkToken(link.id);
}

// A check, and the next one on the library's loop (a timer, never a loop that holds the thread).
void Uploads::checkLinkToken(std::string album) {
    const auto wait = m_linkWaits.find(album);
    if (wait == m_linkWaits.end()) return;
    if (liveShare().token()) {
        // Copied first, because the erase below destroys the wait that owns the step.
        const std::optional<std::string> step = wait->second.step;
        m_linkWaits.erase(wait);
        [[maybe_unused]] auto task = showLinkedAlbum(album, step);
        return;
    }
    // The count is compared before it grows: with a limit of 2, checks one and two schedule
    // another and the third, still without a token, drops the link silently.
    if (wait->second.checks++ >= kLinkChecks) {
        m_linkWaits.erase(wait);
        return;
    }
    QPointer<Uploads> self(this);
    later(kLinkCheck, [self, album] {
        if (self) self->checkLinkToken(album);
    });
}

QCoro::Task<> Uploads::showLinkedAlbum(std::string album, std::optional<std::string> step) {
    QPointer<Uploads> self(this);
    ClientSelection& albums = clientAlbums();
    // Both this object and the selection can be destroyed while the refresh is suspended, so each
    // is guarded and tested before use.
    QPointer<ClientSelection> list(&albums);
    co_await albums.refreshGalleries();
    if (!self || !list) co_return;
    Navigation& navigation = m_parts.navigation;
    if (list->error()) {
        navigation.setLastMessage(*list->error());
        co_return;
    }
    const auto& galleries = list->galleries();
    if (std::any_of(galleries.begin(), galleries.end(), [&](const auto& gallery) { return gallery.id == album; })) {
        navigation.openNimbra(album);
        if (step == "raw") setPendingRawCopy(album);
        co_return;
    }
    const AuthManager* auth = liveShare().auth();
    const QString email = auth ? auth->email() : QString();
    navigation.setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora",
                                                          "Album này thuộc tài khoản khác — app đang đăng nhập %@. "
                                                          "Đăng xuất ở Tài khoản & dịch vụ để đổi tài khoản."),
                                        {email.isEmpty() ? std::string("?") : email.toStdString()}));
}

}  // namespace velmora
