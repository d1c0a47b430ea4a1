#include "shell/StatusLineState.h"

#include "library/Navigation.h"
#include "library/Screens.h"

namespace velmora::ui {

StatusLineState::StatusLineState(QObject* parent)
    : QObject(parent), m_linger([this](const QString& text) {
          if (m_navigation && m_navigation->lastMessage() &&
              QString::fromStdString(*m_navigation->lastMessage()) == text)
              m_navigation->setLastMessage(std::nullopt);
      }) {}

void StatusLineState::setNavigation(Navigation* navigation) {
    if (navigation == m_navigation) return;
    if (m_navigation) disconnect(m_navigation, nullptr, this, nullptr);
    m_navigation = navigation;
    if (navigation)
        for (const auto signal :
             {&Navigation::lastMessageChanged, &Navigation::screenChanged, &Navigation::viewModeChanged})
            connect(navigation, signal, this, &StatusLineState::refresh);
    Q_EMIT navigationChanged();
    refresh();
}

QString StatusLineState::message() const {
    if (!m_navigation) return {};
    const bool canvasShown = m_navigation->screen() == Screen::Project && m_navigation->viewMode() == ViewMode::Edit;
    const auto& text = m_navigation->lastMessage();
    return canvasShown || !text ? QString() : QString::fromStdString(*text);
}

void StatusLineState::refresh() {
    m_linger.show(message());
    Q_EMIT changed();
}

}  // namespace velmora::ui
