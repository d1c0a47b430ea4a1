#include "shell/StatusLineState.h"

#include "kit/LibraryBinding.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Screens.h"

namespace velmora::ui {

StatusLineState::StatusLineState(QObject* parent)
    : LibraryView(parent), m_linger([this](const QString& text) {
          if (m_library && m_library->navigation()->lastMessage() &&
              QString::fromStdString(*m_library->navigation()->lastMessage()) == text)
              m_library->navigation()->setLastMessage(std::nullopt);
      }) {}

void StatusLineState::setLibrary(Library* library) {
    if (!bindLibrary(
            m_library, library, this, {},
            {.navigation = {&Navigation::lastMessageChanged, &Navigation::screenChanged, &Navigation::viewModeChanged}},
            [this] { refresh(); }))
        return;
    Q_EMIT libraryChanged();
    refresh();
}

QString StatusLineState::message() const {
    if (!m_library) return {};
    const bool canvasShown =
        m_library->navigation()->screen() == Screen::Project && m_library->navigation()->viewMode() == ViewMode::Edit;
    const auto& text = m_library->navigation()->lastMessage();
    return canvasShown || !text ? QString() : QString::fromStdString(*text);
}

void StatusLineState::refresh() {
    m_linger.show(message());
    Q_EMIT changed();
}

}  // namespace velmora::ui
