#pragma once

#include "tethering/CameraController.h"
#include "tethering/LiveViewFeed.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <initializer_list>
#include <vector>

namespace velmora::ui {

// The camera hub a view shows, with the connections the view keeps to it. Showing another hub
// drops every connection to the one before, so a view never hears a hub it no longer shows; it
// reads as the hub itself (null when there is none or it is gone).
class CameraFollow {
public:
    CameraFollow() = default;
    CameraFollow(const CameraFollow&) = delete;
    CameraFollow& operator=(const CameraFollow&) = delete;
    ~CameraFollow() { drop(); }

    operator CameraController*() const { return m_camera; }
    CameraController* operator->() const { return m_camera; }
    CameraController& operator*() const { return *m_camera; }

    // Holds `camera` when it is another hub, without connections yet; false when it is the same.
    bool show(CameraController* camera) {
        if (m_camera == camera) return false;
        drop();
        m_camera = camera;
        return true;
    }

    // Calls `slot` on `receiver` on each of the hub's `changes`.
    template <typename Receiver, typename Slot>
    void follow(std::initializer_list<void (CameraController::*)()> changes, Receiver* receiver, Slot slot) {
        if (m_camera)
            for (const auto signal : changes)
                m_connections.push_back(QObject::connect(m_camera, signal, receiver, slot));
    }

    // Calls `slot` on `receiver` on each of the hub's live view `changes`.
    template <typename Receiver, typename Slot>
    void followFeed(std::initializer_list<void (LiveViewFeed::*)()> changes, Receiver* receiver, Slot slot) {
        if (m_camera)
            for (const auto signal : changes)
                m_connections.push_back(QObject::connect(&m_camera->liveView(), signal, receiver, slot));
    }

private:
    void drop() {
        for (const auto& connection : m_connections) QObject::disconnect(connection);
        m_connections.clear();
    }

    QPointer<CameraController> m_camera;
    std::vector<QMetaObject::Connection> m_connections;
};

}  // namespace velmora::ui
