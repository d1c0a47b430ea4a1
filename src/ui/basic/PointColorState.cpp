#include "basic/PointColorState.h"

#include "library/EditOperations.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"

#include <algorithm>
#include <cmath>

namespace velmora::ui {
namespace {

// The pick keeps to this many points too; at the limit it only replaces the selected one.
constexpr std::size_t kMostPoints = 4;

const std::vector<PointColor>& pointsOf(const PhotoRef& photo) {
    static const std::vector<PointColor> none;
    return photo ? photo->settings().basic.extra.points : none;
}

// The library's operations hold the selection and the armed eyedropper; none were made yet
// means nothing is selected or armed.
const EditOperations* pointColorOperations(Library* library) { return library ? library->editOperations() : nullptr; }

std::optional<Uuid> selectedID(Library* library) {
    const EditOperations* operations = pointColorOperations(library);
    return operations ? operations->selectedPointID() : std::nullopt;
}

const PointColor* selectedOf(Library* library) {
    const auto id = selectedID(library);
    if (!id) return nullptr;
    const auto& points = pointsOf(library->selectionState()->current());
    const auto it = std::find_if(points.begin(), points.end(), [&](const PointColor& p) { return p.id == *id; });
    return it == points.end() ? nullptr : &*it;
}

double hueFraction(double value) { return value - std::floor(value); }

QColor swatchColor(const PointColor& p) {
    const auto unit = [](double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; };
    return QColor::fromHsvF(float(std::min(unit(p.hue), 0.9999)), float(unit(p.sat)), float(unit(p.lum)));
}

struct Field {
    const char* name;
    double PointColor::*member;
    double low;
};
constexpr Field kPointColorFields[] = {{"hueShift", &PointColor::hueShift, -100},
                                       {"satShift", &PointColor::satShift, -100},
                                       {"lumShift", &PointColor::lumShift, -100},
                                       {"range", &PointColor::range, 0}};

}  // namespace

QVariantList PointColorState::hueTrack(double hue) {
    if (!std::isfinite(hue)) hue = 0;
    QVariantList colours;
    for (double h : {hueFraction(hue + 0.92), hueFraction(hue), hueFraction(hue + 0.08)})
        colours.append(QColor::fromHsvF(float(h), 0.8f, 0.9f));
    return colours;
}

void PointColorState::currentPhotoChanged() { Q_EMIT changed(); }

void PointColorState::wire(Library* library) {
    if (!library) return;
    EditOperations& operations = *library->editOperations();
    connect(&operations, &EditOperations::colorPickChanged, this, &PointColorState::changed);
    connect(&operations, &EditOperations::selectedPointIDChanged, this, &PointColorState::changed);
}

PointColorState::PointColorState(QObject* parent) : CurrentPhotoView(parent) {
    connect(this, &PointColorState::changed, this, [this] { m_swatches.setRows(swatches()); });
}

QVariantList PointColorState::swatches() const {
    QVariantList list;
    if (!m_library) return list;
    const auto selected = selectedID(m_library);
    for (const PointColor& p : pointsOf(m_library->selectionState()->current()))
        list.append(QVariantMap{{QStringLiteral("place"), list.size()},
                                {QStringLiteral("color"), swatchColor(p)},
                                {QStringLiteral("selected"), selected == p.id}});
    return list;
}

bool PointColorState::picking() const {
    const EditOperations* operations = pointColorOperations(m_library);
    return operations && operations->colorPick() == EditOperations::ColorPick::Point;
}

bool PointColorState::eyedropperEnabled() const {
    if (!m_library) return true;
    return pointsOf(m_library->selectionState()->current()).size() < kMostPoints || selectedID(m_library).has_value();
}

bool PointColorState::hasSelection() const { return selectedOf(m_library) != nullptr; }

double PointColorState::hueShift() const {
    const PointColor* p = selectedOf(m_library);
    return p ? p->hueShift : 0;
}

double PointColorState::satShift() const {
    const PointColor* p = selectedOf(m_library);
    return p ? p->satShift : 0;
}

double PointColorState::lumShift() const {
    const PointColor* p = selectedOf(m_library);
    return p ? p->lumShift : 0;
}

double PointColorState::range() const {
    const PointColor* p = selectedOf(m_library);
    return p ? p->range : 0;
}

QVariantList PointColorState::hueTrack() const {
    const PointColor* p = selectedOf(m_library);
    return p ? hueTrack(p->hue) : QVariantList();
}

void PointColorState::toggleEyedropper() {
    if (!m_library) return;
    m_library->editOperations()->setColorPick(picking() ? std::nullopt
                                                        : std::optional(EditOperations::ColorPick::Point));
}

void PointColorState::select(int index) {
    if (!m_library) return;
    const auto& points = pointsOf(m_library->selectionState()->current());
    if (index < 0 || std::size_t(index) >= points.size()) return;
    m_library->editOperations()->setSelectedPointID(points[std::size_t(index)].id);
}

void PointColorState::setField(const QString& name, double value) {
    const PointColor* selected = selectedOf(m_library);
    const auto field = std::find_if(std::begin(kPointColorFields), std::end(kPointColorFields),
                                    [&](const Field& f) { return name == QLatin1String(f.name); });
    if (!selected || field == std::end(kPointColorFields) || !std::isfinite(value)) return;
    const PhotoRef photo = m_library->selectionState()->current();
    EditSettings settings = photo->settings();
    for (PointColor& p : settings.basic.extra.points) {
        if (p.id != selected->id) continue;
        p.*(field->member) = std::clamp(value, field->low, 100.0);
        break;  // the first point of that id, as the editor shows it
    }
    m_library->setSettings(settings, photo);
}

void PointColorState::removeSelected() {
    const PointColor* selected = selectedOf(m_library);
    if (!selected) return;
    const Uuid id = selected->id;
    const PhotoRef photo = m_library->selectionState()->current();
    EditSettings settings = photo->settings();
    std::erase_if(settings.basic.extra.points, [&](const PointColor& p) { return p.id == id; });
    m_library->setSettings(settings, photo);
    m_library->editOperations()->setSelectedPointID(std::nullopt);
}

void PointColorState::beginDrag() {
    if (m_library) m_library->rendering()->sliderBegan();
}

void PointColorState::endDrag() {
    if (m_library) m_library->rendering()->sliderEnded();
}

}  // namespace velmora::ui
