#pragma once

#include <QObject>

namespace velmora {

// Where the main window is and how the project screen shows its photos. QML reads them as
// `Screens.Project`, `Screens.Edit`.
struct Screens {
    Q_GADGET

public:
    enum class Screen { Home, Project, Nimbra };
    Q_ENUM(Screen)
    enum class ViewMode { Grid, Edit };
    Q_ENUM(ViewMode)
};

using Screen = Screens::Screen;
using ViewMode = Screens::ViewMode;

}  // namespace velmora
