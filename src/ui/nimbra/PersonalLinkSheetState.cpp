/*
 * Holds one current share and derives the sheet's link, texts and card from it, telling the page
 * of changes through a single signal. When no share was given, appear leads to create; create and
 * rename raise the busy flag and start a coroutine that carries its own copies of what it needs. A
 * call that succeeds replaces the current share and reports it through onSaved; one that fails
 * leaves the share alone and fills the error text.
 */
#include "nimbra/PersonalLinkSheetState.h"

#include "delivery/ClientSelection.h"
#include "delivery/GalleryDates.h"
#include "nimbra/LinkActions.h"
#include "nimbra/QRCard.h"
#include "util/Localized.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>

namespace velmora::ui {

PersonalLinkSheetState::PersonalLinkSheetState(Inputs inputs, QObject* parent)
    : QObject(parent), m_in(std::move(inputs)) {
    m_current = m_in.share;
    // The name field starts as the stored title, so the save row stays hidden until the text is
    // edited.
    if (m_current) m_name = QString::fromStdString(m_current->title);
}

ClientSelection& PersonalLinkSheetState::selection() const {
    return m_in.selection ? *m_in.selection : ClientSelection::shared();
}

QString PersonalLinkSheetState::trimmed(const QString& text) {
    qsizetype start = 0, end = text.size();
    const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (start < end && blank(text[start])) ++start;
    while (end > start && blank(text[end - 1])) --end;
    return text.mid(start, end - start);
}

QString PersonalLinkSheetState::link() const { return m_current ? QString::fromStdString(m_current->link) : QString(); }

QString PersonalLinkSheetState::countText() const {
    if (!m_current) return {};
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "Khách quét mã hoặc mở link: chỉ thấy %lld ảnh của mình"),
                  {std::to_string(m_current->count)}));
}

QString PersonalLinkSheetState::pinText() const {
    if (!m_in.pin || m_in.pin->empty()) return {};
    return QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "Mã PIN của album: %@"), {*m_in.pin}));
}

QString PersonalLinkSheetState::makingText() const {
    return QString::fromStdString(
        localized(QT_TRANSLATE_NOOP("Velmora", "Đang tạo link cho %lld ảnh…"), {std::to_string(m_in.photos.size())}));
}

void PersonalLinkSheetState::setName(const QString& name) {
    // An equal name emits nothing, which ends the loop of a text field that writes back what it
    // has just read.
    if (name == m_name) return;
    m_name = name;
    Q_EMIT changed();
}

QString PersonalLinkSheetState::cardTitle() const {
    return m_in.cardTitle + QStringLiteral(" · ") + (m_current ? QString::fromStdString(m_current->title) : QString());
}

bool PersonalLinkSheetState::saveRowShown() const {
    if (!m_current) return false;
    const QString wanted = trimmed(m_name);
    // Both sides are composed first, since one Vietnamese letter can be a single code point or a
    // base letter with marks: “ế” stored one way and typed the other compares equal and offers no
    // save. A name of blanks alone offers none either.
    return !wanted.isEmpty() && wanted.normalized(QString::NormalizationForm_C) !=
                                    QString::fromStdString(m_current->title).normalized(QString::NormalizationForm_C);
}

QString PersonalLinkSheetState::copyText() const {
    return QString::fromStdString(m_copied ? localized(QT_TRANSLATE_NOOP("Velmora", "Đã chép ✓"))
                                           : localized(QT_TRANSLATE_NOOP("Velmora", "Chép link")));
}

void PersonalLinkSheetState::appear() {
    if (!m_current) create();
}

void PersonalLinkSheetState::fail(const QString& fallback) {
    // The albums' own message wins when there is one; the fallback covers a failure that left
    // none.
    const auto& said = selection().error();
    m_error = said ? QString::fromStdString(*said) : fallback;
}

void PersonalLinkSheetState::create() {
    // The busy check keeps a second press from making a second link while the first is under way.
    // With no photos chosen this returns without an error.
    if (m_current || m_in.photos.empty() || m_busy) return;
    m_error.clear();
    // Without a session the model sends nothing and says nothing: ask for the sign-in instead of
    // waiting on a link that never comes.
    if (!selection().signedIn()) {
        m_error = QString::fromStdString(
            localized(QT_TRANSLATE_NOOP("Velmora", "Đăng nhập tài khoản Velmora để tạo link riêng, rồi bấm Thử lại")));
        Q_EMIT changed();
        return;
    }
    std::string title = m_in.guestName.empty() ? localized(QT_TRANSLATE_NOOP("Velmora", "Khách")) : m_in.guestName;
    // Set before the task starts, because a QCoro task runs at once up to its first suspension. If
    // it finished without suspending, a flag raised afterwards would never be lowered.
    m_busy = true;
    Q_EMIT changed();
    createTask(this, &selection(), std::move(title), m_in.photos, m_in.album, m_in.onSaved);
}

// Static, with its arguments by value, so they live in the coroutine's frame: references to the
// caller's locals or to m_in could dangle once the wait begins.
QCoro::Task<> PersonalLinkSheetState::createTask(QPointer<PersonalLinkSheetState> self,
                                                 QPointer<ClientSelection> albums, std::string title,
                                                 std::vector<std::int64_t> photos, std::string album,
                                                 std::function<void(const gallery::Share&)> saved) {
    const auto made = co_await albums->createShare(std::move(title), std::move(photos), std::move(album));
    // Comes before the check on self, so the owner hears of the new link even when the sheet
    // closed during the wait.
    if (made && saved) saved(*made);
    // The QPointer turns null when the sheet is destroyed; from here on its members are touched,
    // so this check must stay after the co_await.
    if (!self) co_return;
    self->m_busy = false;
    if (made) {
        self->m_current = made;
        // The field takes the title that came back, replacing whatever was typed during the wait.
        self->m_name = QString::fromStdString(made->title);
    } else {
        self->fail(QString::fromStdString(
            localized(QT_TRANSLATE_NOOP("Velmora", "Chưa tạo được link riêng — kiểm tra mạng"))));
    }
    Q_EMIT self->changed();
}

void PersonalLinkSheetState::rename() {
    // The test that shows the save row also guards the call, so a blank or unchanged name sends
    // nothing.
    if (!m_current || m_busy || !saveRowShown()) return;
    m_error.clear();
    m_busy = true;
    Q_EMIT changed();
    renameTask(this, &selection(), m_current->id, trimmed(m_name).toStdString(), m_in.album, m_in.onSaved);
}

QCoro::Task<> PersonalLinkSheetState::renameTask(QPointer<PersonalLinkSheetState> self,
                                                 QPointer<ClientSelection> albums, std::string share, std::string title,
                                                 std::string album, std::function<void(const gallery::Share&)> saved) {
    // Read once before the wait, so the message chosen below matches the reason the call was
    // skipped or failed, even if the session changes meanwhile.
    const bool signedIn = albums->signedIn();
    std::optional<gallery::Share> renamed;
    if (signedIn)
        renamed = co_await albums->updateShare(std::move(share), std::move(title), std::nullopt, std::move(album));
    if (renamed && saved) saved(*renamed);
    if (!self) co_return;
    self->m_busy = false;
    // Unlike after a create, m_name is left alone: text typed during the wait stays, and the save
    // row shows again if it differs from the new title.
    if (renamed) self->m_current = renamed;
    else if (!signedIn)
        self->m_error = QString::fromStdString(
            localized(QT_TRANSLATE_NOOP("Velmora", "Đăng nhập tài khoản Velmora để tạo link riêng, rồi bấm Thử lại")));
    else
        self->fail(QString::fromStdString(
            localized(QT_TRANSLATE_NOOP("Velmora", "Chưa lưu được link riêng — kiểm tra mạng"))));
    Q_EMIT self->changed();
}

void PersonalLinkSheetState::copy() {
    if (!m_current) return;
    LinkActions::copy(link());
    m_copied = true;
    Q_EMIT changed();
}

void PersonalLinkSheetState::openPage() {
    if (!m_current) return;
    if (m_in.openLink) m_in.openLink(link());
    else LinkActions::open(link());
}

QString PersonalLinkSheetState::qrFileName(bool pdf) const {
    // cardTitle returns a fresh string, so the replacement touches the file name and not the title
    // on the card: “Lễ 1/5 · Khách” becomes “QR - Lễ 1-5 · Khách.png”.
    return QStringLiteral("QR - ") + cardTitle().replace(QLatin1Char('/'), QLatin1Char('-')) +
           (pdf ? QStringLiteral(".pdf") : QStringLiteral(".png"));
}

QUrl PersonalLinkSheetState::downloadsFolder() const {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    return folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder);
}

QUrl PersonalLinkSheetState::proposedFile(bool pdf) const {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString name = qrFileName(pdf);
    return QUrl::fromLocalFile(folder.isEmpty() ? name : folder + QLatin1Char('/') + name);
}

bool PersonalLinkSheetState::saveCard(const QUrl& file, bool pdf) {
    // With no link, or a URL that is not a local file, nothing is written and the error text stays
    // as it was.
    if (!m_current || !file.isLocalFile()) return false;
    // The date comes from createdAt when serviceDate can read it, then from the host's now when
    // valid, then from the clock. An empty PIN counts as none, as in pinText.
    const QRCardFields card{
        .title = cardTitle(),
        .link = link(),
        .studio = m_in.studio,
        .date =
            gallery::serviceDate(m_in.createdAt).value_or(m_in.now.isValid() ? m_in.now : QDateTime::currentDateTime()),
        .pin = m_in.pin && !m_in.pin->empty() ? std::optional(QString::fromStdString(*m_in.pin)) : std::nullopt,
        .faces = false,
        .requests = false,
        .logo = m_in.logo};
    const std::filesystem::path path = file.toLocalFile().toStdString();
    if (!(pdf ? QRCard::writePDF(card, path) : QRCard::writePNG(card, path))) {
        m_error = QString::fromStdString(
            localized(QT_TRANSLATE_NOOP("Velmora", "Không ghi được tệp “%@” — kiểm tra thư mục và dung lượng ổ đĩa"),
                      {QFileInfo(file.toLocalFile()).fileName().toStdString()}));
        Q_EMIT changed();
        return false;
    }
    if (m_in.openFile) m_in.openFile(file);
    else QDesktopServices::openUrl(file);
    return true;
}

}  // namespace velmora::ui
