/*
 * Turns the current photo's snapshots into rows for a QML list and carries out the list's
 * commands. The constructor ties `changed` to a full refill of the row model, so a photo change
 * replaces the rows as a whole. Ids travel as text, so a command that takes one parses it again
 * and does nothing when that fails. Overwriting and deleting go to PhotoSnapshots, applying goes
 * to Editing.
 */
#include "workspace/SnapshotListState.h"

#include "library/PhotoItem.h"

#include <QVariantMap>

#include <algorithm>

namespace velmora::ui {

SnapshotListState::SnapshotListState(QObject* parent) : SelectedPhotoView(parent) {
    connect(this, &SnapshotListState::changed, this, [this] { m_rows.setRows(rows()); });
}

void SnapshotListState::setSnapshots(PhotoSnapshots* snapshots) {
    if (snapshots == m_snapshots) return;
    m_snapshots = snapshots;
    Q_EMIT partsChanged();
}

void SnapshotListState::setEditing(Editing* editing) {
    if (editing == m_editing) return;
    m_editing = editing;
    Q_EMIT partsChanged();
}

void SnapshotListState::currentPhotoChanged() { Q_EMIT changed(); }

QVariantList SnapshotListState::rows() const {
    const PhotoRef photo = current();
    if (!photo) return {};
    QVariantList rows;
    for (const Snapshot& snapshot : photo->snapshots()) {
        // inUse compares settings, not ids, so two snapshots with equal settings are both marked
        // when the photo has those settings.
        rows.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(snapshot.id.string())},
                                {QStringLiteral("name"), QString::fromStdString(snapshot.name)},
                                {QStringLiteral("inUse"), snapshot.settings == photo->settings()}});
    }
    return rows;
}

void SnapshotListState::save(const QString& name) {
    if (m_snapshots) m_snapshots->addSnapshot(name.toStdString());
}

void SnapshotListState::apply(const QString& id) {
    const PhotoRef photo = current();
    const auto uuid = Uuid::parse(id.toStdString());
    if (!photo || !uuid || !m_editing) return;
    const auto& snapshots = photo->snapshots();
    const auto found =
        std::find_if(snapshots.begin(), snapshots.end(), [&](const Snapshot& s) { return s.id == *uuid; });
    // The id may belong to a row of a photo that is no longer current; it is then not found here
    // and nothing is edited.
    if (found == snapshots.end()) return;
    const EditSettings settings = found->settings.get();  // setSettings may change the list it points into
    m_editing->setSettings(settings, photo, true);
}

void SnapshotListState::overwrite(const QString& id) {
    if (const auto uuid = Uuid::parse(id.toStdString()); m_snapshots && uuid) m_snapshots->updateSnapshot(*uuid);
}

void SnapshotListState::remove(const QString& id) {
    if (const auto uuid = Uuid::parse(id.toStdString()); m_snapshots && uuid) m_snapshots->deleteSnapshotAsking(*uuid);
}

}  // namespace velmora::ui
