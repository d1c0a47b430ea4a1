/*
 * Holds the options of a form and settles which source wins: the user's edits or the remembered
 * options fetched in the background. Every setter ends in edit, which marks the form touched,
 * while reset replaces the options without that mark. When the fetch resumes, the mark decides
 * whether its result is applied; loading ends and remembered is emitted either way.
 */
#include "albumoptions/LiveAlbumOptionsModel.h"

#include "delivery/LiveShare.h"
#include "library/Library.h"
#include "library/Uploads.h"

namespace velmora::ui {

LiveAlbumOptionsModel::LiveAlbumOptionsModel(QObject* parent) : QObject(parent) {}

LiveAlbumOptionsModel::~LiveAlbumOptionsModel() { *m_alive = false; }

template <class T>
void LiveAlbumOptionsModel::edit(T LiveAlbumOptions::*field, T value) {
    // Set before the comparison: choosing the value already shown is also a decision that
    // remembered options must not override.
    m_touched = true;
    if (m_options.*field == value) return;
    m_options.*field = std::move(value);
    Q_EMIT changed();
}

void LiveAlbumOptionsModel::setFull(bool on) { edit(&LiveAlbumOptions::full, on); }
void LiveAlbumOptionsModel::setDays(int days) { edit(&LiveAlbumOptions::days, days); }
void LiveAlbumOptionsModel::setPin(const QString& pin) { edit(&LiveAlbumOptions::pin, pin.toStdString()); }
void LiveAlbumOptionsModel::setFaces(bool on) { edit(&LiveAlbumOptions::faces, on); }
void LiveAlbumOptionsModel::setRequests(bool on) { edit(&LiveAlbumOptions::requests, on); }

void LiveAlbumOptionsModel::setUsePin(bool on) {
    // A PIN already typed is kept, also when the option goes off and on again.
    if (on && !m_options.usePin && m_options.pin.empty()) m_options.pin = albumPin::random();
    // The PIN is drawn before this call, so the one signal sent here covers both fields.
    edit(&LiveAlbumOptions::usePin, on);
}

void LiveAlbumOptionsModel::reset(LiveAlbumOptions options) {
    if (m_options == options) return;
    m_options = std::move(options);
    Q_EMIT changed();
}

void LiveAlbumOptionsModel::loadRemembered(Library* library) {
    if (library) loadRemembered(library->uploads()->liveShare());
}

void LiveAlbumOptionsModel::loadRemembered(LiveShare& engine) {
    m_loading = true;
    Q_EMIT loadingChanged();
    // Captures nothing: the closure is gone once this statement ends, whereas parameters are kept
    // in the coroutine's frame.
    [[maybe_unused]] auto task = [](LiveAlbumOptionsModel* self, LiveShare& engine) -> QCoro::Task<> {
        // Its own share of the flag outlives the model, so it can be read after the wait even if
        // self was destroyed meanwhile.
        const std::shared_ptr<bool> alive = self->m_alive;
        LiveAlbumOptions options = co_await LiveAlbumOptions::remembered(engine);
        if (!*alive) co_return;
        if (!self->m_touched) self->reset(std::move(options));
        self->m_loading = false;
        Q_EMIT self->loadingChanged();
        Q_EMIT self->remembered();
    }(this, engine);
}

}  // namespace velmora::ui

// Its moc output needs the whole Library: compiled here, beside the code that includes it anyway,
// and not in the module's shared moc unit.
#include "moc_LiveAlbumOptionsModel.cpp"
