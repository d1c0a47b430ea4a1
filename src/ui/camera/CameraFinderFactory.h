#pragma once

#include "camera/wifi/CameraFinder.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <functional>
#include <memory>

namespace velmora::ui {

// Makes the network camera finder of a Wi-Fi camera box. The shared factory's finder scans the
// computer's own /24 network; tests hand the box one whose finder knows only loopback addresses.
class CameraFinderFactory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application and the tests make finder factories")

public:
    using Make = std::function<std::unique_ptr<CameraFinder>(MainLoop& loop)>;

    static CameraFinderFactory& shared();
    explicit CameraFinderFactory(Make make, QObject* parent = nullptr);

    std::unique_ptr<CameraFinder> make(MainLoop& loop) const { return m_make(loop); }
    int made() const { return m_made; }

private:
    Make m_make;
    mutable int m_made = 0;
};

}  // namespace velmora::ui
