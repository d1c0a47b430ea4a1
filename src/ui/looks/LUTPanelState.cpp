/*
 * Keeps the LUT panel's state in two halves: the current photo's LUT, read from its settings on
 * each call, and the list of choices with the missing-cube check, read on a worker queue. reload()
 * captures the presets and the LUT id, the worker builds the answer, and a queued call stores it
 * and emits changed(). No read starts before setPresetUse() has supplied the presets. User actions
 * write through Editing, applyLUT() or PresetUse and leave the panel's own members alone, while
 * the community requests only change m_community.
 */
#include "looks/LUTPanelState.h"

#include "edit/BuiltInLUTs.h"
#include "edit/LUTStore.h"
#include "edit/SettingsRanges.h"
#include "kit/QtText.h"
#include "library/Editing.h"
#include "library/PresetUse.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "util/Dispatch.h"

#include <algorithm>
#include <cmath>

namespace velmora::ui {
namespace {

// Falls back to 0 to 100 in steps of 1 when the field publishes no range.
SliderRange lutAmountRange() { return sliderRangeOf("basic.extra.lut.amount").value_or(SliderRange{0, 100, 1}); }

struct LUTGroupInfo {
    LUTGroup group;
    const char* symbol;
};
// grouped() walks this table, so its order is the order of the groups in the panel, and a group
// left out of it would show no rows.
constexpr LUTGroupInfo kLUTGroups[] = {
    {LUTGroup::BuiltIn, "sparkles"},
    {LUTGroup::Imported, "square.and.arrow.down"},
    {LUTGroup::Downloaded, "arrow.down.circle.fill"},
    {LUTGroup::InPreset, "camera.filters"},
};

}  // namespace

LUTPanelState::LUTPanelState(QObject* parent)
    : SelectedPhotoView(parent), m_queue(std::make_unique<DispatchQueue>("velmora.inspector.luts")) {}

// The queue goes first: it waits for a running read, whose answer then finds no receiver.
LUTPanelState::~LUTPanelState() { m_queue.reset(); }

void LUTPanelState::currentPhotoChanged() {
    // No LUT counts as the empty id, so taking the LUT off reads again as well, while a photo
    // without one right after construction does not.
    const auto lut = currentLut();
    // Another LUT: whether its cube is here is read again.
    if ((lut ? lut->id : std::string()) != m_checkedLut) reload();
    // All the panel shows of the photo is its LUT: another change of the photo wakes no binding.
    if (lut == m_shownLut) return;
    // Stored before the signal, so a handler that leads back here finds nothing new to report.
    m_shownLut = lut;
    Q_EMIT changed();
}

// Reads again even when the new photo carries the same LUT; changed() follows with the answer, not
// here.
void LUTPanelState::currentPhotoMoved() { reload(); }

void LUTPanelState::setEditing(Editing* editing) {
    if (editing == m_editing) return;
    m_editing = editing;
    Q_EMIT partsChanged();
}

void LUTPanelState::setRendering(Rendering* rendering) {
    if (rendering == m_rendering) return;
    m_rendering = rendering;
    Q_EMIT partsChanged();
}

void LUTPanelState::setPresetUse(PresetUse* presetUse) {
    if (!m_presetUse.hold(presetUse)) return;
    m_presetUse.follow({&PresetUse::presetsChanged}, this, [this] { reload(); });
    Q_EMIT partsChanged();
    reload();
}

// m_checkedLut is set as the read starts, not when it ends, so further changes of the photo with
// the same LUT do not queue a second read.
void LUTPanelState::reload() {
    if (!m_presetUse) return;
    const auto lut = currentLut();
    m_checkedLut = lut ? lut->id : std::string();
    m_queue->cancelPending();
    // The presets and the id are captured by value on the panel's side; the worker reads no member
    // of the panel.
    m_queue->async([self = QPointer<LUTPanelState>(this), presets = m_presetUse->presets(),
                    lutId = lut ? lut->id : std::string()] {
        auto choices = lutChoices(BuiltInLUTs::refs(), presets, LUTStore::shared());
        // The empty id means no LUT and is not missing. The validity test stands before has(), so
        // the store is not asked about a malformed id.
        const bool missing = !lutId.empty() && (!LUTStore::isValidId(lutId) || !LUTStore::shared().has(lutId));
        QMetaObject::invokeMethod(
            self.data(),
            [self, choices = std::move(choices), missing, lutId]() mutable {
                if (!self) return;
                self->m_choices = std::move(choices);
                // grouped() reads m_choices, so the new choices have to be in place first.
                self->m_sections.setSections(self->grouped());
                // Only the LUT of this read is updated; what earlier reads found out about other
                // ids stays.
                if (missing) self->m_missing.insert(lutId);
                else self->m_missing.erase(lutId);
                self->m_loaded = true;
                // The photo may have got another LUT during the read, so the shown one is taken
                // afresh instead of from lutId.
                self->m_shownLut = self->currentLut();
                Q_EMIT self->changed();
            },
            Qt::QueuedConnection);
    });
}

// No photo and a photo without a LUT both give nullopt; callers do not tell them apart.
std::optional<LUTRef> LUTPanelState::currentLut() const {
    const PhotoRef photo = current();
    return photo ? photo->settings().basic.extra.lut : std::nullopt;
}

// The pointers lead into m_choices and end with the next answer of the worker, so use them at once
// and do not store them.
std::vector<const LUTChoice*> LUTPanelState::own() const {
    std::vector<const LUTChoice*> list;
    for (const LUTChoice& choice : m_choices)
        if (groupOf(choice) == LUTGroup::Imported) list.push_back(&choice);
    return list;
}

QVariantList LUTPanelState::grouped() const {
    QVariantList list;
    for (const LUTGroupInfo& info : kLUTGroups) {
        QVariantList rows;
        for (const LUTChoice& choice : m_choices) {
            if (groupOf(choice) != info.group) continue;
            // "id" names the LUT and "preset" the preset that holds it. remove() needs the second,
            // which is empty for a row without a preset.
            rows.append(
                QVariantMap{{QStringLiteral("title"), text(choice.imported ? choice.imported->name : choice.ref.name)},
                            {QStringLiteral("id"), text(choice.ref.id)},
                            {QStringLiteral("preset"),
                             choice.imported ? QString::fromStdString(choice.imported->id.string()) : QString()}});
        }
        // The imported group stays even when empty; the others drop out without rows.
        if (rows.isEmpty() && info.group != LUTGroup::Imported) continue;
        list.append(QVariantMap{{QStringLiteral("group"), QString::fromLatin1(rawValue(info.group))},
                                {QStringLiteral("title"), text(title(info.group))},
                                {QStringLiteral("symbol"), QString::fromLatin1(info.symbol)},
                                {QStringLiteral("rows"), rows}});
    }
    return list;
}

QString LUTPanelState::currentId() const {
    const auto lut = currentLut();
    return lut ? text(lut->id) : QString();
}

bool LUTPanelState::hasLut() const { return currentLut().has_value(); }

// Empty until a read has found the cube missing, so a LUT not yet checked raises no message.
QString LUTPanelState::missingText() const {
    const auto lut = currentLut();
    if (!lut || !m_missing.contains(lut->id)) return {};
    return tr("%1: chưa có trên máy này").arg(text(lut->name));
}

double LUTPanelState::amount() const {
    const auto lut = currentLut();
    return lut ? lut->amount : 100;
}

double LUTPanelState::amountFrom() const { return lutAmountRange().from; }

double LUTPanelState::amountTo() const { return lutAmountRange().to; }

bool LUTPanelState::canShare() const { return !own().empty(); }

QString LUTPanelState::shareHelp() const {
    return canShare() ? tr("Chia sẻ LUT: một LUT bạn đã nhập lên cộng đồng")
                      : tr("Nhập một LUT (.cube) của bạn trước khi chia sẻ");
}

void LUTPanelState::apply(const std::optional<LUTRef>& lut) {
    if (m_selection && m_editing) applyLUT(*m_selection, *m_editing, lut);
}

void LUTPanelState::chooseNone() { apply(std::nullopt); }

// Searches the choices of the last read; an id that is not among them changes nothing.
void LUTPanelState::choose(const QString& id) {
    const auto choice =
        std::find_if(m_choices.begin(), m_choices.end(), [&](const LUTChoice& c) { return text(c.ref.id) == id; });
    if (choice != m_choices.end()) apply(choice->ref);
}

void LUTPanelState::setAmount(double amount) {
    const PhotoRef photo = current();
    // NaN compares false with both ends and would pass through std::clamp, so it is refused here.
    // On a 0 to 100 scale, 130 becomes 100.
    if (!photo || !m_editing || !photo->settings().basic.extra.lut || !std::isfinite(amount)) return;
    // Works on a copy, so the photo's settings change only through setSettings().
    EditSettings settings = photo->settings();
    settings.basic.extra.lut->amount = std::clamp(amount, amountFrom(), amountTo());
    m_editing->setSettings(settings, photo);
}

void LUTPanelState::beginDrag() {
    if (m_rendering) m_rendering->sliderBegan();
}

void LUTPanelState::endDrag() {
    if (m_rendering) m_rendering->sliderEnded();
}

void LUTPanelState::importFiles() {
    if (m_presetUse) m_presetUse->chooseAndImportPresets({"cube"});
}

void LUTPanelState::remove(const QString& presetId) {
    if (!m_presetUse) return;
    for (const LUTChoice& choice : m_choices)
        if (choice.imported && QString::fromStdString(choice.imported->id.string()) == presetId)
            return m_presetUse->deletePresetAsking(*choice.imported);
}

// A default CommunityStart stands for the closed sheet, which is what closeCommunity() passes. An
// equal request emits nothing.
void LUTPanelState::showCommunity(CommunityStart start) {
    if (start == m_community) return;
    m_community = std::move(start);
    Q_EMIT communityChanged();
}

void LUTPanelState::browseCommunity() { showCommunity(CommunityStart::browseLUTs()); }

void LUTPanelState::shareOwn() {
    const auto lut = currentLut();
    // Stays empty when the current LUT is not an imported one, for example a built-in; the sheet
    // is then asked for without a preselection.
    QString preselected;
    for (const LUTChoice* choice : own())
        if (lut && choice->ref.id == lut->id) {
            preselected = text(choice->ref.id);
            break;
        }
    showCommunity(CommunityStart::shareLUT(preselected));
}

void LUTPanelState::shareRow(const QString& id) { showCommunity(CommunityStart::shareLUT(id)); }

void LUTPanelState::closeCommunity() { showCommunity({}); }

}  // namespace velmora::ui
