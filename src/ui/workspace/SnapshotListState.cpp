#include "workspace/SnapshotListState.h"

#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoSnapshots.h"
#include "library/SelectionState.h"

#include <QVariantMap>

#include <algorithm>

namespace velmora::ui {

SnapshotListState::SnapshotListState(QObject* parent) : LibraryView(parent) {
    connect(this, &SnapshotListState::changed, this, [this] { m_rows.setRows(rows()); });
}

void SnapshotListState::setLibrary(Library* library) {
    const auto refresh = [this] { this->refresh(); };
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::itemsChanged, &PhotoCatalog::trashChanged},
                      .selectionState = {&SelectionState::currentIDChanged}},
                     refresh))
        return;
    Q_EMIT libraryChanged();
    this->refresh();
}

void SnapshotListState::refresh() {
    m_photo.follow(m_library, this, [this] { Q_EMIT changed(); });
    Q_EMIT changed();
}

QVariantList SnapshotListState::rows() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    if (!photo) return {};
    QVariantList rows;
    for (const Snapshot& snapshot : photo->snapshots()) {
        rows.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(snapshot.id.string())},
                                {QStringLiteral("name"), QString::fromStdString(snapshot.name)},
                                {QStringLiteral("inUse"), snapshot.settings == photo->settings()}});
    }
    return rows;
}

void SnapshotListState::save(const QString& name) {
    if (m_library) m_library->snapshots()->addSnapshot(name.toStdString());
}

void SnapshotListState::apply(const QString& id) {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    const auto uuid = Uuid::parse(id.toStdString());
    if (!photo || !uuid) return;
    const auto& snapshots = photo->snapshots();
    const auto found =
        std::find_if(snapshots.begin(), snapshots.end(), [&](const Snapshot& s) { return s.id == *uuid; });
    if (found == snapshots.end()) return;
    const EditSettings settings = found->settings.get();  // setSettings may change the list it points into
    m_library->setSettings(settings, photo, true);
}

void SnapshotListState::overwrite(const QString& id) {
    if (const auto uuid = Uuid::parse(id.toStdString()); m_library && uuid)
        m_library->snapshots()->updateSnapshot(*uuid);
}

void SnapshotListState::remove(const QString& id) {
    if (const auto uuid = Uuid::parse(id.toStdString()); m_library && uuid)
        m_library->snapshots()->deleteSnapshotAsking(*uuid);
}

}  // namespace velmora::ui
