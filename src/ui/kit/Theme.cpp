/*
 * Fills the palette from sRGB fractions once, in the constructor, and offers the small size and
 * colour conversions that go with it. The conversions are static and depend on their arguments
 * alone, not on the palette.
 */
#include "kit/Theme.h"

#include <cmath>

namespace velmora::ui {
namespace {

QColor srgb(double r, double g, double b, double a = 1) {
    return QColor::fromRgbF(float(r), float(g), float(b), float(a));
}
QColor white(double opacity) { return srgb(1, 1, 1, opacity); }

}  // namespace

// The properties are CONSTANT, so QML bindings do not watch them and every value has to be set
// here. Strokes, texts and hover are translucent white, so they take on some of the surface
// beneath them.
Theme::Theme(QObject* parent)
    : QObject(parent),
      m_window(srgb(0.086, 0.086, 0.098)),
      m_canvas(srgb(0.063, 0.063, 0.071)),
      m_panel(srgb(0.118, 0.118, 0.133)),
      m_panelRaised(srgb(0.157, 0.157, 0.176)),
      m_section(srgb(0.14, 0.14, 0.157)),
      m_stroke(white(0.07)),
      m_text(white(0.92)),
      m_secondary(white(0.55)),
      m_tertiary(white(0.38)),
      m_hover(white(0.06)),
      m_accent(srgb(0.47, 0.42, 1.0)),
      m_accent2(srgb(0.98, 0.45, 0.62)),
      m_accentSoft(srgb(0.47, 0.42, 1.0, 0.28)),
      m_success(srgb(0.25, 0.82, 0.55)),
      m_warning(srgb(1.0, 0.72, 0.25)),
      m_danger(srgb(1.0, 0.36, 0.36)),
      m_temperatureTrack{srgb(0.3, 0.5, 1.0), white(0.6), srgb(1.0, 0.8, 0.2)},
      m_tintTrack{srgb(0.3, 0.85, 0.3), white(0.6), srgb(0.95, 0.3, 0.85)} {}

double Theme::ui(double size, bool roomy) {
    // For example, a roomy 11 gives 14.96 and so 15, while 14 comes back unchanged.
    if (!roomy || size >= 14) return size;
    return std::round(size * 1.36);  // std::round takes halves away from zero
}

QColor Theme::withAlpha(const QColor& color, double alpha) {
    QColor faded = color;
    faded.setAlphaF(float(alpha));
    return faded;
}

std::optional<std::array<double, 3>> Theme::srgbComponentsOf(const QColor& color) {
    // Checked before the conversion, because an invalid QColor would otherwise read as black, with
    // all three components 0.
    if (!color.isValid()) return std::nullopt;
    const QColor rgb = color.toRgb();
    return std::array<double, 3>{rgb.redF(), rgb.greenF(), rgb.blueF()};
}

QVariant Theme::srgbComponents(const QColor& color) {
    const auto components = srgbComponentsOf(color);
    if (!components) return {};
    return QVariantList{(*components)[0], (*components)[1], (*components)[2]};
}

}  // namespace velmora::ui
