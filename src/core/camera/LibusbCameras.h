#pragma once

#include "camera/CameraDevice.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct libusb_context;
struct libusb_device;

namespace velmora {

// USB cameras through libusb: hot-plug discovery of still-image-class interfaces (class 6,
// subclass 1, protocol 1) and links on their endpoints.
class LibusbCameraBrowser final : public CameraBrowser {
public:
    LibusbCameraBrowser();
    ~LibusbCameraBrowser() override;

    void start(DeviceHandler added, DeviceHandler removed) override;
    bool isBrowsing() const override { return m_browsing; }

    struct Context;  // the libusb context, shared with open links
    // Called from libusb's hot-plug callback.
    void noteChange(libusb_device* device, bool arrived);

private:
    // On the browser thread: starts libusb and its device watch; false without libusb.
    bool listen();
    void run(std::stop_token stop);
    void arrived(libusb_device* device);
    void left(libusb_device* device);

    std::shared_ptr<Context> m_context;  // made on the browser thread
    DeviceHandler m_added;
    DeviceHandler m_removed;
    std::atomic<bool> m_browsing{false};
    std::mutex m_mutex;
    std::vector<std::pair<libusb_device*, bool>> m_changes;  // from the hot-plug callback: device, arrived
    std::map<libusb_device*, std::shared_ptr<CameraDevice>> m_devices;
    int m_callbackHandle = 0;
    bool m_hotplug = false;
    std::jthread m_thread;
};

}  // namespace velmora
