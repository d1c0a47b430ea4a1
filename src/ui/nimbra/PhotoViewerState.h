#pragma once

#include "delivery/GalleryRecords.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace velmora::ui {

// The album's photos large, one at a time: stepping with wrap-around, zoom by pinch or double
// click, pan within the zoomed photo's bounds, swipes at 1×, the hearts, making the cover and
// asking to remove. Videos play in place and take no gestures. Made fresh for each opening.
class PhotoViewerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the album detail")
    Q_PROPERTY(int position READ position NOTIFY photoChanged)
    Q_PROPERTY(int count READ count CONSTANT)
    Q_PROPERTY(int direction READ direction NOTIFY photoChanged)
    Q_PROPERTY(int photo READ photo NOTIFY photoChanged)
    Q_PROPERTY(QString counterText READ counterText NOTIFY photoChanged)
    Q_PROPERTY(bool hearted READ hearted NOTIFY photoChanged)
    Q_PROPERTY(bool isCover READ isCover NOTIFY coverChanged)
    Q_PROPERTY(bool coverEnabled READ coverEnabled NOTIFY coverChanged)
    Q_PROPERTY(bool canRemove READ canRemove CONSTANT)
    Q_PROPERTY(bool video READ video NOTIFY photoChanged)
    Q_PROPERTY(QUrl videoUrl READ videoUrl NOTIFY photoChanged)
    Q_PROPERTY(QUrl imageUrl READ imageUrl NOTIFY photoChanged)
    Q_PROPERTY(double zoom READ zoom NOTIFY zoomChanged)
    Q_PROPERTY(double panX READ panX NOTIFY zoomChanged)
    Q_PROPERTY(double panY READ panY NOTIFY zoomChanged)
    Q_PROPERTY(bool navShown READ navShown NOTIFY zoomChanged)

public:
    struct Inputs {
        std::vector<gallery::AlbumPhoto> photos;  // as the grid shows them; never empty
        gallery::AlbumPhoto start;
        std::set<std::int64_t> hearts;
        std::optional<std::int64_t> cover;
        bool canRemove = false;
        // Makes the photo the album's cover; true when the service took it.
        std::function<QCoro::Task<bool>(std::int64_t)> setCover;
        // Asks whether to remove the photo (hearted or not) and removes it when confirmed.
        std::function<void(std::int64_t)> askRemove;
        // The picture and the video of a photo; none when there is none.
        std::function<std::optional<QUrl>(const gallery::AlbumPhoto&)> viewURL;
        std::function<std::optional<QUrl>(const gallery::AlbumPhoto&)> videoURL;
    };

    explicit PhotoViewerState(Inputs inputs, QObject* parent = nullptr);

    int position() const { return m_k; }
    int count() const { return int(m_in.photos.size()); }
    int direction() const { return m_dir; }
    const gallery::AlbumPhoto& shown() const;
    int photo() const { return int(shown().i); }
    QString counterText() const;
    bool hearted() const { return m_in.hearts.contains(shown().i); }
    bool isCover() const;
    bool coverEnabled() const { return !isCover() && !m_settingCover; }
    bool canRemove() const { return m_in.canRemove; }
    // A video with an address plays; one without shows as a still.
    bool video() const { return shown().m.has_value() && !videoUrl().isEmpty(); }
    QUrl videoUrl() const;
    QUrl imageUrl() const;
    double zoom() const { return m_zoom; }
    double panX() const { return m_panX; }
    double panY() const { return m_panY; }
    bool navShown() const { return count() >= 2 && m_zoom == 1.0; }

    // The previous and next buttons and arrow keys; they exist only while `navShown`.
    Q_INVOKABLE void go(int d);
    // A pinch over the area of the given size: its magnification since it began, then its end.
    Q_INVOKABLE void pinch(double magnification, double width, double height);
    Q_INVOKABLE void pinchEnded();
    // A drag's translation since it began, then where it ended.
    Q_INVOKABLE void drag(double dx, double dy, double width, double height);
    Q_INVOKABLE void dragEnded(double dx, double dy);
    Q_INVOKABLE void doubleClicked();
    Q_INVOKABLE void makeCover();
    Q_INVOKABLE void remove();

Q_SIGNALS:
    void photoChanged();
    void coverChanged();
    void zoomChanged();

private:
    static QCoro::Task<> coverTask(QPointer<PhotoViewerState> self, std::int64_t photo);
    void resetZoom();

    Inputs m_in;
    int m_k = 0;
    int m_dir = 1;
    std::optional<std::int64_t> m_coverNow;
    bool m_settingCover = false;
    double m_zoom = 1, m_zoomStart = 1;
    double m_panX = 0, m_panY = 0, m_panStartX = 0, m_panStartY = 0;
    bool m_dragging = false;
};

}  // namespace velmora::ui
