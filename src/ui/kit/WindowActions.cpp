/*
 * One shared object passes window requests to a single handler, with true for open and false for
 * dismiss; without a handler they are dropped.
 */
#include "kit/WindowActions.h"

#include <QQmlEngine>

namespace velmora::ui {

WindowActions& WindowActions::shared() {
    static WindowActions instance;
    return instance;
}

WindowActions* WindowActions::create(QQmlEngine*, QJSEngine*) {
    // The instance is a function-local static, so the QML engine must not take ownership and
    // delete it.
    QQmlEngine::setObjectOwnership(&shared(), QQmlEngine::CppOwnership);
    return &shared();
}

void WindowActions::open(const QString& window) {
    if (m_handler) m_handler(window, true);
}

void WindowActions::dismiss(const QString& window) {
    if (m_handler) m_handler(window, false);
}

}  // namespace velmora::ui
