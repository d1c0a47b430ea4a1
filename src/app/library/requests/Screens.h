#pragma once

#include <QObject>

namespace velmora {

// Where the main window is and how the project screen shows its photos. QML reads them as
// `Screens.Project`, `Screens.Edit`: a namespace of enums, which QML tooling reads as a type name.
namespace Screens {
Q_NAMESPACE

enum class Screen { Home, Project, Nimbra };
Q_ENUM_NS(Screen)
enum class ViewMode { Grid, Edit };
Q_ENUM_NS(ViewMode)

}  // namespace Screens

using Screen = Screens::Screen;
using ViewMode = Screens::ViewMode;

}  // namespace velmora
