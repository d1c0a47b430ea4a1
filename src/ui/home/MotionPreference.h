#pragma once

#include <functional>
#include <mutex>

namespace velmora::ui {

// Whether the desktop asks for less motion (animations switched off in the desktop's interface
// settings) or the machine runs a low-power profile. A video announcement is never played then.
// Reading it touches the settings store and a system file: call it off the main thread.
class MotionPreference {
public:
    using Probe = std::function<bool()>;

    static MotionPreference& shared();

    bool reduced() const;
    // Tests answer for the system; an empty probe restores it.
    void setProbe(Probe probe);

private:
    MotionPreference() = default;

    mutable std::mutex m_lock;
    Probe m_probe;
};

// The system's own answer, as `reduced` gives it without a probe.
bool systemReducesMotion();

}  // namespace velmora::ui
