#pragma once

#include "camera/MainLoop.h"

#include <QObject>
#include <QPointer>

namespace velmora {

// The main loop on Qt's event loop. Work runs in the thread of the context object; when the
// context is gone, work still waiting is dropped, so the context is held weakly.
class QtMainLoop final : public MainLoop {
public:
    explicit QtMainLoop(QObject* context) : m_context(context) {}

    void post(std::function<void()> work) override;
    void after(std::chrono::milliseconds delay, std::function<void()> work) override;

private:
    QPointer<QObject> m_context;
};

}  // namespace velmora
