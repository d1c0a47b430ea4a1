// Named copies of the current photo's settings.
#include "library/PhotoSnapshots.h"

#include "library/PhotoCatalog.h"
#include "library/Questions.h"
#include "library/SelectionState.h"

#include "util/Localized.h"

#include <QDateTime>

#include <algorithm>

namespace velmora {
namespace {

// Strips spaces and tabs only, so a line break at either end stays. Text made of nothing but
// blanks comes back empty, which is what addSnapshot tests for.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // The + 1 turns the last kept index into a length: for "  ab " first is 2 and the last kept
    // index is 3, so 3 - 2 + 1 takes two characters.
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

PhotoSnapshots::PhotoSnapshots(PhotoCatalog& catalog, const SelectionState& selection, Questions& questions,
                               std::function<Date()> now)
    : m_catalog(catalog), m_selection(selection), m_questions(questions), m_now(std::move(now)) {}

// The number is the length of the photo's list plus one: with two snapshots the next is 3. After a
// deletion a number can come up again, so names need not be unique; the id is what tells snapshots
// apart.
std::string PhotoSnapshots::defaultSnapshotName(const PhotoItem& photo) const {
    const QDateTime when = QDateTime::fromMSecsSinceEpoch(qint64(m_now().unixSeconds() * 1000));
    return localized(
        QT_TRANSLATE_NOOP("Velmora", "Snapshot %lld · %@"),
        {std::to_string(photo.snapshots().size() + 1), when.toLocalTime().toString("dd/MM HH:mm").toStdString()});
}

void PhotoSnapshots::promptSnapshot() {
    const PhotoRef item = m_selection.current();
    if (!item) return;
    // The photo looked up here only supplies the suggested name. Confirming calls addSnapshot,
    // which trims the typed text and finds the current photo itself.
    m_questions.ask({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Lưu snapshot")),
                     .message = localized(
                         QT_TRANSLATE_NOOP("Velmora", "Lưu trạng thái chỉnh sửa hiện tại của ảnh để quay lại sau.")),
                     .confirmButton = localized(QT_TRANSLATE_NOOP("Velmora", "Lưu")),
                     .cancelButton = localized(QT_TRANSLATE_NOOP("Velmora", "Hủy")),
                     .textField = defaultSnapshotName(*item),
                     .warning = false,
                     .confirmed = [this](const std::string& name) { addSnapshot(name); }});
}

// Shared path of the add, update and delete methods: it copies the list, lets the callback edit
// the copy, then writes it back to the photo and schedules the save. Without a current photo the
// callback does not run.
void PhotoSnapshots::changeSnapshots(const std::function<bool(std::vector<Snapshot>&, const PhotoItem&)>& change) {
    const PhotoRef item = m_selection.current();
    if (!item) return;
    std::vector<Snapshot> snapshots = item->snapshots();
    // A false result drops the copy, so the photo is not touched and no save is scheduled.
    if (!change(snapshots, *item)) return;
    item->setSnapshots(std::move(snapshots));
    m_catalog.scheduleSave();
}

void PhotoSnapshots::addSnapshot(const std::string& name) {
    changeSnapshots([&](std::vector<Snapshot>& snapshots, const PhotoItem& item) {
        std::string chosen = trimmed(name);
        if (chosen.empty()) chosen = defaultSnapshotName(item);
        snapshots.push_back({Uuid::random(), std::move(chosen), m_now(), item.settings()});
        return true;
    });
}

// Overwrites settings and date in place; the id, the name and the position in the list stay. An id
// that is not found returns false and nothing is saved.
void PhotoSnapshots::updateSnapshot(const Uuid& id) {
    changeSnapshots([&](std::vector<Snapshot>& snapshots, const PhotoItem& item) {
        const auto found =
            std::find_if(snapshots.begin(), snapshots.end(), [&](const Snapshot& s) { return s.id == id; });
        if (found == snapshots.end()) return false;
        found->settings = item.settings();
        found->date = m_now();
        return true;
    });
}

// Removes at once, without a question and without trashRequested; deleteSnapshotAsking is the way
// that asks.
void PhotoSnapshots::deleteSnapshot(const Uuid& id) {
    changeSnapshots([&](std::vector<Snapshot>& snapshots, const PhotoItem&) {
        std::erase_if(snapshots, [&](const Snapshot& s) { return s.id == id; });
        return true;
    });
}

void PhotoSnapshots::deleteSnapshotAsking(const Uuid& id) {
    const PhotoRef item = m_selection.current();
    if (!item) return;
    const auto& snapshots = item->snapshots();
    const auto found = std::find_if(snapshots.begin(), snapshots.end(), [&](const Snapshot& s) { return s.id == id; });
    if (found == snapshots.end()) return;
    // Confirming does not remove anything here: it emits trashRequested and leaves the rest to the
    // receiver. The id is captured by value because the callback must not depend on this call's
    // reference parameter.
    m_questions.ask(
        {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Xoá snapshot “%@”?"), {found->name}),
         .message = localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác, khôi phục được trong 30 ngày.")) +
                    " " + localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh vẫn giữ chỉnh sửa hiện tại.")),
         .confirmButton = localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác")),
         .cancelButton = localized(QT_TRANSLATE_NOOP("Velmora", "Hủy")),
         .textField = std::nullopt,
         .warning = true,
         .confirmed = [this, id](const std::string&) { Q_EMIT trashRequested(id); }});
}

}  // namespace velmora
