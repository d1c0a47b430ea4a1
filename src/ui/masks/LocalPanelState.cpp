/*
 * Presents the current photo's masks, their components and the slider tables as row models, and
 * sends edits to EditOperations. Which mask and component are selected is kept in EditToolState;
 * this class only looks the ids up in the photo's settings. changed() is the hub: the constructor
 * connects it to showRows() before anyone outside can connect, so the models are refilled before
 * later handlers run. Kinds and operations cross to the view as names and are parsed again on the
 * way back, as are the ids. An action whose text does not parse, or whose part is not set, does
 * nothing.
 */
#include "masks/LocalPanelState.h"

#include "edit/LocalAdjustment.h"
#include "kit/QtText.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/MaskKinds.h"
#include "library/SelectionState.h"
#include "masks/MaskNames.h"
#include "util/Localized.h"

#include <algorithm>

namespace velmora::ui {
namespace {

// A name followed by the inverted mark, as the rows show it.
QString inverted(const QString& name, bool invert) {
    // A mask called "Sky" reads "Sky (đảo)" when inverted; the mark is for display only and does
    // not enter the stored name.
    return invert ? text(localized(QT_TRANSLATE_NOOP("Velmora", "%@ (đảo)"), {name.toStdString()})) : name;
}

// A mask without a name of its own is called after the kind that area() reports.
QString maskName(const LocalAdjustment& mask) {
    return text(mask.name ? *mask.name : MaskComponent::title(mask.area()));
}

// Serves both the main and the people kinds, which is why the container type is left open. Without
// operations each kind counts as unavailable; the rows are still listed, so the view can show them
// disabled with a reason.
QVariantList kindList(const auto& kinds, const EditOperations* ops) {
    QVariantList list;
    for (MaskComponent::Kind kind : kinds) {
        const bool available = ops && ops->maskKindAvailable(kind);
        const std::string title = MaskComponent::title(kind);
        list.append(QVariantMap{
            {QStringLiteral("kind"), maskKindName(kind)},
            {QStringLiteral("title"), text(title)},
            {QStringLiteral("symbol"), text(MaskComponent::icon(kind))},
            {QStringLiteral("available"), available},
            {QStringLiteral("help"),
             available ? text(localized(QT_TRANSLATE_NOOP("Velmora", "Mặt nạ mới: %@"), {title}))
                       : text(localized(QT_TRANSLATE_NOOP("Velmora", "AI không tìm thấy vùng này trong ảnh")))},
        });
    }
    return list;
}

// The range and the step only describe the slider: setValue() passes a value on without holding it
// to them. The format is a printf pattern, so "%+.2f" writes 0.5 as "+0.50" and "%.0f" writes 12
// as "12".
struct SliderRow {
    const char* key;
    const char* title;
    double from, to, step;
    const char* format;
    const char* track;  // "" for the plain track
};

struct SliderSection {
    const char* title;
    const char* symbol;
    std::vector<SliderRow> rows;
};

const std::vector<SliderSection>& sliderSections() {
    // Built once, on the first call. QT_TRANSLATE_NOOP only marks a text for extraction, so the
    // table holds the source texts. Exposure runs from -4 to 4 in steps of 0.05, which makes 160
    // steps; noise is the one slider that starts at 0 and has no negative side.
    static const std::vector<SliderSection> table{
        {QT_TRANSLATE_NOOP("Velmora", "Ánh sáng"),
         "sun.max",
         {{"exposure", QT_TRANSLATE_NOOP("Velmora", "Phơi sáng"), -4, 4, 0.05, "%+.2f", ""},
          {"contrast", QT_TRANSLATE_NOOP("Velmora", "Tương phản"), -100, 100, 1, "%.0f", ""},
          {"highlights", QT_TRANSLATE_NOOP("Velmora", "Vùng sáng"), -100, 100, 1, "%.0f", ""},
          {"shadows", QT_TRANSLATE_NOOP("Velmora", "Vùng tối"), -100, 100, 1, "%.0f", ""},
          {"whites", QT_TRANSLATE_NOOP("Velmora", "Trắng"), -100, 100, 1, "%.0f", ""},
          {"blacks", QT_TRANSLATE_NOOP("Velmora", "Đen"), -100, 100, 1, "%.0f", ""}}},
        {QT_TRANSLATE_NOOP("Velmora", "Màu"),
         "paintpalette",
         {{"temperature", QT_TRANSLATE_NOOP("Velmora", "Nhiệt độ"), -100, 100, 1, "%.0f", "temperature"},
          {"tint", QT_TRANSLATE_NOOP("Velmora", "Sắc thái"), -100, 100, 1, "%.0f", "tint"},
          {"vibrance", QT_TRANSLATE_NOOP("Velmora", "Sống động"), -100, 100, 1, "%.0f", ""},
          {"saturation", QT_TRANSLATE_NOOP("Velmora", "Độ bão hòa"), -100, 100, 1, "%.0f", ""}}},
        {QT_TRANSLATE_NOOP("Velmora", "Hiệu ứng & chi tiết"),
         "sparkles",
         {{"texture", QT_TRANSLATE_NOOP("Velmora", "Kết cấu"), -100, 100, 1, "%.0f", ""},
          {"clarity", QT_TRANSLATE_NOOP("Velmora", "Độ rõ nét"), -100, 100, 1, "%.0f", ""},
          {"dehaze", QT_TRANSLATE_NOOP("Velmora", "Khử mờ"), -100, 100, 1, "%.0f", ""},
          {"sharpness", QT_TRANSLATE_NOOP("Velmora", "Độ sắc nét"), -100, 100, 1, "%.0f", ""},
          {"noise", QT_TRANSLATE_NOOP("Velmora", "Giảm nhiễu"), 0, 100, 1, "%.0f", ""}}},
    };
    return table;
}

}  // namespace

// The slider sections and the operations do not depend on the photo, so they are filled here once
// and not in showRows(). The closing call gives the other models a first state, with no masks and
// the kinds unavailable, before any part is set.
LocalPanelState::LocalPanelState(QObject* parent) : SelectedPhotoView(parent) {
    m_sections.setSections(sections());
    m_operations.setRows(operations());
    connect(this, &LocalPanelState::changed, this, &LocalPanelState::showRows);
    showRows();
}

// Takes one snapshot of masks() and of the kinds and fills the models from it, so the different
// lists cannot disagree about the selection or about what is available.
void LocalPanelState::showRows() {
    QVariantList shown;
    QVariantList selectedComponents;
    for (const QVariant& mask : masks()) {
        QVariantMap values = mask.toMap();
        // The components move from their own key to "rows", the key under which the section model
        // expects the nested rows; take() removes the old entry so they are not carried twice.
        const QVariant components = values.take(QStringLiteral("components"));
        // Without a selected mask the list stays empty, and the component model is cleared with
        // it.
        if (values.value(QStringLiteral("selected")).toBool()) selectedComponents = components.toList();
        values.insert(QStringLiteral("rows"), components);
        shown.append(values);
    }
    m_masks.setSections(shown);
    m_phoneMasks.resetRows(shown);
    m_phoneComponents.resetRows(selectedComponents);
    const QVariantList main = mainKinds();
    const QVariantList people = peopleKinds();
    m_mainKinds.setRows(main);
    m_peopleKinds.setRows(people);
    // The combined list holds the main kinds first, then the people.
    m_allKinds.setRows(main + people);
}

void LocalPanelState::currentPhotoChanged() {
    const PhotoRef photo = current();
    // Only the local adjustments and the analysis are compared, so an edit elsewhere in the photo,
    // such as its global exposure, refills no model. No photo compares as an empty Shown.
    if (m_shown.changedTo(photo ? Shown{photo->settings().local, photo->analysis} : Shown{})) Q_EMIT changed();
}

void LocalPanelState::currentPhotoMoved() {
    // Without this, moving between two photos with equal mask lists, for example two without
    // masks, would look like no change at all.
    m_shown.forget();
    currentPhotoChanged();
}

void LocalPanelState::setEditTools(EditToolState* editTools) {
    if (!m_editTools.hold(editTools)) return;
    // The selection and the mask overlay are not part of the photo, so their changes have to be
    // followed separately.
    m_editTools.follow({&EditToolState::selectedLocalIDChanged, &EditToolState::selectedComponentIDChanged,
                        &EditToolState::showMaskChanged},
                       this, [this] { followCurrent(); });
    Q_EMIT partsChanged();
    // Picks up a selection that was already made before the tools were set here.
    followCurrent();
}

void LocalPanelState::setEditOperations(EditOperations* operations) {
    if (!m_editOperations.hold(operations)) return;
    Q_EMIT partsChanged();
    // The availability of the kinds comes from the operations, so the rows have to be refilled,
    // which changed() does through showRows().
    Q_EMIT changed();
}

// The pointer leads into the current photo's settings; use it at once and do not keep it across an
// edit. An id that matches no mask of this photo, such as one left from another photo, gives null
// and counts as no selection.
const LocalAdjustment* LocalPanelState::selected() const {
    const PhotoRef photo = current();
    if (!photo || !m_editTools || !m_editTools->selectedLocalID()) return nullptr;
    const auto& local = photo->settings().local;
    const auto found = std::find_if(local.begin(), local.end(),
                                    [&](const LocalAdjustment& a) { return a.id == *m_editTools->selectedLocalID(); });
    return found == local.end() ? nullptr : &*found;
}

// None without components.
const MaskComponent* LocalPanelState::shownComponent(const LocalAdjustment& mask) const {
    if (mask.components.empty()) return nullptr;
    if (const std::optional<Uuid> selected = m_editTools ? m_editTools->selectedComponentID() : std::nullopt) {
        const auto found = std::find_if(mask.components.begin(), mask.components.end(),
                                        [&](const MaskComponent& c) { return c.id == *selected; });
        if (found != mask.components.end()) return &*found;
    }
    // Reached when no component is selected or the selected one is not in this mask. With the
    // components A and B and the selected id C, the answer is A, so a mask with components has one
    // shown.
    return &mask.components.front();
}

QVariantList LocalPanelState::masks() const {
    QVariantList list;
    const PhotoRef photo = current();
    if (!photo) return list;
    // Looked up once before the loop; the rows are then compared by id. A mask without components
    // can be selected while no component is.
    const LocalAdjustment* sel = selected();
    const MaskComponent* comp = sel ? shownComponent(*sel) : nullptr;
    for (const LocalAdjustment& mask : photo->settings().local) {
        QVariantList parts;
        for (const MaskComponent& part : mask.components) {
            // The first component has nothing before it to combine with, so its row shows a plain
            // circle and no operation title. "op" still carries the stored operation.
            const bool first = part.id == mask.components.front().id;
            parts.append(QVariantMap{
                {QStringLiteral("id"), text(part.id.string())},
                {QStringLiteral("kind"), maskKindName(part.kind)},
                {QStringLiteral("title"), inverted(text(MaskComponent::title(part.kind)), part.invert)},
                {QStringLiteral("symbol"), text(MaskComponent::icon(part.kind))},
                {QStringLiteral("op"), maskOpName(part.op)},
                {QStringLiteral("opTitle"), first ? QString() : text(MaskComponent::title(part.op))},
                {QStringLiteral("opSymbol"),
                 first ? QStringLiteral("circle.fill") : text(MaskComponent::icon(part.op))},
                {QStringLiteral("first"), first},
                {QStringLiteral("selected"), comp && comp->id == part.id},
                {QStringLiteral("invert"), part.invert},
            });
        }
        const QString name = maskName(mask);
        // "name" may carry the inverted mark, "plainName" does not, so a rename should start from
        // the latter or the mark would become part of the name. The mask's invert is separate from
        // that of each component.
        list.append(QVariantMap{
            {QStringLiteral("id"), text(mask.id.string())},
            {QStringLiteral("name"), inverted(name, mask.invert)},
            {QStringLiteral("plainName"), name},
            {QStringLiteral("subtitle"), text(maskSubtitle(mask))},
            {QStringLiteral("symbol"), text(MaskComponent::icon(mask.area()))},
            {QStringLiteral("selected"), sel && sel->id == mask.id},
            {QStringLiteral("hidden"), mask.hidden},
            {QStringLiteral("invert"), mask.invert},
            {QStringLiteral("adjusted"), mask.hasAdjustments()},
            {QStringLiteral("components"), parts},
        });
    }
    return list;
}

QVariantList LocalPanelState::mainKinds() const { return kindList(maskMainKinds(), m_editOperations.get()); }

QVariantList LocalPanelState::peopleKinds() const { return kindList(MaskComponent::people(), m_editOperations.get()); }

bool LocalPanelState::peopleEnabled() const { return m_editOperations && m_editOperations->maskPeopleAvailable(); }

// A selected mask without components does not count here, although selectedName() still names it.
bool LocalPanelState::hasSelection() const {
    const LocalAdjustment* sel = selected();
    return sel && !sel->components.empty();
}

QString LocalPanelState::selectedName() const {
    const LocalAdjustment* sel = selected();
    return sel ? maskName(*sel) : QString();
}

QString LocalPanelState::componentID() const {
    const LocalAdjustment* sel = selected();
    const MaskComponent* comp = sel ? shownComponent(*sel) : nullptr;
    return comp ? text(comp->id.string()) : QString();
}

QString LocalPanelState::componentKind() const {
    const LocalAdjustment* sel = selected();
    const MaskComponent* comp = sel ? shownComponent(*sel) : nullptr;
    return comp ? maskKindName(comp->kind) : QString();
}

// Goes through the name from componentKind() and back to a kind; without a shown component that
// name is empty, and a name that matches no kind gives an empty title.
QString LocalPanelState::componentTitle() const {
    const std::optional<MaskComponent::Kind> kind = maskKindNamed(componentKind());
    return kind ? text(MaskComponent::title(*kind)) : QString();
}

QString LocalPanelState::componentSymbol() const {
    const std::optional<MaskComponent::Kind> kind = maskKindNamed(componentKind());
    return kind ? text(MaskComponent::icon(*kind)) : QString();
}

// Without a selection the values come from a fresh adjustment, so the view finds the same keys
// with their defaults. The Subject kind is just the constructor's argument and does not appear in
// the map.
QVariantMap LocalPanelState::values() const {
    const LocalAdjustment* sel = selected();
    const LocalAdjustment fresh(MaskComponent::Kind::Subject);
    const LocalAdjustment& mask = sel ? *sel : fresh;
    QVariantMap map{{QStringLiteral("amount"), mask.amount},
                    {QStringLiteral("invert"), mask.invert},
                    {QStringLiteral("exposure"), mask.exposure}};
    // Each entry pairs a key with a pointer to a member, so an adjustment added to
    // adjustmentKeys() shows up here without further code. insert() replaces the value of a key
    // that is already there.
    for (const auto& slider : LocalAdjustment::adjustmentKeys()) map.insert(text(slider.key), mask.*slider.field);
    return map;
}

// Uses the same fresh adjustment as values(), so both report the same default when nothing is
// selected.
bool LocalPanelState::invert() const {
    const LocalAdjustment* sel = selected();
    return sel ? sel->invert : LocalAdjustment(MaskComponent::Kind::Subject).invert;
}

double LocalPanelState::amount() const {
    const LocalAdjustment* sel = selected();
    return sel ? sel->amount : LocalAdjustment(MaskComponent::Kind::Subject).amount;
}

bool LocalPanelState::adjusted() const {
    const LocalAdjustment* sel = selected();
    return sel && sel->hasAdjustments();
}

bool LocalPanelState::showMask() const { return m_editTools && m_editTools->showMask(); }

// Nothing is stored here; the new state comes back through showMaskChanged, which setEditTools()
// follows.
void LocalPanelState::setShowMask(bool show) {
    if (m_editTools) m_editTools->setShowMask(show);
}

// Copies the table into the nested maps the section model takes. The titles leave as the UTF-8
// source texts, unlike the help in operations(), which is translated on the spot.
QVariantList LocalPanelState::sections() {
    QVariantList list;
    for (const SliderSection& section : sliderSections()) {
        QVariantList sliders;
        for (const SliderRow& row : section.rows)
            sliders.append(QVariantMap{{QStringLiteral("key"), QString::fromLatin1(row.key)},
                                       {QStringLiteral("title"), QString::fromUtf8(row.title)},
                                       {QStringLiteral("from"), row.from},
                                       {QStringLiteral("to"), row.to},
                                       {QStringLiteral("step"), row.step},
                                       {QStringLiteral("format"), QString::fromLatin1(row.format)},
                                       {QStringLiteral("track"), QString::fromLatin1(row.track)}});
        list.append(QVariantMap{{QStringLiteral("title"), QString::fromUtf8(section.title)},
                                {QStringLiteral("symbol"), QString::fromLatin1(section.symbol)},
                                {QStringLiteral("rows"), sliders}});
    }
    return list;
}

QVariantList LocalPanelState::operations() {
    using Op = MaskComponent::Op;
    // Listed in the order the view shows them. Each row carries the operation as a name, which
    // addComponent() parses back with maskOpNamed().
    const struct {
        Op op;
        const char* help;
    } rows[] = {{Op::Add, QT_TRANSLATE_NOOP("Velmora", "Thêm vùng vào mặt nạ")},
                {Op::Subtract, QT_TRANSLATE_NOOP("Velmora", "Trừ vùng khỏi mặt nạ")},
                {Op::Intersect, QT_TRANSLATE_NOOP("Velmora", "Chỉ giữ phần chung với vùng này")}};
    QVariantList list;
    for (const auto& row : rows)
        list.append(QVariantMap{{QStringLiteral("op"), maskOpName(row.op)},
                                {QStringLiteral("title"), text(MaskComponent::title(row.op))},
                                {QStringLiteral("symbol"), text(MaskComponent::icon(row.op))},
                                {QStringLiteral("help"), text(localized(row.help))}});
    return list;
}

void LocalPanelState::addMask(const QString& kind) {
    const auto parsed = maskKindNamed(kind);
    if (!m_editOperations || !parsed) return;
    EditOperations& ops = *m_editOperations;
    // Availability is asked again at this moment, because the rows show it as it was when they
    // were last filled.
    if (ops.maskKindAvailable(*parsed)) ops.addMask(*parsed);
}

// Both names have to parse before anything happens. No mask id is passed on, so the choice of the
// mask that receives the component is left to EditOperations.
void LocalPanelState::addComponent(const QString& kind, const QString& op) {
    const auto parsedKind = maskKindNamed(kind);
    const auto parsedOp = maskOpNamed(op);
    if (!m_editOperations || !parsedKind || !parsedOp) return;
    EditOperations& ops = *m_editOperations;
    if (ops.maskKindAvailable(*parsedKind)) ops.addComponent(*parsedKind, *parsedOp);
}

void LocalPanelState::selectMask(const QString& id) {
    const std::optional<Uuid> mask = idNamed(id);
    const PhotoRef photo = current();
    if (!mask || !photo || !m_editTools) return;
    const auto& local = photo->settings().local;
    const auto found =
        std::find_if(local.begin(), local.end(), [&](const LocalAdjustment& a) { return a.id == *mask; });
    // An id that is not in the current photo leaves the present selection as it is.
    if (found == local.end()) return;
    // Taken before the setters, whose signals run this panel's own handlers.
    const std::optional<Uuid> first =
        found->components.empty() ? std::nullopt : std::optional(found->components.front().id);
    // The mask goes first. Between the two calls the old component id matches nothing in the new
    // mask, so shownComponent() already falls back to the first component, the very one the second
    // call selects.
    m_editTools->setSelectedLocalID(*mask);
    m_editTools->setSelectedComponentID(first);
}

// The id is not checked against the selected mask; if it belongs to another one, shownComponent()
// shows the first component instead.
void LocalPanelState::selectComponent(const QString& id) {
    if (const std::optional<Uuid> component = idNamed(id); component && m_editTools)
        m_editTools->setSelectedComponentID(*component);
}

// Acts on the mask named by the row, which need not be the selected one; the same holds for
// duplicating, hiding and inverting by id.
void LocalPanelState::removeMask(const QString& id) {
    if (const std::optional<Uuid> mask = idNamed(id); mask && m_editOperations) m_editOperations->removeMask(*mask);
}

void LocalPanelState::duplicateMask(const QString& id) {
    if (const std::optional<Uuid> mask = idNamed(id); mask && m_editOperations) m_editOperations->duplicateMask(*mask);
}

void LocalPanelState::removeComponent(const QString& id) {
    if (const std::optional<Uuid> component = idNamed(id); component && m_editOperations)
        m_editOperations->removeComponent(*component);
}

void LocalPanelState::flipHidden(const QString& id) {
    if (const std::optional<Uuid> mask = idNamed(id); mask && m_editOperations) m_editOperations->flipMaskHidden(*mask);
}

void LocalPanelState::flipInvert(const QString& id) {
    if (const std::optional<Uuid> mask = idNamed(id); mask && m_editOperations) m_editOperations->flipMaskInvert(*mask);
}

// Carries a key but no mask id, unlike flipInvert(). "invert" is the one key taken as a boolean;
// the others, "amount" included, go on as numbers, and a value that does not convert arrives as 0.
void LocalPanelState::setValue(const QString& key, const QVariant& value) {
    if (!m_editOperations) return;
    EditOperations& ops = *m_editOperations;
    if (key == QLatin1String("invert")) ops.setMaskInvert(value.toBool());
    else ops.setMaskValue(key.toStdString(), value.toDouble());
}

void LocalPanelState::resetAdjustments() {
    if (m_editOperations) m_editOperations->resetMaskValues();
}

}  // namespace velmora::ui
