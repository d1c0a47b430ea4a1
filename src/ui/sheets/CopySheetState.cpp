/*
 * Keeps the choices of the copy and sync sheet and hands them to PresetUse when the user confirms.
 * begin loads the stored parts and the first picks, the setters and click change them, and copy or
 * start stores the parts, runs the action and closes the sheet. Counts, labels and rows are worked
 * out from the chosen parts, the picked ids and the visible photos, and the changed signal makes
 * the rows rebuild.
 */
#include "sheets/CopySheetState.h"

#include "kit/QtText.h"

#include "library/BrowsingState.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/PhotoCatalog.h"
#include "library/PresetUse.h"
#include "library/SelectionState.h"

#include <QVariantMap>

#include <algorithm>

namespace velmora::ui {
namespace {

// Compares with the raw names exactly, case included. It serves both the stored text and the names
// passed to setPart, so an unknown name gives nullopt instead of a wrong part.
std::optional<SettingsPart> partNamed(std::string_view name) {
    for (const auto& [part, raw] : enumStrings(SettingsPart{}))
        if (raw == name) return part;
    return std::nullopt;
}

}  // namespace

std::set<SettingsPart> CopySheetState::storedParts() {
    // The newer key wins when present. Otherwise the older key's text, or the built-in default
    // list, goes through upgraded before it is split.
    const std::string stored = Library::defaults()
                                   .string(kStoredKey)
                                   .value_or(settingsParts::upgraded(
                                       Library::defaults().string(kOlderKey).value_or("basic,beauty,background")));
    std::set<SettingsPart> parts;
    // A missing comma counts as the end of the text, so the last name is read too. For
    // "basic,beauty" (12 characters) the commas are taken at 5 and 12, and start moves 0, 6, 13,
    // which ends the loop.
    for (std::size_t start = 0; start <= stored.size();) {
        const std::size_t comma = std::min(stored.find(',', start), stored.size());
        if (const auto part = partNamed(std::string_view(stored).substr(start, comma - start))) parts.insert(*part);
        start = comma + 1;
    }
    return parts;
}

std::string CopySheetState::joined(const std::set<SettingsPart>& parts) {
    std::vector<std::string> names;
    for (SettingsPart part : parts) names.emplace_back(rawValue(part));
    // The set is ordered by enum value; sorting by name keeps the stored text the same if the enum
    // is reordered.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ",") + name;
    return text;
}

CopySheetState::CopySheetState(QObject* parent) : QObject(parent) {
    // The rows follow every change of the sheet, in place, so the picker keeps its scroll position;
    // only the sync sheet shows the other photos.
    connect(this, &CopySheetState::changed, this, [this] {
        m_partRows.setRows(partRows());
        m_otherRows.setRows(m_sync ? otherRows() : QVariantList());
    });
    // No changed signal has fired yet, so the part rows are filled once here. They all show as not
    // chosen until begin loads the stored parts.
    m_partRows.setRows(partRows());
}

void CopySheetState::given() {
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void CopySheetState::setSelectionState(SelectionState* selection) {
    if (!m_selection.hold(selection)) return;
    // The current photo also moves when the catalog's photos change.
    m_selection.follow({&SelectionState::currentPhotoChanged, &SelectionState::selectionChanged}, this,
                       &CopySheetState::changed);
    given();
}

void CopySheetState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    // Filtering or reordering the visible photos changes the candidates, and with them the counts
    // and rows.
    m_browsing.follow({&BrowsingState::visibleChanged}, this, &CopySheetState::changed);
    given();
}

void CopySheetState::setEditing(Editing* editing) {
    if (!m_editing.hold(editing)) return;
    // An edit can move a photo in or out of the unedited group, so the rows and counts must be
    // announced again. The check keeps connect from getting a null sender.
    if (editing) m_editing.keep(connect(editing, &Editing::photoEdited, this, &CopySheetState::changed));
    given();
}

void CopySheetState::setPresetUse(PresetUse* presetUse) {
    if (presetUse == m_presetUse) return;
    m_presetUse = presetUse;
    // No row, count or label depends on this part, so changed is not emitted.
    Q_EMIT partsChanged();
}

void CopySheetState::setWindowRequests(MainWindowRequests* requests) {
    if (requests == m_windowRequests) return;
    m_windowRequests = requests;
    Q_EMIT partsChanged();
}

PhotoRef CopySheetState::source() const {
    if (!m_selection) return nullptr;
    // The mode decides the source, so m_sync must be set before anything that builds on
    // candidates. The result can be null, and callers check for that.
    return m_sync ? m_selection->syncSource() : m_selection->current();
}

std::vector<PhotoRef> CopySheetState::candidates() const {
    if (!m_selection || !m_browsing) return {};
    const PhotoRef from = source();
    std::vector<PhotoRef> others;
    // Keeps the visible order, which Shift ranges rely on. Without a source, every visible photo
    // is a candidate.
    for (const PhotoRef& photo : m_browsing->visible())
        if (!from || photo->id != from->id) others.push_back(photo);
    return others;
}

std::vector<PhotoRef> CopySheetState::unedited() const {
    std::vector<PhotoRef> photos = candidates();
    std::erase_if(photos, [](const PhotoRef& photo) { return photo->isEdited(); });
    return photos;
}

QString CopySheetState::sourceLine() const {
    if (!m_selection) return {};
    const PhotoRef from = source();
    const QString name = from ? QString::fromStdString(from->name()) : QString();
    if (m_sync && m_selection->selection().size() > 1) return tr("Từ ảnh %1 (ảnh chọn đầu tiên)").arg(name);
    return tr("Từ ảnh %1").arg(name);
}

QVariantList CopySheetState::partRows() const {
    QVariantList rows;
    for (SettingsPart part : kSettingsParts) {
        // The keys must match the ones the RowsModel members are declared with; "icon" is the key
        // behind the "symbol" role there.
        rows.append(QVariantMap{{QStringLiteral("part"), text(rawValue(part))},
                                {QStringLiteral("title"), QString::fromStdString(title(part))},
                                {QStringLiteral("detail"), QString::fromStdString(detail(part))},
                                {QStringLiteral("icon"), text(icon(part))},
                                {QStringLiteral("chosen"), m_parts.contains(part)}});
    }
    return rows;
}

QVariantList CopySheetState::otherRows() const {
    QVariantList rows;
    for (const PhotoRef& photo : candidates()) {
        rows.append(QVariantMap{{QStringLiteral("id"), QString::fromStdString(photo->id.string())},
                                {QStringLiteral("name"), QString::fromStdString(photo->name())},
                                {QStringLiteral("picked"), m_picked.contains(photo->id)},
                                {QStringLiteral("edited"), photo->isEdited()}});
    }
    return rows;
}

int CopySheetState::pickedCount() const {
    int count = 0;
    // Counts candidates and not the size of m_picked, which can still hold ids of photos no longer
    // visible. With three picked and one filtered away, this gives 2.
    for (const PhotoRef& photo : candidates()) count += m_picked.contains(photo->id) ? 1 : 0;
    return count;
}

bool CopySheetState::allPicked() const {
    const auto photos = candidates();
    // all_of is true for an empty list, so without this test an empty sheet would show everything
    // as picked.
    return !photos.empty() &&
           std::all_of(photos.begin(), photos.end(), [&](const PhotoRef& p) { return m_picked.contains(p->id); });
}

int CopySheetState::uneditedCount() const { return int(unedited().size()); }

bool CopySheetState::uneditedPicked() const {
    const auto photos = unedited();
    return !photos.empty() &&
           std::all_of(photos.begin(), photos.end(), [&](const PhotoRef& p) { return m_picked.contains(p->id); });
}

QString CopySheetState::startLabel() const {
    const int count = pickedCount();
    return count > 0 ? tr("Bắt đầu đồng bộ (%1)").arg(count) : tr("Bắt đầu đồng bộ");
}

void CopySheetState::begin(bool sync) {
    // Set first because candidates, used below, leaves out a different photo in each mode.
    m_sync = sync;
    m_parts = storedParts();
    m_picked.clear();
    // An anchor from an earlier use of the sheet would otherwise start a range the user never
    // began.
    m_anchor.reset();
    if (m_selection)
        for (const PhotoRef& photo : candidates())
            if (m_selection->selection().contains(photo->id)) m_picked.insert(photo->id);
    Q_EMIT changed();
}

void CopySheetState::setPart(const QString& name, bool chosen) {
    const auto part = partNamed(name.toStdString());
    if (!part) return;
    if (chosen) m_parts.insert(*part);
    else m_parts.erase(*part);
    Q_EMIT changed();
}

void CopySheetState::setAllParts(bool chosen) {
    m_parts = chosen ? std::set<SettingsPart>(kSettingsParts.begin(), kSettingsParts.end()) : std::set<SettingsPart>{};
    Q_EMIT changed();
}

void CopySheetState::click(const QString& id, bool shift) {
    const auto clicked = Uuid::parse(id.toStdString());
    if (!clicked) return;
    const auto photos = candidates();
    const auto position = [&](const Uuid& wanted) {
        const auto found =
            std::find_if(photos.begin(), photos.end(), [&](const PhotoRef& p) { return p->id == wanted; });
        return found == photos.end() ? std::optional<std::size_t>() : std::size_t(found - photos.begin());
    };
    // Falls back to a plain click when there is no anchor or the anchor is no longer among the
    // candidates.
    const auto from = shift && m_anchor ? position(*m_anchor) : std::nullopt;
    const auto to = from ? position(*clicked) : std::nullopt;
    if (from && to) {
        // With candidates A to E, a click that picks B sets the anchor; Shift-click on D then
        // picks B, C and D. The anchor stays at B, so the next Shift-click measures from B again.
        // If B had been unpicked by its click, the same range would be unpicked.
        const bool pick = m_picked.contains(*m_anchor);
        for (std::size_t i = std::min(*from, *to); i <= std::max(*from, *to); ++i) {
            if (pick) m_picked.insert(photos[i]->id);
            else m_picked.erase(photos[i]->id);
        }
    } else {
        // erase returns how many ids it removed, so 0 means the photo was not picked and gets
        // inserted.
        if (!m_picked.erase(*clicked)) m_picked.insert(*clicked);
        m_anchor = *clicked;
    }
    Q_EMIT changed();
}

void CopySheetState::setAllPicked(bool picked) {
    // Clearing first also drops ids of photos that have left the candidates.
    m_picked.clear();
    if (picked)
        for (const PhotoRef& photo : candidates()) m_picked.insert(photo->id);
    Q_EMIT changed();
}

void CopySheetState::setUneditedPicked(bool picked) {
    // Only unedited candidates are touched; picks among edited photos stay as they are.
    for (const PhotoRef& photo : unedited()) {
        if (picked) m_picked.insert(photo->id);
        else m_picked.erase(photo->id);
    }
    Q_EMIT changed();
}

void CopySheetState::remember() const { Library::defaults().setString(kStoredKey, joined(m_parts)); }

void CopySheetState::copy() {
    // With no part chosen nothing is stored and the sheet stays open.
    if (m_parts.empty()) return;
    remember();
    if (m_presetUse) m_presetUse->copySettings(m_parts);
    close();
}

void CopySheetState::start() {
    if (m_parts.empty() || pickedCount() == 0) return;
    remember();
    // Targets are filtered from the current candidates, so they keep the visible order and a
    // picked photo that is now hidden or has become the source is not synced.
    std::vector<PhotoRef> targets = candidates();
    std::erase_if(targets, [&](const PhotoRef& photo) { return !m_picked.contains(photo->id); });
    if (m_presetUse) m_presetUse->sync(m_parts, targets);
    close();
}

void CopySheetState::close() {
    if (m_windowRequests) m_windowRequests->setCopySheet(std::nullopt);
}

}  // namespace velmora::ui
