#include "CreateLiveAlbumState.h"

#include "delivery/LiveShare.h"
#include "library/Library.h"
#include "service/Usage.h"

#include <algorithm>

namespace velmora::ui {

CreateLiveAlbumState::CreateLiveAlbumState(QObject* parent) : QObject(parent) {
    connect(&m_options, &LiveAlbumOptionsModel::changed, this, &CreateLiveAlbumState::canCreateChanged);
}

CreateLiveAlbumState::~CreateLiveAlbumState() { *m_alive = false; }

void CreateLiveAlbumState::setLibrary(Library* library) {
    if (library == m_library) return;
    m_library = library;
    Q_EMIT libraryChanged();
}

void CreateLiveAlbumState::setProjectId(const QString& id) {
    if (id == m_projectId) return;
    m_projectId = id;
    Q_EMIT projectIdChanged();
}

void CreateLiveAlbumState::start() { m_options.loadRemembered(m_library); }

void CreateLiveAlbumState::setCreating(bool creating) {
    if (creating == m_creating) return;
    m_creating = creating;
    Q_EMIT creatingChanged();
    Q_EMIT canCreateChanged();
}

void CreateLiveAlbumState::create() {
    const auto project = Uuid::parse(m_projectId.toStdString());
    if (!m_library || !project || !canCreate()) return;
    setCreating(true);
    [[maybe_unused]] auto task = [](CreateLiveAlbumState* self, QPointer<Library> library, Uuid project,
                                    LiveAlbumOptions options) -> QCoro::Task<> {
        const std::shared_ptr<bool> alive = self->m_alive;
        co_await createLiveAlbum(library, project, options);
        if (!*alive) co_return;
        self->setCreating(false);
        Q_EMIT self->finished();
    }(this, m_library, *project, m_options.options());
}

QCoro::Task<> createLiveAlbum(QPointer<Library> library, Uuid project, LiveAlbumOptions options) {
    const Album* found = library ? library->album(project) : nullptr;
    if (!found) co_return;               // the project went: nothing is sent
    Usage::shared().add("nimbra.live");  // before the token check: a refused attempt counts too
    LiveShare& engine = library->liveShare();
    auto created = co_await engine.create(found->name, options.full, options.days, options.pinToSend(), options.faces,
                                          options.requests, true);
    if (!library) co_return;
    if (!created) {
        library->setLastMessage(engine.report(created.error()));
        co_return;
    }
    // The project may have gone while the album was made: the album then stays unused.
    std::vector<Album> albums = library->albums();
    const auto target = std::ranges::find(albums, project, &Album::id);
    if (target == albums.end()) co_return;
    target->live = *created;
    const std::vector<Uuid> ids = target->photoIDs;
    library->setAlbums(std::move(albums));
    library->scheduleSave();
    std::vector<PhotoRef> photos;
    for (const Uuid& id : ids)
        if (PhotoRef item = library->photo(id)) photos.push_back(std::move(item));
    library->shareLive(photos, *created);
}

}  // namespace velmora::ui
