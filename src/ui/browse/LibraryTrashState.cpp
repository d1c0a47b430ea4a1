/*
 * Keeps the trash rows and the picks in step with the catalog, and carries out restores and
 * purges. Catalog changes lead to refresh(), which rebuilds the rows and then drops picks whose
 * entries are gone. Restoring acts at once, while purging first puts a question whose answer may
 * come much later. The answers therefore hold QPointers and copied ids instead of relying on this
 * object or its current picks.
 */
#include "browse/LibraryTrashState.h"

#include "browse/TrashRows.h"
#include "kit/QtText.h"

#include "library/LibraryAlert.h"
#include "library/TrashEntry.h"
#include "util/Localized.h"

#include <QVariantMap>

#include <algorithm>

namespace velmora::ui {
namespace {

QString idText(const Uuid& id) { return QString::fromStdString(id.string()); }

std::optional<Uuid> uuid(const QString& id) { return Uuid::parse(id.toStdString()); }

// The result points into the catalog's own list and may dangle once the trash changes, so callers
// use it at once and keep only the id.
const TrashEntry* findEntry(const PhotoCatalog& catalog, const Uuid& id) {
    const auto& trash = catalog.trash();
    const auto found = std::find_if(trash.begin(), trash.end(), [&](const TrashEntry& e) { return e.id == id; });
    return found == trash.end() ? nullptr : &*found;
}

QVariantMap rowMap(const TrashRow& row) {
    // These keys are the ones m_rows names in the header; the two must change together.
    return {{"id", idText(row.id)},
            {"title", text(row.title)},
            {"icon", text(row.icon)},
            {"detail", text(trashDetailLine(row.detail, row.daysLeft))},
            {"daysLeft", row.daysLeft},
            {"cellLabel", text(trashDaysLabel(row.daysLeft))},
            {"photoId", row.photo ? idText(row.photo->id) : QString()},
            {"photoPath", row.photo ? text(row.photo->path) : QString()}};
}

// A question whose approving button deletes for good.
LibraryAlert purgeQuestion(std::string title, std::string message, std::string button, std::function<void()> action) {
    return {.title = std::move(title),
            .message = std::move(message),
            .confirmButton = std::move(button),
            .cancelButton = localized(QT_TRANSLATE_NOOP("Velmora", "Hủy")),
            .warning = true,
            .confirmed = [action = std::move(action)](const std::string&) { action(); }};
}

}  // namespace

void LibraryTrashState::setCatalog(PhotoCatalog* catalog) {
    if (!m_catalog.hold(catalog)) return;
    // Item changes count too, because a row carries the id and path of its photo as well as the
    // entry's own data.
    m_catalog.follow({&PhotoCatalog::trashChanged, &PhotoCatalog::itemsChanged}, this, &LibraryTrashState::refresh);
    Q_EMIT partsChanged();
    refresh();
}

void LibraryTrashState::setTrashBin(TrashBin* trashBin) {
    if (m_trashBin.hold(trashBin)) Q_EMIT partsChanged();
}

void LibraryTrashState::setQuestions(Questions* questions) {
    if (m_questions.hold(questions)) Q_EMIT partsChanged();
}

void LibraryTrashState::setPicking(bool picking) {
    if (picking == m_picking) return;
    m_picking = picking;
    const bool hadPicks = !m_picked.empty();
    // Emptied before either signal, so a handler of pickingChanged already sees no picks.
    m_picked.clear();
    Q_EMIT pickingChanged();
    if (hadPicks) Q_EMIT pickedChanged();
}

QStringList LibraryTrashState::picked() const {
    QStringList ids;
    for (const Uuid& id : m_picked) ids << idText(id);
    return ids;
}

void LibraryTrashState::reset() {
    setPicking(false);
    // setPicking() returns early when picking is already off, and toggle() can pick without that
    // mode, so leftover picks are cleared here.
    clearPicked();
}

void LibraryTrashState::toggle(const QString& id) {
    const auto parsed = uuid(id);
    // Only ids in the trash can become picks; malformed or outdated ones are ignored.
    if (!parsed || !m_catalog || !findEntry(*m_catalog, *parsed)) return;
    // erase() returns how many it removed: 1 means the id was picked and is now off, 0 means it
    // has to go in.
    if (!m_picked.erase(*parsed)) m_picked.insert(*parsed);
    Q_EMIT pickedChanged();
}

void LibraryTrashState::clearPicked() {
    if (m_picked.empty()) return;
    m_picked.clear();
    Q_EMIT pickedChanged();
}

void LibraryTrashState::restore(const QString& id) {
    const auto parsed = uuid(id);
    if (parsed) restoreEntry(*parsed);
}

void LibraryTrashState::restorePicked() {
    // Without a bin the picks and the mode stay as they are, instead of being cleared with nothing
    // restored.
    if (!m_trashBin) return;
    const std::set<Uuid> ids = m_picked;  // each restore prunes the picks
    for (const Uuid& id : ids) restoreEntry(id);
    // Also drops picks whose entries are still in the trash after the attempt.
    leavePicking();
}

void LibraryTrashState::askPurge(const QString& id) {
    const auto parsed = uuid(id);
    // canAsk() comes before the search because it vouches for the catalog that is dereferenced
    // there.
    const TrashEntry* entry = parsed && canAsk() ? findEntry(*m_catalog, *parsed) : nullptr;
    if (!entry) return;
    const std::string message =
        entry->files.empty()
            ? localized(QT_TRANSLATE_NOOP("Velmora", "Không khôi phục được nữa."))
            : localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Không khôi phục được nữa. %n file ảnh bị xoá khỏi ổ đĩa."),
                             entry->files.size());
    // The bin or the sheet may be destroyed while the question is open. Without the bin nothing is
    // deleted; without the sheet the purge still runs.
    QPointer<TrashBin> bin = m_trashBin.get();
    QPointer<LibraryTrashState> self = this;
    m_questions->ask(purgeQuestion(localized(QT_TRANSLATE_NOOP("Velmora", "Xoá vĩnh viễn “%@”?"), {entry->title}),
                                   message, localized(QT_TRANSLATE_NOOP("Velmora", "Xoá vĩnh viễn")),
                                   [bin, self, id = *parsed] {
                                       if (bin) purgeEntries(self, *bin, {id});
                                   }));
}

void LibraryTrashState::askPurgePicked() {
    if (!canAsk() || m_picked.empty()) return;
    // The answer below holds a copy of m_picked, since a refresh may prune the picks while the
    // question is open.
    QPointer<TrashBin> bin = m_trashBin.get();
    QPointer<LibraryTrashState> self = this;
    m_questions->ask(
        purgeQuestion(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xoá vĩnh viễn %n mục?"), m_picked.size()),
                      localized(QT_TRANSLATE_NOOP("Velmora", "Không khôi phục được nữa.")),
                      localized(QT_TRANSLATE_NOOP("Velmora", "Xoá vĩnh viễn")), [bin, self, ids = m_picked] {
                          if (bin) purgeEntries(self, *bin, ids);
                          if (self) self->leavePicking();
                      }));
}

void LibraryTrashState::askEmptyAll() {
    if (!canAsk() || m_catalog->trash().empty()) return;
    // Held separately, so approval works on the catalog that was asked about even if the sheet is
    // gone or shows another.
    QPointer<PhotoCatalog> catalog = m_catalog.get();
    QPointer<TrashBin> bin = m_trashBin.get();
    QPointer<LibraryTrashState> self = this;
    m_questions->ask(purgeQuestion(
        localized(QT_TRANSLATE_NOOP("Velmora", "Dọn sạch Thùng rác?")),
        localizedCount(
            QT_TRANSLATE_N_NOOP("Velmora",
                                "%n mục bị xoá hẳn, không khôi phục được. File ảnh đã xoá cũng bị xoá khỏi ổ đĩa."),
            m_catalog->trash().size()),
        localized(QT_TRANSLATE_NOOP("Velmora", "Dọn sạch")), [catalog, bin, self] {
            if (!catalog || !bin) return;
            // The ids are gathered at approval, so the count in the question may differ from what
            // is deleted. If 5 entries were counted and 1 has been restored since, 4 go.
            std::set<Uuid> all;
            for (const TrashEntry& entry : catalog->trash()) all.insert(entry.id);
            purgeEntries(self, *bin, all);
        }));
}

void LibraryTrashState::restoreEntry(const Uuid& id) {
    if (!m_trashBin) return;
    if (m_operations.restore) m_operations.restore(*m_trashBin, id);
    else m_trashBin->restore(id);
}

void LibraryTrashState::purgeEntries(const QPointer<LibraryTrashState>& self, TrashBin& bin,
                                     const std::set<Uuid>& ids) {
    // Operations live in the sheet, so once it is gone the bin is called directly.
    if (self && self->m_operations.purge) self->m_operations.purge(bin, ids);
    else bin.purge(ids);
}

void LibraryTrashState::refresh() {
    QVariantList rows;
    if (m_catalog) {
        // One moment for all rows, so entries cannot disagree on the days left because time moved
        // on during the loop.
        const Date now = Date::now();
        for (const TrashEntry& entry : m_catalog->trash()) rows.append(rowMap(trashRow(entry, *m_catalog, now)));
    }
    // Set before prunePicks(), which reads the row count to decide whether picking ends.
    m_rows.setRows(rows);
    Q_EMIT rowsChanged();
    prunePicks();
}

void LibraryTrashState::prunePicks() {
    const std::size_t before = m_picked.size();
    // Without a catalog no entry can be found, so every pick goes.
    std::erase_if(m_picked, [this](const Uuid& id) { return !m_catalog || !findEntry(*m_catalog, id); });
    if (m_picked.size() != before) Q_EMIT pickedChanged();
    // The picks are already empty here, so setPicking() does not announce them a second time.
    if (m_rows.count() == 0) setPicking(false);
}

void LibraryTrashState::leavePicking() {
    clearPicked();
    setPicking(false);
}

}  // namespace velmora::ui
