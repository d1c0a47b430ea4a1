#include "shell/StatusLineState.h"

#include "kit/LibraryBinding.h"
#include "library/LibraryParts.h"
#include "library/Navigation.h"
#include "library/Screens.h"

namespace velmora::ui {

StatusLineState::StatusLineState(QObject* parent)
    : LibraryView(parent), m_linger([this](const QString& text) {
          if (m_library && navigationOf(*m_library).lastMessage() &&
              QString::fromStdString(*navigationOf(*m_library).lastMessage()) == text)
              navigationOf(*m_library).setLastMessage(std::nullopt);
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
        navigationOf(*m_library).screen() == Screen::Project && navigationOf(*m_library).viewMode() == ViewMode::Edit;
    const auto& text = navigationOf(*m_library).lastMessage();
    return canvasShown || !text ? QString() : QString::fromStdString(*text);
}

void StatusLineState::refresh() {
    m_linger.show(message());
    Q_EMIT changed();
}

}  // namespace velmora::ui
