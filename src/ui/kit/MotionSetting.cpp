/*
 * Keeps one process-wide motion setting, read from the user defaults when first used, and shares
 * that same object between C++ and QML.
 */
#include "kit/MotionSetting.h"

#include "util/UserDefaults.h"

#include <QJSEngine>

namespace velmora::ui {

MotionSetting::MotionSetting() : m_reduced(UserDefaults::shared().boolean(kKey, false)) {}

MotionSetting& MotionSetting::shared() {
    static MotionSetting setting;
    return setting;
}

MotionSetting* MotionSetting::create(QQmlEngine*, QJSEngine*) {
    // The object is a function-local static, so the engine must not take ownership and try to
    // delete it.
    QJSEngine::setObjectOwnership(&shared(), QJSEngine::CppOwnership);
    return &shared();
}

void MotionSetting::setReduced(bool on) {
    // Stored before the comparison, so choosing the current value still writes it, while views are
    // notified only of a real change.
    UserDefaults::shared().setBoolean(kKey, on);
    if (on == m_reduced) return;
    m_reduced = on;
    Q_EMIT reducedChanged();
}

}  // namespace velmora::ui
