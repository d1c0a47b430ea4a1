/*
 * Runs the button that opens the albums page: a click raises the opening flag, a coroutine awaits
 * the link, hands it to the open callback and lowers the flag again. The label follows the flag
 * through changed. Copying uses the plain link and does not depend on the flag.
 */
#include "nimbra/WebOpenState.h"

#include "nimbra/WebAlbums.h"
#include "util/Localized.h"

namespace velmora::ui {

WebOpenState::WebOpenState(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)) {}

QString WebOpenState::label() const {
    return QString::fromStdString(m_opening ? localized(QT_TRANSLATE_NOOP("Velmora", "Đang mở…"))
                                            : localized(QT_TRANSLATE_NOOP("Velmora", "Xem trên web")));
}

QString WebOpenState::tip() const {
    return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Mở trên %@, đăng nhập sẵn"),
                                            {webalbums::link(std::nullopt).host().toStdString()}));
}

void WebOpenState::open() {
    // A click while a link is being fetched is dropped, so no second code is requested meanwhile.
    if (m_opening) return;
    m_opening = true;
    Q_EMIT changed();
    openTask(this, m_album, m_deps.token ? m_deps.token() : std::nullopt);
}

// Static with a QPointer, because the object may be destroyed during the wait. Album and token are
// held by value, so a later setAlbum does not alter the link under way.
QCoro::Task<> WebOpenState::openTask(QPointer<WebOpenState> self, std::optional<std::string> album,
                                     std::optional<std::string> token) {
    const QUrl target = co_await webalbums::signedInLink(std::move(album), std::move(token));
    if (!self) co_return;
    if (!target.isEmpty() && self->m_deps.open) self->m_deps.open(target);
    self->m_opening = false;
    Q_EMIT self->changed();
}

void WebOpenState::copyLink() {
    const QString plain = webalbums::linkText(m_album);
    if (plain.isEmpty()) return;
    if (m_deps.copy) m_deps.copy(plain);
    if (m_deps.tell)
        m_deps.tell(localized(QT_TRANSLATE_NOOP("Velmora", "Đã chép link quản lý (đăng nhập lại khi mở)")));
}

}  // namespace velmora::ui
