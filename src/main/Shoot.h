#pragma once

// Pictures of the application's views for a person to look at: one view at a time hosted in a
// frameless offscreen window on the theme's panel colour, left to settle with the event loop
// turning, grabbed and written whole as a PNG file. Works for any view of the app's modules.

#include <qcoro/qcorotask.h>

#include <QSize>
#include <QString>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;
class QObject;

namespace velmora {

class Library;

namespace scenario {

class Shooter {
public:
    // Every view sees `shotLibrary` (the library), `shotCamera` (its camera, or null) and
    // `shotAuth` (an account session of its own, made anew for each picture).
    explicit Shooter(Library& library);
    ~Shooter();
    Shooter(const Shooter&) = delete;
    Shooter& operator=(const Shooter&) = delete;

    // Names another object the views can reach, such as an upload status.
    void setContextObject(const QString& name, QObject* object);

    struct Shot {
        QString qml;       // one view, after the imports of every module
        QSize frame;       // its fixed size; empty: the view's own implicit size
        double scale = 1;  // pixels per point
        std::chrono::milliseconds wait{0};
        // Runs once the view exists, before the wait: state a view takes only from C++.
        std::function<void(QQuickItem* view)> prepare;
    };

    // Writes the picture to `file`, replacing what was there; false when the view did not load,
    // had no size, did not draw within its bound, or the file could not be written, which then
    // is left as it was. Prints nothing.
    QCoro::Task<bool> shoot(Shot shot, std::filesystem::path file);

private:
    Library& m_library;
    std::unique_ptr<QQmlEngine> m_engine;
};

}  // namespace scenario
}  // namespace velmora
