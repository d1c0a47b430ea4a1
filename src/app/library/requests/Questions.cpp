/*
 * Holds the open question and, once an answer has closed it, runs the callback of that answer.
 */
#include "library/Questions.h"

#include <utility>

namespace velmora {

void Questions::ask(LibraryAlert alert) {
    m_alert = std::move(alert);
    Q_EMIT alertChanged();
}

void Questions::answerAlert(bool confirm, const std::string& text) {
    if (!m_alert) return;
    // Taken out before the reset destroys it; cleared first, a follow-up question asked by the
    // callback stays open.
    const auto confirmed = std::move(m_alert->confirmed);
    m_alert.reset();
    Q_EMIT alertChanged();
    if (confirm && confirmed) confirmed(text);
}

void Questions::chooseAlertAlternative() {
    if (!m_alert) return;
    const auto alternative = std::move(m_alert->alternative);
    m_alert.reset();
    Q_EMIT alertChanged();
    if (alternative) alternative();
}

}  // namespace velmora
