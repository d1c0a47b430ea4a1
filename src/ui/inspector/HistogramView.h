#pragma once

#include "library/PreviewHistogram.h"
#include "library/Rendering.h"

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QPolygonF>
#include <QQuickPaintedItem>

#include <optional>
#include <span>

namespace velmora::ui {

// The bins of the current preview's histogram as filled areas that add up where they overlap:
// red, green and blue together, or the one series `channel` names (0 red, 1 green, 2 blue,
// 3 luminance). Nothing before the first preview.
class HistogramView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::Rendering* rendering READ rendering WRITE setRendering NOTIFY renderingChanged)
    Q_PROPERTY(int channel READ channel WRITE setChannel NOTIFY channelChanged)  // -1: the three colours
    Q_PROPERTY(bool empty READ empty NOTIFY histogramChanged)

public:
    explicit HistogramView(QQuickItem* parent = nullptr);

    // The area of one series of bins (each 0…1, a bin of 1 reaching 95 % of the height);
    // empty below two bins.
    static QPolygonF area(std::span<const float> bins, double width, double height);

    Rendering* rendering() const { return m_rendering; }
    void setRendering(Rendering* rendering);
    int channel() const { return m_channel; }
    void setChannel(int channel);
    bool empty() const { return !m_histogram; }
    void setHistogram(std::optional<Histogram> histogram);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void renderingChanged();
    void channelChanged();
    void histogramChanged();

private:
    QPointer<Rendering> m_rendering;
    int m_channel = -1;
    std::optional<Histogram> m_histogram;
};

}  // namespace velmora::ui
