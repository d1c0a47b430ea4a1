#pragma once

class QObject;

namespace velmora::ui {

// Gives a window (or an item) the theme's colours as the palette its Qt Quick Controls draw
// with: check boxes, combo boxes, switches, text fields and tooltips then read light on the dark
// panels like the app's own controls. Children and popups inherit it.
void applyThemePalette(QObject* windowOrItem);

}  // namespace velmora::ui
