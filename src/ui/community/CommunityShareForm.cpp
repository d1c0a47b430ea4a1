/*
 * Runs the part of sharing that does not depend on the source: it keeps a preview in step with the
 * source, the photo and the preview switch, then sends the item and its before and after pictures.
 * Subclasses supply the settings, the render key and the payload, and call sourceChanged when
 * their source changes. Work after a co_await may find the form gone or its result out of date, so
 * a QPointer and a run number guard the members. Once the item has been created, later trouble
 * with pictures no longer stops shared() from being emitted.
 */
#include "community/CommunityShareForm.h"

#include "community/CommunityShareText.h"
#include "library/Navigation.h"
#include "library/SelectionState.h"
#include "presets/CommunityThumbnail.h"
#include "presets/SharedPayloads.h"
#include "service/Api.h"
#include "service/AppConfig.h"
#include "service/AuthManager.h"
#include "util/Localized.h"

#include <qcoro/qcorotask.h>

namespace velmora::ui {

CommunityShareForm::CommunityShareForm(CommunityFormContext context, QObject* parent)
    : QObject(parent), m_context(std::move(context)) {
    if (AuthManager* auth = m_context.auth) {
        connect(auth, &AuthManager::stateChanged, this, &CommunityShareForm::accountChanged);
        connect(auth, &AuthManager::signingInChanged, this, &CommunityShareForm::accountChanged);
    }
    if (SelectionState* selection = m_context.parts.selection)
        connect(selection, &SelectionState::currentIDChanged, this, &CommunityShareForm::sourceChanged);
    // canShare is computed from the title, the busy flag and the rendering flag, so each of their
    // signals is passed on as canShareChanged.
    connect(this, &CommunityShareForm::titleChanged, this, &CommunityShareForm::canShareChanged);
    connect(this, &CommunityShareForm::busyChanged, this, &CommunityShareForm::canShareChanged);
    connect(this, &CommunityShareForm::previewChanged, this, &CommunityShareForm::canShareChanged);
}

CommunityShareForm::~CommunityShareForm() = default;

void CommunityShareForm::setTitle(const QString& title) {
    if (title == m_title) return;
    m_title = title;
    Q_EMIT titleChanged();
}

void CommunityShareForm::setIncludePreview(bool on) {
    if (on == m_includePreview) return;
    m_includePreview = on;
    Q_EMIT previewChanged();
    sourceChanged();
}

// Read afresh on each call and not cached, so a sign-out counts at once.
std::optional<std::string> CommunityShareForm::token() const {
    return m_context.auth ? m_context.auth->sessionToken() : std::nullopt;
}

bool CommunityShareForm::signedIn() const { return token().has_value(); }

bool CommunityShareForm::signInEnabled() const {
    return AppConfig::builtIn().isConfigured() && m_context.auth && !m_context.auth->signingIn();
}

// Does not look at the session: the view has signedIn for that, and shareNow checks the token
// itself.
bool CommunityShareForm::canShare() const {
    return settings().has_value() && titleLongEnough(m_title) && !m_busy && !m_rendering;
}

void CommunityShareForm::signIn() {
    if (m_context.hooks.signIn) m_context.hooks.signIn();
}

// canShareChanged goes out even when the key is the same, since what settings() gives may have
// changed without it. m_renderedKey starts empty, so the first call with a non-empty key starts a
// render.
void CommunityShareForm::sourceChanged() {
    Q_EMIT canShareChanged();
    if (renderKey() != m_renderedKey) restartPreview();
}

void CommunityShareForm::restartPreview() {
    // Stored before the render begins, so further calls with the same key do not start it again.
    m_renderedKey = renderKey();
    [[maybe_unused]] auto task = renderPreview(++m_previewRun);  // an earlier run sees it is stale
}

QCoro::Task<> CommunityShareForm::renderPreview(std::uint64_t run) {
    // The old picture goes first, so a share during or after a failed render cannot send one that
    // belongs to another source.
    m_preview.reset();
    m_previewURL.reset();
    const PhotoRef photo = m_context.parts.selection ? m_context.parts.selection->current() : nullptr;
    const auto shared = settings();
    if (!m_includePreview || !photo || !shared || !m_context.hooks.render) {
        // An earlier run may have left this true, and as a stale run it returns without clearing
        // it; without this line canShare could stay false.
        m_rendering = false;
        Q_EMIT previewChanged();
        co_return;
    }
    m_rendering = true;
    Q_EMIT previewChanged();
    QPointer<CommunityShareForm> self(this);
    auto render = m_context.hooks.render(forSharing(*shared), photo, kPreviewSide);
    auto image = co_await std::move(render);
    // self is tested first because m_previewRun belongs to the form. If run 1 is still waiting
    // when run 2 starts, run 1 finds 1 != 2 and leaves the fields to run 2.
    if (!self || run != m_previewRun) co_return;
    if (image) {
        m_previewURL = CommunityThumbnail::dataURL(*image);
        m_preview = std::move(image);
    }
    m_rendering = false;
    Q_EMIT previewChanged();
}

void CommunityShareForm::share() { [[maybe_unused]] auto task = shareNow(); }

// Gives nothing if there is no render hook, the render fails or the encoding fails. After the
// co_await it uses only locals, so it needs no guard for a destroyed form.
QCoro::Task<std::optional<QByteArray>> CommunityShareForm::compareJPEG(EditSettings settings, PhotoRef photo) {
    if (!m_context.hooks.render) co_return std::nullopt;
    auto render = m_context.hooks.render(std::move(settings), photo, CommunityThumbnail::kCompareSide);
    const auto image = co_await std::move(render);
    if (!image) co_return std::nullopt;
    const auto jpeg = CommunityThumbnail::compareJPEG(*image);
    if (!jpeg) co_return std::nullopt;
    // This QByteArray constructor copies the bytes, which is needed because jpeg ends with the
    // coroutine.
    co_return QByteArray(reinterpret_cast<const char*>(jpeg->data()), qsizetype(jpeg->size()));
}

QCoro::Task<> CommunityShareForm::shareNow() {
    // Session and settings are taken once here, so the item and its "after" picture come from the
    // same settings even if the user changes the source meanwhile.
    const auto session = token();
    const auto toShare = settings();
    if (!session || !toShare || m_busy) co_return;
    setError({});
    setBusy(true);
    const std::string name = trimmedText(m_title);
    const auto body = payload(name, *toShare);
    if (!body) {
        setError(QString::fromStdString(body.error()));
        setBusy(false);
        co_return;
    }
    CommunityAPI::NewItem item;
    item.kind = kind();
    item.title = name;
    item.description = trimmedText(m_details);
    item.tags = splitTags(m_tags);
    item.payload = *body;
    // Without a finished preview the item is sent with no thumbnail; a failed render does not
    // block sharing.
    if (m_includePreview && m_preview) item.thumbnail = m_previewURL;
    QPointer<CommunityShareForm> self(this);
    const CommunityParts parts = m_context.parts;
    auto call = CommunityAPI::share(std::move(item), *session);
    const auto created = co_await std::move(call);
    if (!self) co_return;
    // The last failure shown in the form's error line. Beyond this point the item exists on the
    // service, so messages go to the navigation instead.
    if (!created) {
        setError(QString::fromStdString(CommunityAPI::message(created.error())));
        setBusy(false);
        co_return;
    }
    if (parts.navigation)
        parts.navigation->setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora", "Đã chia sẻ “%@” lên cộng đồng"), {name}));
    const PhotoRef photo = parts.selection ? parts.selection->current() : nullptr;
    if (m_includePreview && photo) {
        auto makeAfter = compareJPEG(forSharing(afterSettings(*toShare)), photo);
        const auto after = co_await std::move(makeAfter);
        if (!self) co_return;
        std::optional<QByteArray> before;
        if (after) {
            // The photo as imported: no automatic tone, no portrait work.
            auto makeBefore = compareJPEG(EditSettings::neutral(), photo);
            before = co_await std::move(makeBefore);
            if (!self) co_return;
        }
        // The pictures are sent only as a pair, so if either could not be made, neither goes out.
        if (after && before) {
            std::optional<API::Error> failure;
            auto sendBefore = CommunityAPI::sendCompare(*created, CommunityAPI::Picture::Before, *before, *session);
            const auto sentBefore = co_await std::move(sendBefore);
            if (!sentBefore) failure = sentBefore.error();
            if (sentBefore || !stopsAtFailedUpload()) {
                auto sendAfter = CommunityAPI::sendCompare(*created, CommunityAPI::Picture::After, *after, *session);
                const auto sentAfter = co_await std::move(sendAfter);
                if (!sentAfter && !failure) failure = sentAfter.error();
            }
            if (!self) co_return;
            if (failure && stopsAtFailedUpload() && parts.navigation)
                parts.navigation->setLastMessage(
                    localized(QT_TRANSLATE_NOOP("Velmora", "Đã chia sẻ “%@”, nhưng chưa gửi được ảnh trước / sau: %@"),
                              {name, CommunityAPI::message(*failure)}));
        }
    }
    // A slot may delete the form here, hence the test of self below. The form stays busy until the
    // slots have run, so they cannot start a second share.
    Q_EMIT shared();
    if (self) setBusy(false);
}

void CommunityShareForm::setBusy(bool busy) {
    if (busy == m_busy) return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void CommunityShareForm::setError(const QString& error) {
    if (error == m_error) return;
    m_error = error;
    Q_EMIT errorChanged();
}

}  // namespace velmora::ui
