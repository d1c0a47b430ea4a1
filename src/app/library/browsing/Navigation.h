#pragma once

#include "library/Screens.h"
#include "util/Uuid.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace velmora {

class PhotoItem;
using PhotoRef = std::shared_ptr<PhotoItem>;

// Where the main window is (home, a project, Nimbra), whether the project screen shows its grid or
// the editor, and the user's status line. Each assignment is announced (also of an equal value).
// The moves that reach other parts (opening a photo or a project, Nimbra, the edit view's load)
// are announced as requests; the library's navigation flows answer them at once.
class Navigation : public QObject {
    Q_OBJECT
    Q_PROPERTY(velmora::Screens::Screen screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(velmora::Screens::ViewMode viewMode READ viewMode NOTIFY viewModeChanged)
    Q_PROPERTY(QString lastMessage READ lastMessageText NOTIFY lastMessageChanged)

public:
    Navigation() = default;

    Screen screen() const { return m_screen; }
    void setScreen(Screen screen);
    ViewMode viewMode() const { return m_viewMode; }
    // Leaving the edit view rechecks the current photo's uploaded copies.
    void setViewMode(ViewMode mode);

    // Opens the photo in the edit view of the project screen.
    void open(const PhotoRef& item);
    void enterEdit();
    // From the edit view back to the grid, from the grid back home.
    void backToProject();
    Q_INVOKABLE void goHome();
    void openNimbra(std::optional<std::string> album);
    // Browses a project in the grid on the project screen, unless its folder is gone.
    void openProject(const Uuid& id);

    const std::optional<std::string>& lastMessage() const { return m_lastMessage; }
    void setLastMessage(std::optional<std::string> message);
    // A file or folder dialog of the system did not open: the status line says so.
    void reportDialogFailure();

Q_SIGNALS:
    void screenChanged();
    void viewModeChanged();
    void lastMessageChanged();
    // The requests the navigation flows answer.
    void openWanted(const velmora::PhotoRef& item);
    // The edit view is shown; the current photo's load follows.
    void editEntered();
    void projectWanted(const velmora::Uuid& id);
    void nimbraWanted(std::optional<std::string> album);
    // From the edit view back to the grid.
    void editLeft();

private:
    void viewModeChangedEffect(ViewMode old);
    QString lastMessageText() const { return QString::fromStdString(m_lastMessage.value_or("")); }

    Screen m_screen = Screen::Home;
    ViewMode m_viewMode = ViewMode::Grid;
    std::optional<std::string> m_lastMessage;
};

}  // namespace velmora
