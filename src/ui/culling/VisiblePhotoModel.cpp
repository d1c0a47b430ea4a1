/*
 * Keeps its own copy of the visible photos, the selection and the current photo, and turns changes
 * in the library into the smallest model signal that covers them. The setters tie each part's
 * signals to a handler, which compares the new state with the copy, updates the copy and then
 * announces rows. Views answer by calling data(), which reads the rows and copies and also starts
 * watching the photo asked for. RowIndex maps ids back to rows, so it has to be rebuilt whenever
 * the rows are replaced.
 */
#include "culling/VisiblePhotoModel.h"

#include "io/PhotoFileKinds.h"

#include <QColor>

#include <algorithm>

namespace velmora::ui {

VisiblePhotoModel::VisiblePhotoModel(QObject* parent) : QAbstractListModel(parent) {}

void VisiblePhotoModel::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    m_browsing.follow({&BrowsingState::visibleChanged}, this, &VisiblePhotoModel::visibleChanged);
    Q_EMIT partsChanged();
    reload();
}

void VisiblePhotoModel::setSelectionState(SelectionState* selectionState) {
    if (!m_selectionState.hold(selectionState)) return;
    m_selectionState.follow({&SelectionState::selectionChanged}, this, &VisiblePhotoModel::selectionChanged);
    m_selectionState.follow({&SelectionState::currentIDChanged}, this, &VisiblePhotoModel::currentChanged);
    Q_EMIT partsChanged();
    // The selection and the current photo are copied afresh in reload(), so no differences to the
    // former part have to be worked out.
    reload();
}

void VisiblePhotoModel::setUpkeep(Upkeep* upkeep) {
    if (!m_upkeep.hold(upkeep)) return;
    m_upkeep.follow({&Upkeep::missingPhotosChanged}, this, &VisiblePhotoModel::marksChanged);
    Q_EMIT partsChanged();
    // This part gives only marks, not rows, so a `dataChanged` is enough and the views keep their
    // delegates.
    marksChanged();
}

void VisiblePhotoModel::setUploads(Uploads* uploads) {
    if (!m_uploads.hold(uploads)) return;
    m_uploads.follow({&Uploads::uploadsChanged}, this, &VisiblePhotoModel::cloudStatesChanged);
    Q_EMIT partsChanged();
    cloudStatesChanged();
}

void VisiblePhotoModel::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    m_catalog.follow({&PhotoCatalog::albumsChanged}, this, &VisiblePhotoModel::cloudStatesChanged);
    Q_EMIT partsChanged();
    cloudStatesChanged();
}

void VisiblePhotoModel::setCulling(Culling* culling) {
    if (!m_culling.hold(culling)) return;
    // No signal of this part is followed. Its stacks are read again when marksChanged() announces
    // the rows, which visibleChanged() does after each refresh that does not reset.
    Q_EMIT partsChanged();
    marksChanged();
}

int VisiblePhotoModel::currentRow() const {
    if (!m_current) return -1;
    return rowOf(*m_current).value_or(-1);
}

std::optional<int> VisiblePhotoModel::rowOf(const Uuid& id) const { return m_rowOf.find(id); }

PhotoRef VisiblePhotoModel::photoAt(int row) const {
    // count() leaves out the trailing cell, so that row gives null just as -1 does.
    return row >= 0 && row < count() ? m_rows[std::size_t(row)] : nullptr;
}

QString VisiblePhotoModel::photoIdAt(int row) const {
    const PhotoRef photo = photoAt(row);
    return photo ? QString::fromStdString(photo->id.string()) : QString();
}

int VisiblePhotoModel::rowOfId(const QString& photoId) const {
    const auto id = Uuid::parse(photoId.toStdString());
    // Text that does not parse as an id gives -1, the same as a photo that is not visible.
    return id ? rowOf(*id).value_or(-1) : -1;
}

void VisiblePhotoModel::indexRows() {
    std::vector<Uuid> ids;
    ids.reserve(m_rows.size());
    for (const PhotoRef& photo : m_rows) ids.push_back(photo->id);
    // Has to run after each change of m_rows and before the model signals its end, because views
    // may look up rows from then on.
    m_rowOf = RowIndex(ids);
}

void VisiblePhotoModel::reload() {
    // Kept so that countChanged() is emitted only when the number really differs, and after the
    // reset has ended.
    const int before = count();
    beginResetModel();
    // Watches belong to the old rows. After the reset the views ask data() for the rows they show,
    // and that watches those photos anew.
    for (auto& [id, connection] : m_watched) disconnect(connection);
    m_watched.clear();
    m_rows = m_browsing ? m_browsing->visible() : std::vector<PhotoRef>{};
    indexRows();
    // Copied inside the reset, so the views read the new values with the rows and need no signal
    // for these roles.
    m_selection = m_selectionState ? m_selectionState->selection() : std::set<Uuid>{};
    m_current = m_selectionState ? m_selectionState->currentID() : std::nullopt;
    endResetModel();
    if (before != count()) Q_EMIT countChanged();
    Q_EMIT currentRowChanged();
}

// The library announces every refresh. The same order may still have changed marks and stacks;
// photos added after the last row (an import, a tethered shot) are inserted rows, so the views
// keep the delegates they have instead of building every visible one again; any other change of
// order is a reset.
void VisiblePhotoModel::visibleChanged() {
    const std::vector<PhotoRef>& fresh = m_browsing->visible();
    const auto sameId = [](const PhotoRef& a, const PhotoRef& b) { return a->id == b->id; };
    // The size is compared first because this form of std::equal reads as many elements from
    // `fresh` as m_rows holds.
    if (fresh.size() != m_rows.size() || !std::equal(m_rows.begin(), m_rows.end(), fresh.begin(), sameId)) {
        // The old rows must be an exact prefix: [a, b] to [a, b, c] is an insertion, [a, b] to [c,
        // a, b] a reset.
        const bool appended =
            fresh.size() > m_rows.size() && std::equal(m_rows.begin(), m_rows.end(), fresh.begin(), sameId);
        if (!appended) {
            reload();
            return;
        }
        // The new rows go in before the trailing cell: growing from 10 to 13 photos inserts rows
        // 10 to 12, and the cell moves from row 10 to 13.
        beginInsertRows({}, count(), int(fresh.size()) - 1);
        m_rows = fresh;
        indexRows();
        endInsertRows();
        Q_EMIT countChanged();
    }
    // These run after the insertion, so that ids of photos just added are already found by
    // rowOf(). A reset has returned above, having copied the same state itself.
    marksChanged();
    selectionChanged();
    currentChanged();
}

void VisiblePhotoModel::selectionChanged() {
    if (!m_selectionState) return;
    const std::set<Uuid>& now = m_selectionState->selection();
    std::set<Uuid> changed;
    // Both sets are sorted, as the algorithm requires. Going from {A, B} to {B, C} leaves A and C,
    // so B is not announced.
    std::set_symmetric_difference(now.begin(), now.end(), m_selection.begin(), m_selection.end(),
                                  std::inserter(changed, changed.end()));
    // The copy is updated before the signal, since data() answers SelectedRole from it.
    m_selection = now;
    rowsChanged(changed, {SelectedRole});
}

void VisiblePhotoModel::currentChanged() {
    if (!m_selectionState) return;
    const std::optional<Uuid>& now = m_selectionState->currentID();
    if (now == m_current) return;
    std::set<Uuid> changed;
    // Both the photo that loses the mark and the one that gains it need a repaint.
    if (m_current) changed.insert(*m_current);
    if (now) changed.insert(*now);
    m_current = now;
    rowsChanged(changed, {CurrentRole});
    Q_EMIT currentRowChanged();
    if (const int row = currentRow(); row >= 0) Q_EMIT currentMoved(row);
}

// Stacks and missing files are library-wide: every row may have changed those roles, and only
// the rows with a delegate on screen do any work for it.
void VisiblePhotoModel::marksChanged() {
    // Without photos, count() - 1 would be -1 and give an invalid index. The trailing cell is left
    // out of the range, as its values are fixed.
    if (m_rows.empty()) return;
    Q_EMIT dataChanged(index(0), index(count() - 1), {StackCountRole, MissingRole, CloudStateRole});
}

// Upload state and project settings are library-wide as well.
void VisiblePhotoModel::cloudStatesChanged() {
    if (m_rows.empty()) return;
    Q_EMIT dataChanged(index(0), index(count() - 1), {CloudStateRole});
}

void VisiblePhotoModel::rowsChanged(const std::set<Uuid>& ids, const QList<int>& roles) {
    for (const Uuid& id : ids)
        if (const auto row = rowOf(id)) Q_EMIT dataChanged(index(*row), index(*row), roles);
}

void VisiblePhotoModel::watch(const PhotoRef& photo) const {
    if (m_watched.contains(photo->id)) return;
    // data() is const but has to start the watch, hence the cast and the mutable map. The lambda
    // keeps the id, not the row, and photoChanged() looks the row up when the signal comes.
    auto* self = const_cast<VisiblePhotoModel*>(this);
    m_watched.emplace(
        photo->id, connect(photo.get(), &PhotoItem::changed, self, [self, id = photo->id] { self->photoChanged(id); }));
}

void VisiblePhotoModel::photoChanged(const Uuid& id) {
    // No roles are named, which tells the views that any of them may have changed.
    if (const auto row = rowOf(id)) Q_EMIT dataChanged(index(*row), index(*row));
}

int VisiblePhotoModel::rowCount(const QModelIndex& parent) const {
    // A valid parent has no children, as the list is flat. With the cell, 10 photos give 11 rows.
    return parent.isValid() ? 0 : count() + (m_trailingCell ? 1 : 0);
}

void VisiblePhotoModel::setTrailingCell(bool trailing) {
    if (trailing == m_trailingCell) return;
    // The reset begins before the flag changes because rowCount() depends on it. count() stays the
    // same, so countChanged() is not emitted.
    beginResetModel();
    m_trailingCell = trailing;
    endResetModel();
    Q_EMIT trailingCellChanged();
}

// Values of each role's type, so that a delegate's required properties take them as they are.
QVariant VisiblePhotoModel::emptyData(int role) {
    switch (Role(role)) {
    case PhotoIdRole:
    case NameRole:
    case TooltipRole: return QString();
    case RatingRole:
    case FlagRole:
    case LabelRole:
    case StackCountRole: return 0;
    case CloudStateRole: return -1;
    case LabelColorRole: return QColor(Qt::transparent);
    // The remaining roles are booleans. A new role of another type needs its own case here,
    // besides those in data() and roles().
    default: return false;
    }
}

namespace {

QString tooltipOf(const PhotoItem& photo) {
    std::string text = photo.name() + "\n";
    // The second line is there even without metadata, where it is a single space.
    if (photo.meta) text += photo.meta->camera.value_or("") + " " + photo.meta->exposureText();
    else text += " ";
    return QString::fromStdString(text);
}

QColor labelColorOf(ColorLabel label) {
    const LabelColor c = color(label);
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.opacity));
}

}  // namespace

QVariant VisiblePhotoModel::data(const QModelIndex& index, int role) const {
    // Checked before the photo lookup, which finds nothing for this row and would end in an
    // invalid QVariant.
    if (m_trailingCell && index.row() == count()) return emptyData(role);
    const PhotoRef photo = photoAt(index.row());
    if (!index.isValid() || !photo) return {};
    watch(photo);
    const PhotoItem& p = *photo;
    using Kind = PhotoItem::Status::Kind;
    switch (Role(role)) {
    case PhotoIdRole: return QString::fromStdString(p.id.string());
    case NameRole: return QString::fromStdString(p.name());
    case TooltipRole: return tooltipOf(p);
    case RatingRole: return int(p.rating());
    case FlagRole: return int(p.flag());
    case LabelRole: return int(p.label());
    case LabelColorRole: return labelColorOf(p.label());
    case EditedRole: return p.isEdited();
    case ExportedRole: return p.exportedURL().has_value();
    case BlurryRole: return p.blurry();
    case FromCameraRole: return p.fromCamera;
    case RawRole: return isRAW(p.url);
    case LoadingRole: return p.status().kind == Kind::Loading;
    case FailedRole: return p.status().kind == Kind::Failed;
    case MissingRole: return m_upkeep && m_upkeep->missingPhotos().contains(p.id);
    case StackCountRole: {
        if (!m_culling) return 0;
        const auto stack = m_culling->stacks().find(p.id);
        // A photo without an entry in the stacks has a count of 0.
        return stack == m_culling->stacks().end() ? 0 : int(stack->second.size());
    }
    // An empty m_current equals no id, so no row is current then. This role and the next answer
    // from the copies, in step with what was last announced.
    case CurrentRole: return m_current == p.id;
    case SelectedRole: return m_selection.contains(p.id);
    case CloudStateRole: {
        const auto state = m_uploads ? m_uploads->cloudState(p) : std::nullopt;
        return state ? int(*state) : -1;
    }
    }
    // Reached by roles outside the enum, such as Qt::DisplayRole.
    return {};
}

QHash<int, QByteArray> VisiblePhotoModel::roleNames() const { return roles(); }

QHash<int, QByteArray> VisiblePhotoModel::roles() {
    return {{PhotoIdRole, "photoId"},
            {NameRole, "name"},
            {TooltipRole, "tooltip"},
            {RatingRole, "rating"},
            {FlagRole, "flag"},
            {LabelRole, "label"},
            {LabelColorRole, "labelColor"},
            {EditedRole, "edited"},
            {ExportedRole, "exported"},
            {BlurryRole, "blurry"},
            {FromCameraRole, "fromCamera"},
            {RawRole, "raw"},
            {LoadingRole, "loading"},
            {FailedRole, "failed"},
            {MissingRole, "missing"},
            {StackCountRole, "stackCount"},
            {CurrentRole, "current"},
            {SelectedRole, "selected"},
            {CloudStateRole, "cloudState"}};
}

}  // namespace velmora::ui
