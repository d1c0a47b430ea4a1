/*
 * Maps a channel number to a settings path and a colour, and writes presets or the identity curve
 * to the current photo. Both kinds of write pass through writeCurve, which gets new settings with
 * the points at the chosen path and hands them to Editing as one change.
 */
#include "phone/CurveBarState.h"

#include "basic/CurveEditorState.h"
#include "edit/ToneCurve.h"
#include "inspector/SettingsBinding.h"
#include "library/Editing.h"
#include "library/PhotoItem.h"
#include "library/SelectionState.h"

#include <array>

namespace velmora::ui {

namespace {

// Indexed by channel, so the order must agree with colorOf and histogramChannel: 0 all, 1 red, 2
// green, 3 blue.
constexpr std::array<const char*, CurveBarState::kChannels> kCurvePaths{"basic.curveMaster", "basic.curveRed",
                                                                        "basic.curveGreen", "basic.curveBlue"};

}  // namespace

void CurveBarState::setSelectionState(SelectionState* selectionState) {
    if (selectionState == m_selectionState) return;
    // The QPointer turns null when the object is destroyed, which writeCurve tests before use.
    m_selectionState = selectionState;
    Q_EMIT partsChanged();
}

void CurveBarState::setEditing(Editing* editing) {
    if (editing == m_editing) return;
    m_editing = editing;
    Q_EMIT partsChanged();
}

void CurveBarState::setChannel(int channel) {
    // Keeps m_channel within 0 to 3, so path() always names a curve.
    if (channel < 0 || channel >= kChannels || channel == m_channel) return;
    m_channel = channel;
    Q_EMIT channelChanged();
}

QString CurveBarState::pathOf(int channel) {
    if (channel < 0 || channel >= kChannels) return {};
    return QString::fromLatin1(kCurvePaths[std::size_t(channel)]);
}

QColor CurveBarState::colorOf(int channel) {
    switch (channel) {
    case 1: return QColor(Qt::red);
    case 2: return QColor(Qt::green);
    case 3: return QColor::fromRgbF(0.35f, 0.6f, 1.0f);
    // Channel 0 and numbers out of range both come out white.
    default: return QColor(Qt::white);
    }
}

QStringList CurveBarState::presetNames() const {
    QStringList names;
    for (const auto& preset : ToneCurve::presets()) names.append(QString::fromStdString(preset.name));
    return names;
}

void CurveBarState::applyPreset(int index) {
    const auto& presets = ToneCurve::presets();
    // The index counts in the order of presetNames, as both read the same preset list.
    if (index < 0 || std::size_t(index) >= presets.size()) return;
    writeCurve(CurveEditorState::toList(presets[std::size_t(index)].points));
}

void CurveBarState::reset() { writeCurve(CurveEditorState::toList(ToneCurve::identity())); }

void CurveBarState::writeCurve(const QVariantList& points) {
    if (!m_selectionState || !m_editing) return;
    // One reference serves for reading the settings and for writing them, so both concern the same
    // photo even if the selection changes in between.
    const PhotoRef photo = m_selectionState->current();
    if (!photo) return;
    if (const std::optional<EditSettings> next = SettingsBinding::written(photo->settings(), path(), points))
        m_editing->setSettings(*next, photo);
}

}  // namespace velmora::ui
