#pragma once

#include "kit/HeldLibrary.h"
#include "library/PreviewHistogram.h"

#include <QtQml/qqmlregistration.h>
#include <QPolygonF>
#include <QQuickPaintedItem>

#include <optional>
#include <span>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The bins of the current preview's histogram as filled areas that add up where they overlap:
// red, green and blue together, or the one series `channel` names (0 red, 1 green, 2 blue,
// 3 luminance). Nothing before the first preview.
class HistogramView : public QQuickPaintedItem {
    Q_OBJECT
    Q_MOC_INCLUDE("library/Library.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::Library* library READ library WRITE setLibrary NOTIFY libraryChanged)
    Q_PROPERTY(int channel READ channel WRITE setChannel NOTIFY channelChanged)  // -1: the three colours
    Q_PROPERTY(bool empty READ empty NOTIFY histogramChanged)

public:
    explicit HistogramView(QQuickItem* parent = nullptr);

    // The area of one series of bins (each 0…1, a bin of 1 reaching 95 % of the height);
    // empty below two bins.
    static QPolygonF area(std::span<const float> bins, double width, double height);

    Library* library() const;
    void setLibrary(Library* library);
    int channel() const { return m_channel; }
    void setChannel(int channel);
    bool empty() const { return !m_histogram; }
    void setHistogram(std::optional<Histogram> histogram);

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void libraryChanged();
    void channelChanged();
    void histogramChanged();

private:
    HeldLibrary m_library;
    int m_channel = -1;
    std::optional<Histogram> m_histogram;
};

}  // namespace velmora::ui
