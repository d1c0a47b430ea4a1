/*
 * Holds the album options and runs one creation at a time. create() checks that it may start,
 * raises the creating flag and launches a coroutine that awaits the uploads, lowers the flag and
 * reports the end. The coroutine shares m_alive with this object, so it can tell whether the form
 * still exists after the wait.
 */
#include "nimbra/CreateLiveAlbumState.h"

#include "delivery/LiveAlbumOptions.h"
#include "library/Uploads.h"

#include <qcoro/qcorotask.h>

#include <memory>

namespace velmora::ui {

CreateLiveAlbumState::CreateLiveAlbumState(QObject* parent) : QObject(parent) {
    // canCreate() depends on the options, so each change to them must make bindings read it again.
    connect(&m_options, &LiveAlbumOptionsModel::changed, this, &CreateLiveAlbumState::canCreateChanged);
}

CreateLiveAlbumState::~CreateLiveAlbumState() { *m_alive = false; }

void CreateLiveAlbumState::setUploads(Uploads* uploads) {
    if (uploads == m_uploads) return;
    m_uploads = uploads;
    Q_EMIT uploadsChanged();
}

void CreateLiveAlbumState::setProjectId(const QString& id) {
    if (id == m_projectId) return;
    m_projectId = id;
    Q_EMIT projectIdChanged();
}

void CreateLiveAlbumState::start() {
    if (m_uploads) m_options.loadRemembered(m_uploads->liveShare());
}

void CreateLiveAlbumState::setCreating(bool creating) {
    if (creating == m_creating) return;
    m_creating = creating;
    Q_EMIT creatingChanged();
    Q_EMIT canCreateChanged();
}

void CreateLiveAlbumState::create() {
    const auto project = Uuid::parse(m_projectId.toStdString());
    // Missing uploads, an id that is not a UUID, options that cannot be sent or a creation under
    // way end here, with no finished() signal.
    if (!m_uploads || !project || !canCreate()) return;
    // Raised before the coroutine starts, so that a second create() during the wait is refused by
    // canCreate().
    setCreating(true);
    // Shared, not by value: GCC 12 destroys an aggregate with a non-trivial member twice when a
    // coroutine takes it by value.
    [[maybe_unused]] auto task = [](CreateLiveAlbumState* self, QPointer<Uploads> uploads, Uuid project,
                                    std::shared_ptr<const LiveAlbumRequest> request) -> QCoro::Task<> {
        // Copied before the first suspension, while self is certain to exist.
        const std::shared_ptr<bool> alive = self->m_alive;
        if (uploads) {
            auto creation = uploads->createLive(project, *request);
            co_await creation;
        }
        // Must come before any use of self, which dangles once the destructor has set the flag to
        // false.
        if (!*alive) co_return;
        self->setCreating(false);
        Q_EMIT self->finished();
    }(this, m_uploads, *project, std::make_shared<const LiveAlbumRequest>(m_options.options().request()));
}

}  // namespace velmora::ui
