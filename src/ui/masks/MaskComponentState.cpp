/*
 * Reads and writes one component of the selected mask by its id, looking it up afresh on each read
 * so that no pointer into the photo's settings is kept. Reads of the component's fields go through
 * bound(), which copies the component out, and changes go through update(), which hands a small
 * function to the edit operations. The brush accessors use neither: size lives in the edit tools,
 * the rest in the edit operations. Component and brush writes emit nothing here themselves; views
 * hear of them through the followed signals or when the photo's masks differ from those last seen.
 */
#include "masks/MaskComponentState.h"

#include "edit/LocalAdjustment.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/SelectionState.h"
#include "masks/MaskNames.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora::ui {
namespace {

// Ties a field's name to its member, so values() and setValue() share one table and a new double
// field needs one more row to work in both. The bool invert doesn't fit the member type and is
// handled apart.
struct BoundField {
    const char* name;
    double MaskComponent::*field;
};

constexpr BoundField kFields[] = {
    {"feather", &MaskComponent::feather},       {"radiusX", &MaskComponent::radiusX},
    {"radiusY", &MaskComponent::radiusY},       {"range", &MaskComponent::range},
    {"lumLow", &MaskComponent::lumLow},         {"lumHigh", &MaskComponent::lumHigh},
    {"lumFeather", &MaskComponent::lumFeather},
};

}  // namespace

void MaskComponentState::currentPhotoChanged() {
    // No photo counts as an empty mask list, so going from a photo with masks to none is still a
    // change.
    const PhotoRef photo = current();
    if (m_shown.changedTo(photo ? photo->settings().local : std::vector<LocalAdjustment>{})) Q_EMIT changed();
}

void MaskComponentState::currentPhotoMoved() {
    // Selecting another mask leaves the photo's list equal, so without forgetting it first the
    // comparison would hold back changed().
    m_shown.forget();
    currentPhotoChanged();
}

void MaskComponentState::setEditTools(EditToolState* editTools) {
    if (!m_editTools.hold(editTools)) return;
    m_editTools.follow({&EditToolState::selectedLocalIDChanged}, this, [this] { followCurrent(); });
    m_editTools.follow({&EditToolState::brushSizesChanged}, this, &MaskComponentState::brushChanged);
    Q_EMIT partsChanged();
    Q_EMIT brushChanged();
    followCurrent();
}

void MaskComponentState::setEditOperations(EditOperations* operations) {
    if (!m_operations.hold(operations)) return;
    m_operations.follow({&EditOperations::maskBrushChanged}, this, &MaskComponentState::brushChanged);
    Q_EMIT partsChanged();
    Q_EMIT brushChanged();
    Q_EMIT changed();
}

void MaskComponentState::setComponentID(const QString& id) {
    if (id == m_componentID) return;
    m_componentID = id;
    Q_EMIT changed();
}

void MaskComponentState::setKind(const QString& kind) {
    if (kind == m_kind) return;
    m_kind = kind;
    Q_EMIT changed();
}

// A stored component wins whatever m_kind says. Only the selected mask is searched, so an id
// belonging to another mask of the same photo gives a new Add component of m_kind, or nothing if
// that kind is unknown.
std::optional<MaskComponent> MaskComponentState::bound() const {
    const std::optional<MaskComponent::Kind> kind = maskKindNamed(m_kind);
    const std::optional<Uuid> id = idNamed(m_componentID);
    const PhotoRef photo = current();
    if (photo && id && m_editTools && m_editTools->selectedLocalID()) {
        const auto& local = photo->settings().local;
        const auto mask = std::find_if(local.begin(), local.end(), [&](const LocalAdjustment& a) {
            return a.id == *m_editTools->selectedLocalID();
        });
        if (mask != local.end()) {
            const auto part = std::find_if(mask->components.begin(), mask->components.end(),
                                           [&](const MaskComponent& c) { return c.id == *id; });
            if (part != mask->components.end()) return *part;
        }
    }
    if (!kind) return std::nullopt;
    return MaskComponent(*kind, MaskComponent::Op::Add);
}

// Passes on the id alone, without checking it against the selected mask as bound() does; an id
// that doesn't parse drops the change.
void MaskComponentState::update(const std::function<void(MaskComponent&)>& change) {
    const std::optional<Uuid> id = idNamed(m_componentID);
    if (m_operations && id) m_operations->updateComponent(*id, change);
}

QVariantMap MaskComponentState::values() const {
    QVariantMap map;
    const std::optional<MaskComponent> component = bound();
    if (!component) return map;
    for (const BoundField& f : kFields) map.insert(QString::fromLatin1(f.name), (*component).*f.field);
    map.insert(QStringLiteral("invert"), component->invert);
    return map;
}

double MaskComponentState::lumLow() const { return bound().value_or(MaskComponent()).lumLow; }

double MaskComponentState::lumHigh() const { return bound().value_or(MaskComponent()).lumHigh; }

bool MaskComponentState::invert() const { return bound().value_or(MaskComponent()).invert; }

int MaskComponentState::strokeCount() const {
    const std::optional<MaskComponent> component = bound();
    return component ? int(component->strokes.size()) : 0;
}

int MaskComponentState::sampleCount() const {
    const std::optional<MaskComponent> component = bound();
    return component ? int(component->samples.size()) : 0;
}

// Asks about m_kind, not the stored component's kind, so the kind must be set even when the id is
// bound.
bool MaskComponentState::available() const {
    const std::optional<MaskComponent::Kind> kind = maskKindNamed(m_kind);
    return kind && m_operations && m_operations->maskKindAvailable(*kind);
}

void MaskComponentState::setValue(const QString& field, const QVariant& value) {
    if (field == QLatin1String("invert")) {
        const bool on = value.toBool();
        update([on](MaskComponent& c) { c.invert = on; });
        return;
    }
    bool ok = false;
    const double number = value.toDouble(&ok);
    // A conversion can succeed and still give NaN or infinity, hence the second test.
    if (!ok || !std::isfinite(number)) return;
    const std::string name = field.toStdString();
    for (const BoundField& f : kFields)
        if (name == f.name) update([member = f.field, number](MaskComponent& c) { c.*member = number; });
}

void MaskComponentState::removeLastStroke() {
    update([](MaskComponent& c) {
        // pop_back on an empty vector is undefined behaviour.
        if (!c.strokes.empty()) c.strokes.pop_back();
    });
}

void MaskComponentState::clearStrokes() {
    update([](MaskComponent& c) { c.strokes.clear(); });
}

void MaskComponentState::clearSamples() {
    update([](MaskComponent& c) { c.samples.clear(); });
}

void MaskComponentState::swapEnds() {
    // Both coordinates must swap together: (0, 0)–(1, 0.5) becomes (1, 0.5)–(0, 0), the same line
    // reversed, while swapping x alone would mirror it.
    update([](MaskComponent& c) {
        std::swap(c.x0, c.x1);
        std::swap(c.y0, c.y1);
    });
}

QString MaskComponentState::brushText(double shown) { return QString::number(std::round(shown), 'f', 0); }

double MaskComponentState::brushSize() const { return m_editTools ? m_editTools->maskBrushSize() * 1000 : 40; }

void MaskComponentState::setBrushSize(double shown) {
    // The slider's 4 to 300 is stored as 0.004 to 0.3, so 500 ends up as 0.3. std::clamp lets NaN
    // through, which is why finiteness is tested first.
    if (m_editTools && std::isfinite(shown)) m_editTools->setMaskBrushSize(std::clamp(shown, 4.0, 300.0) / 1000);
}

double MaskComponentState::brushFeather() const { return m_operations ? m_operations->maskBrushFeather() * 100 : 50; }

void MaskComponentState::setBrushFeather(double shown) {
    if (m_operations && std::isfinite(shown)) m_operations->setMaskBrushFeather(shown / 100);
}

double MaskComponentState::brushFlow() const { return m_operations ? m_operations->maskBrushFlow() * 100 : 100; }

void MaskComponentState::setBrushFlow(double shown) {
    // The floor of 5 keeps the flow above zero: a slider value of 0 is stored as 0.05.
    if (m_operations && std::isfinite(shown)) m_operations->setMaskBrushFlow(std::clamp(shown, 5.0, 100.0) / 100);
}

bool MaskComponentState::brushAuto() const { return m_operations && m_operations->maskBrushAuto(); }

void MaskComponentState::setBrushAuto(bool on) {
    if (m_operations) m_operations->setMaskBrushAuto(on);
}

bool MaskComponentState::brushErase() const { return m_operations && m_operations->maskBrushErase(); }

void MaskComponentState::setBrushErase(bool on) {
    if (m_operations) m_operations->setMaskBrushErase(on);
}

}  // namespace velmora::ui
