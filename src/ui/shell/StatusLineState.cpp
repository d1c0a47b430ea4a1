#include "StatusLineState.h"

#include "LibraryBinding.h"
#include "library/Library.h"
#include "library/Screens.h"

namespace velmora::ui {

StatusLineState::StatusLineState(QObject* parent)
    : LibraryView(parent), m_linger([this](const QString& text) {
          if (m_library && m_library->lastMessage() && QString::fromStdString(*m_library->lastMessage()) == text)
              m_library->setLastMessage(std::nullopt);
      }) {}

void StatusLineState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this,
                     {&Library::lastMessageChanged, &Library::screenChanged, &Library::viewModeChanged},
                     [this] { refresh(); }))
        return;
    Q_EMIT libraryChanged();
    refresh();
}

QString StatusLineState::message() const {
    if (!m_library) return {};
    const bool canvasShown = m_library->screen() == Screen::Project && m_library->viewMode() == ViewMode::Edit;
    const auto& text = m_library->lastMessage();
    return canvasShown || !text ? QString() : QString::fromStdString(*text);
}

void StatusLineState::refresh() {
    m_linger.show(message());
    Q_EMIT changed();
}

}  // namespace velmora::ui
