/*
 * Wraps the given maker at construction, so that each make() raises the count before the inner
 * maker runs; the wrapper captures this object to reach the counter.
 */
#include "camera/CameraFinderFactory.h"

namespace velmora::ui {

CameraFinderFactory& CameraFinderFactory::shared() {
    static CameraFinderFactory factory([](MainLoop& loop) { return std::make_unique<CameraFinder>(loop); });
    return factory;
}

CameraFinderFactory::CameraFinderFactory(Make make, QObject* parent) : QObject(parent), m_make(std::move(make)) {
    auto inner = std::move(m_make);
    m_make = [this, inner = std::move(inner)](MainLoop& loop) {
        ++m_made;
        return inner(loop);
    };
}

}  // namespace velmora::ui
