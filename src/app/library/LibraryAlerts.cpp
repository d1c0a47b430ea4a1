/*
 * Holds at most one pending question: showing another replaces it, and an answer takes out its
 * callback and clears the question before running that callback, which can therefore show a new
 * one.
 */
#include "library/Library.h"

namespace velmora {

void Library::showAlert(Alert alert) {
    m_alert = std::move(alert);
    Q_EMIT alertChanged();
}

void Library::answerAlert(bool confirm, const std::string& text) {
    if (!m_alert) return;
    const auto confirmed = std::move(m_alert->confirmed);
    m_alert.reset();
    Q_EMIT alertChanged();
    if (confirm && confirmed) confirmed(text);
}

void Library::chooseAlertAlternative() {
    if (!m_alert) return;
    const auto alternative = std::move(m_alert->alternative);
    m_alert.reset();
    Q_EMIT alertChanged();
    if (alternative) alternative();
}

}  // namespace velmora
