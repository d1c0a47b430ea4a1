/*
 * Presents the current photo's colour points as swatches with one selected, and edits the numbers
 * of that one. The points live in the photo's settings, while the selection and the eyedropper
 * mode live in EditOperations, so the selected point is looked up by id whenever it is needed.
 * Writes copy the settings, alter the copy and pass it to Editing. Changes of the points, the pick
 * mode or the selection all lead to changed(), which rebuilds the swatch rows.
 */
#include "basic/PointColorState.h"

#include "edit/SettingsRanges.h"
#include "library/EditOperations.h"
#include "library/Editing.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velmora::ui {
namespace {

// The pick keeps to this many points too; at the limit it only replaces the selected one.
constexpr std::size_t kMostPoints = 4;

const std::vector<PointColor>& pointsOf(const PhotoRef& photo) {
    // Static because the function returns a reference, which must stay valid when there is no
    // photo.
    static const std::vector<PointColor> none;
    return photo ? photo->settings().basic.extra.points : none;
}

// Wraps a hue into one turn, also from below: 1.05 gives 0.05 and -0.2 gives 0.8.
double hueFraction(double value) { return value - std::floor(value); }

// QColor accepts components from 0 to 1 only, so each is clamped and a non-finite one becomes 0.
// The hue stops just short of 1, the full turn.
QColor swatchColor(const PointColor& p) {
    const auto unit = [](double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; };
    return QColor::fromHsvF(float(std::min(unit(p.hue), 0.9999)), float(unit(p.sat)), float(unit(p.lum)));
}

// Ties a name used by QML to its member, so that writing, limits and default all go by one table;
// a number added there gains all of them.
struct Field {
    const char* name;
    double PointColor::*member;
};
constexpr Field kPointColorFields[] = {{"hueShift", &PointColor::hueShift},
                                       {"satShift", &PointColor::satShift},
                                       {"lumShift", &PointColor::lumShift},
                                       {"range", &PointColor::range}};

const Field* fieldNamed(const QString& name) {
    const auto field = std::find_if(std::begin(kPointColorFields), std::end(kPointColorFields),
                                    [&](const Field& f) { return name == QLatin1String(f.name); });
    return field == std::end(kPointColorFields) ? nullptr : field;
}

// The slider of a point's number: the scale the document's table gives it.
SliderRange sliderOf(const Field& field) {
    // Looked up by the field's settings path, such as basic.extra.points.range; a path without an
    // entry gets a default SliderRange.
    return sliderRangeOf(std::string("basic.extra.points.") + field.name).value_or(SliderRange{});
}

}  // namespace

QVariantList PointColorState::hueTrack(double hue) {
    if (!std::isfinite(hue)) hue = 0;
    QVariantList colours;
    // Adding 0.92 is a step of 0.08 back around the circle: a hue of 0.05 gives 0.97, 0.05 and
    // 0.13.
    for (double h : {hueFraction(hue + 0.92), hueFraction(hue), hueFraction(hue + 0.08)})
        colours.append(QColor::fromHsvF(float(h), 0.8f, 0.9f));
    return colours;
}

void PointColorState::currentPhotoChanged() {
    if (m_shown.changedTo(pointsOf(current()))) Q_EMIT changed();
}

void PointColorState::currentPhotoMoved() {
    // Forget first, so the comparison does not run against the points of the photo shown before.
    m_shown.forget();
    currentPhotoChanged();
}

PointColorState::PointColorState(QObject* parent) : SelectedPhotoView(parent) {
    connect(this, &PointColorState::changed, this, [this] { m_swatches.setRows(swatches()); });
}

void PointColorState::setEditOperations(EditOperations* operations) {
    if (!m_operations.hold(operations)) return;
    // The pick mode and the selection are not part of the remembered points, so their signals are
    // passed on as changed() directly.
    m_operations.follow({&EditOperations::colorPickChanged, &EditOperations::selectedPointIDChanged}, this,
                        &PointColorState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void PointColorState::setEditing(Editing* editing) {
    if (editing == m_editing) return;
    m_editing = editing;
    Q_EMIT partsChanged();
}

void PointColorState::setRendering(Rendering* rendering) {
    if (rendering == m_rendering) return;
    m_rendering = rendering;
    Q_EMIT partsChanged();
}

// The operations hold the selection; none given means nothing is selected.
std::optional<Uuid> PointColorState::selectedID() const {
    return m_operations ? m_operations->selectedPointID() : std::nullopt;
}

// Null without operations, without a selection, or when the current photo has no point of that id,
// as after a move to another photo. The result points into the photo's own settings, so use it at
// once and do not keep it across a write.
const PointColor* PointColorState::selectedPoint() const {
    const auto id = selectedID();
    if (!id) return nullptr;
    const auto& points = pointsOf(current());
    const auto it = std::find_if(points.begin(), points.end(), [&](const PointColor& p) { return p.id == *id; });
    return it == points.end() ? nullptr : &*it;
}

QVariantList PointColorState::swatches() const {
    QVariantList list;
    const auto selected = selectedID();
    for (const PointColor& p : pointsOf(current()))
        list.append(QVariantMap{{QStringLiteral("place"), list.size()},
                                {QStringLiteral("color"), swatchColor(p)},
                                {QStringLiteral("selected"), selected == p.id}});
    return list;
}

bool PointColorState::picking() const {
    return m_operations && m_operations->colorPick() == EditOperations::ColorPick::Point;
}

bool PointColorState::eyedropperEnabled() const {
    // With four points the eyedropper needs a selected id, because the pick can then only replace.
    return pointsOf(current()).size() < kMostPoints || selectedID().has_value();
}

bool PointColorState::hasSelection() const { return selectedPoint() != nullptr; }

double PointColorState::hueShift() const {
    const PointColor* p = selectedPoint();
    return p ? p->hueShift : 0;
}

double PointColorState::satShift() const {
    const PointColor* p = selectedPoint();
    return p ? p->satShift : 0;
}

double PointColorState::lumShift() const {
    const PointColor* p = selectedPoint();
    return p ? p->lumShift : 0;
}

double PointColorState::range() const {
    const PointColor* p = selectedPoint();
    return p ? p->range : 0;
}

QVariantList PointColorState::hueTrack() const {
    const PointColor* p = selectedPoint();
    return p ? hueTrack(p->hue) : QVariantList();
}

void PointColorState::toggleEyedropper() {
    if (!m_operations) return;
    // Choosing it again while it is on clears the pick mode.
    m_operations->setColorPick(picking() ? std::nullopt : std::optional(EditOperations::ColorPick::Point));
}

void PointColorState::select(int index) {
    if (!m_operations) return;
    const auto& points = pointsOf(current());
    if (index < 0 || std::size_t(index) >= points.size()) return;
    m_operations->setSelectedPointID(points[std::size_t(index)].id);
}

void PointColorState::setField(const QString& name, double value) {
    const PointColor* selected = selectedPoint();
    const Field* field = fieldNamed(name);
    // A selected point implies a current photo, so the photo is used below without a test. Unknown
    // names and non-finite values write nothing.
    if (!selected || !m_editing || !field || !std::isfinite(value)) return;
    const SliderRange slider = sliderOf(*field);
    const PhotoRef photo = current();
    EditSettings settings = photo->settings();
    for (PointColor& p : settings.basic.extra.points) {
        if (p.id != selected->id) continue;
        // Written to the copy, since the selected pointer refers to the photo's settings. The
        // value is held to the slider's ends, whatever QML passes.
        p.*(field->member) = std::clamp(value, slider.from, slider.to);
        break;  // the first point of that id, as the editor shows it
    }
    m_editing->setSettings(settings, photo);
}

double PointColorState::fieldFrom(const QString& name) const {
    const Field* field = fieldNamed(name);
    return field ? sliderOf(*field).from : 0;
}

double PointColorState::fieldTo(const QString& name) const {
    const Field* field = fieldNamed(name);
    return field ? sliderOf(*field).to : 0;
}

double PointColorState::fieldDefault(const QString& name) const {
    const Field* field = fieldNamed(name);
    // Read from a freshly made point, so the reset value cannot drift from the struct's own
    // initial value.
    return field ? PointColor().*(field->member) : 0;
}

void PointColorState::removeSelected() {
    const PointColor* selected = selectedPoint();
    if (!selected || !m_editing) return;
    // Copied out because the pointer leads into settings that the write below may replace.
    const Uuid id = selected->id;
    const PhotoRef photo = current();
    EditSettings settings = photo->settings();
    // Erases all points of that id, where setField() alters just the first.
    std::erase_if(settings.basic.extra.points, [&](const PointColor& p) { return p.id == id; });
    m_editing->setSettings(settings, photo);
    // The operations exist here, as without them no point would have been selected. Clearing the
    // id keeps eyedropperEnabled() from counting a selection that no longer has a point.
    m_operations->setSelectedPointID(std::nullopt);
}

void PointColorState::beginDrag() {
    // Tells the rendering that a slider is being moved; endDrag() is the matching call, and both
    // do nothing without a rendering.
    if (m_rendering) m_rendering->sliderBegan();
}

void PointColorState::endDrag() {
    if (m_rendering) m_rendering->sliderEnded();
}

}  // namespace velmora::ui
