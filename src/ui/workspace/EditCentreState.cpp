/*
 * Keeps the open tool and the filmstrip placement in the stored defaults. The tool name is read
 * once and then mirrored in a member, while the placement is read from the store at each call,
 * under the key that the present shape selects.
 */
#include "workspace/EditCentreState.h"
#include "library/Library.h"
#include "util/UserDefaults.h"

namespace velmora::ui {

EditCentreState::EditCentreState(QObject* parent)
    : QObject(parent), m_toolName(QString::fromStdString(Library::defaults().string(kToolKey).value_or(""))) {}

// Whatever is stored other than "left", including nothing at all, counts as "bottom".
QString EditCentreState::placement() const {
    const auto stored = Library::defaults().string(m_tall ? kTallKey : kWideKey);
    return stored == "left" ? QStringLiteral("left") : QStringLiteral("bottom");
}

QString EditCentreState::placementTitle(const QString& placement) {
    return placement == QLatin1String("left") ? tr("Dải ảnh cạnh trái") : tr("Dải ảnh ở dưới");
}

void EditCentreState::setSize(double width, double height) {
    // The strict comparison makes 800 × 800 wide. Resizes that keep the shape emit nothing.
    const bool tall = height > width;
    if (tall == m_tall) return;
    m_tall = tall;
    Q_EMIT placementChanged();
}

void EditCentreState::togglePlacement() {
    const bool left = placement() == QLatin1String("left");
    Library::defaults().setString(m_tall ? kTallKey : kWideKey, left ? "bottom" : "left");
    Q_EMIT placementChanged();
}

// An empty name stands for no open tool, and closing stores that too, so the panel stays closed at
// the next start.
void EditCentreState::toggleTool(const QString& name) { setToolName(name == m_toolName ? QString() : name); }

void EditCentreState::closeTool() { setToolName({}); }

void EditCentreState::setToolName(const QString& name) {
    if (name == m_toolName) return;
    m_toolName = name;
    Library::defaults().setString(kToolKey, name.toStdString());
    Q_EMIT toolChanged();
}

}  // namespace velmora::ui
