// The eyedropper of the edit canvas (white balance or a point colour from the shown preview) and
// the clipping warning drawn over the preview.
#include "library/EditOperations.h"
#include "library/Library.h"
#include "library/Rendering.h"

#include "library/PhotoLoading.h"
#include "library/SelectionState.h"
#include "render/EditRenderer.h"

#include <QPointer>

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {
namespace {

// Odd, so the window reaches 3 pixels to either side of its middle; sampleShown subtracts that 3
// literally, so the two have to change together.
constexpr int kSampleSide = 7;
constexpr double kGreySaturation = 0.04;  // at or below: a grey, no colour to pick
constexpr std::size_t kMostPoints = 4;
constexpr double kDarkest = 0.0001;  // keeps the balance's ratios finite on black

// The standard sRGB curve from an encoded value in 0 to 1 to linear light: 0.5 becomes about
// 0.214.
double decodeSRGB(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double encodeSRGB(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

// An 8-bit pixel of the preview as sRGB bytes: Display P3 pixels are carried over (clipped).
std::array<double, 3> srgbBytes(const std::uint8_t* p, bool displayP3) {
    if (!displayP3) return {double(p[0]), double(p[1]), double(p[2])};
    // Display P3 shares sRGB's transfer curve, so one decoder serves both; the matrix needs linear
    // values. Its rows add up to about 1, which keeps greys grey. Pure P3 red (255, 0, 0) gives
    // 1.2249, -0.042 and -0.0197, which encodeSRGB clips to sRGB (255, 0, 0).
    const double r = decodeSRGB(p[0] / 255.0), g = decodeSRGB(p[1] / 255.0), b = decodeSRGB(p[2] / 255.0);
    const double sr = 1.2249 * r - 0.2247 * g;
    const double sg = -0.0420 * r + 1.0419 * g;
    const double sb = -0.0197 * r - 0.0786 * g + 1.0979 * b;
    return {std::round(encodeSRGB(sr) * 255), std::round(encodeSRGB(sg) * 255), std::round(encodeSRGB(sb) * 255)};
}

}  // namespace

void EditOperations::setColorPick(std::optional<ColorPick> pick) {
    m_colorPick = pick;
    Q_EMIT colorPickChanged();
}

// The id is not checked against the points; pickColor treats one it can't find like no selection.
void EditOperations::setSelectedPointID(std::optional<Uuid> id) {
    m_selectedPointID = id;
    Q_EMIT selectedPointIDChanged();
}

void EditOperations::setShowClipping(bool show) {
    m_showClipping = show;
    Q_EMIT showClippingChanged();
}

// Averages the preview's pixels around a position given as fractions of width and height. The
// result is still sRGB encoded, 0 to 1 per channel; it is empty without an RGBA8 preview or when
// the window misses the picture.
std::optional<EditOperations::Rgb> EditOperations::sampleShown(double x, double y) const {
    const Picture& preview = m_library.rendering()->preview();
    if (!preview || preview->format != PixelFormat::RGBA8 || !std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    const Bitmap& bitmap = *preview;
    // The clamp bounds the values before the casts to int. With a width of 1000, x = 0.5 gives
    // columns 497 to 503, x = 0 the four columns 0 to 3, and x = 2 an empty range that returns
    // nothing.
    const double px = std::trunc(std::clamp(x, -1.0, 2.0) * bitmap.width);
    const double py = std::trunc(std::clamp(y, -1.0, 2.0) * bitmap.height);
    const int left = int(std::max(0.0, px - 3)), top = int(std::max(0.0, py - 3));
    const int right = int(std::min(double(bitmap.width), px - 3 + kSampleSide));
    const int bottom = int(std::min(double(bitmap.height), py - 3 + kSampleSide));
    if (left >= right || top >= bottom) return std::nullopt;
    const bool p3 = bitmap.colorSpace == ColorSpace::displayP3;
    Rgb sum;
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column) {
            const auto [r, g, b] = srgbBytes(bitmap.row(row) + std::size_t(column) * 4, p3);
            sum.r += r, sum.g += g, sum.b += b;
        }
    const double count = double(right - left) * double(bottom - top) * 255;
    return Rgb{sum.r / count, sum.g / count, sum.b / count};
}

EditOperations::Hsv EditOperations::hsv(const Rgb& c) {
    const double high = std::max({c.r, c.g, c.b});
    const double low = std::min({c.r, c.g, c.b});
    const double delta = high - low;
    double hue = 0;
    if (delta > 0.000001) {
        double t = 0;
        if (c.r == high) t = std::fmod((c.g - c.b) / delta, 6.0);
        else if (c.g == high) t = (c.b - c.r) / delta + 2;
        else t = (c.r - c.g) / delta + 4;
        // Adding 1 before taking the fraction wraps negative hues: (1, 0, 0.5) has t = -0.5, so
        // the hue is 0.917 of a turn, or 330 degrees.
        const double turns = t / 6 + 1;
        hue = turns - std::floor(turns);
    }
    return {hue, high > 0 ? delta / high : 0, high};
}

// A missing sample, a grey, or a full list with no selected point returns early and leaves the
// pick mode on, so another position can be tried; a successful pick turns it off.
void EditOperations::pickColor(double x, double y) {
    const PhotoRef item = m_library.selectionState()->current();
    if (!m_colorPick || !item) return;
    const std::optional<Rgb> sample = sampleShown(x, y);
    if (!sample) return;
    EditSettings settings = item->settings();

    if (*m_colorPick == ColorPick::Point) {
        const Hsv picked = hsv(*sample);
        if (picked.s <= kGreySaturation) return;
        PointColor entry(picked.h, picked.s, picked.v);
        auto& points = settings.basic.extra.points;
        const auto selected = m_selectedPointID
                                  ? std::find_if(points.begin(), points.end(),
                                                 [&](const PointColor& p) { return p.id == *m_selectedPointID; })
                                  : points.end();
        // A selected point is overwritten only when the list is full; with room left the pick adds
        // a new point even while one is selected.
        if (selected == points.end()) {
            if (points.size() >= kMostPoints) return;
            points.push_back(entry);
        } else if (points.size() >= kMostPoints) {
            entry.id = selected->id;
            *selected = entry;
        } else {
            points.push_back(entry);
        }
        setSelectedPointID(entry.id);
        setColorPick(std::nullopt);
        m_library.setSettings(settings, item, true);
        return;
    }

    const EditRenderer::Color linear{std::max(decodeSRGB(sample->r), kDarkest),
                                     std::max(decodeSRGB(sample->g), kDarkest),
                                     std::max(decodeSRGB(sample->b), kDarkest)};
    const auto& asShot = item->analysis ? item->analysis->rawAsShot : std::nullopt;
    if (asShot && EditRenderer::isRAW(item->url)) {
        // Ended before the background work starts, so a second click meanwhile picks nothing.
        setColorPick(std::nullopt);
        const whitebalance::TemperatureTint shot{asShot->temperature, asShot->tint};
        // Starts from the photo's own raw values, each falling back to the shot's where none is
        // set.
        const whitebalance::TemperatureTint from{settings.basic.rawTemperature.value_or(shot.temperature),
                                                 settings.basic.rawTint.value_or(shot.tint)};
        // Works on copies of the values; self is used again in the queued call, which Qt runs in
        // the object's own thread.
        m_library.loading()->backgroundQueue().async(
            [self = QPointer<EditOperations>(this), id = item->id, linear, from, shot] {
                const auto balanced = EditRenderer::whiteBalance(linear, from, shot);
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, id, balanced] {
                        if (!self) return;
                        const PhotoRef now = self->m_library.selectionState()->current();
                        if (!now || now->id != id) return;  // the photographer moved on
                        // The settings are read afresh, so edits made while the balance was
                        // computed survive; only temperature and tint are replaced.
                        EditSettings fresh = now->settings();
                        fresh.basic.rawTemperature = balanced.temperature;
                        fresh.basic.rawTint = balanced.tint;
                        self->m_library.setSettings(fresh, now, true);
                    },
                    Qt::QueuedConnection);
            });
        return;
    }
    // Photos that are not RAW, or have no as-shot values, are balanced at once against their
    // current temperature and tint.
    const auto balanced = EditRenderer::whiteBalance(linear, settings.basic.temperature, settings.basic.tint);
    setColorPick(std::nullopt);
    settings.basic.temperature = balanced.temperature;
    settings.basic.tint = balanced.tint;
    m_library.setSettings(settings, item, true);
}

void EditOperations::refreshClipping() {
    if (!m_showClipping || !m_library.rendering()->preview()) {
        m_clippingImage.reset();
        Q_EMIT clippingImageChanged();
        return;
    }
    // The task holds its own reference to the preview, so a newer one may replace it meanwhile;
    // the renderer is a plain pointer and has to outlive the task.
    m_library.loading()->backgroundQueue().async(
        [self = QPointer<EditOperations>(this), renderer = &m_library.rendering()->renderer(),
         preview = m_library.rendering()->preview(), id = m_library.selectionState()->currentID()] {
            std::optional<Bitmap> overlay = renderer->clippingOverlay(*preview);
            Picture picture = overlay ? std::make_shared<const Bitmap>(std::move(*overlay)) : nullptr;
            QMetaObject::invokeMethod(
                self.data(),
                [self, id, picture = std::move(picture)] {
                    // Drops a result for another photo, or one that arrives after the warning was
                    // switched off.
                    if (!self || self->m_library.selectionState()->currentID() != id || !self->m_showClipping) return;
                    self->m_clippingImage = picture;
                    Q_EMIT self->clippingImageChanged();
                },
                Qt::QueuedConnection);
        });
}

}  // namespace velmora
