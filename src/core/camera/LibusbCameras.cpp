/*
 * Finds USB cameras that have a PTP interface and moves bytes to and from them through libusb. The
 * browser's thread starts libusb, then alternates between handling its events and draining a
 * mutex-guarded queue of arrivals and departures, so the handlers given to start run on that
 * thread. An arrival with a usable interface becomes a shared camera object, kept under its device
 * pointer until the device leaves. Opening that object claims the interface and yields a link that
 * does the transfers. Browser, cameras and links share the libusb context, which closes only when
 * the last of them is gone.
 */
#include "camera/LibusbCameras.h"

#include "util/Localized.h"

#include <libusb.h>

#include <array>

namespace velmora {
namespace {

using std::chrono::milliseconds;

// An interface must match all three values to be taken for a PTP camera.
constexpr std::uint8_t kStillImageClass = 6;
constexpr std::uint8_t kStillImageSubclass = 1;
constexpr std::uint8_t kPtpProtocol = 1;

// Folds libusb's codes into the few outcomes a link reports. A pipe error is libusb's word for a
// halted endpoint, or for a control request the device refused.
UsbStatus statusOf(int result) {
    switch (result) {
    case LIBUSB_SUCCESS: return UsbStatus::ok;
    case LIBUSB_ERROR_TIMEOUT: return UsbStatus::timeout;
    case LIBUSB_ERROR_PIPE: return UsbStatus::stall;
    case LIBUSB_ERROR_NO_DEVICE: return UsbStatus::gone;
    // Control transfers return a byte count on success, so 18 is ok just as 0 is; negative codes
    // without a case of their own become failed.
    default: return result >= 0 ? UsbStatus::ok : UsbStatus::failed;
    }
}

// libusb reads a timeout of 0 as no limit, so a zero or negative wait is raised to 1 ms.
unsigned int millis(milliseconds timeout) { return unsigned(std::max<long long>(timeout.count(), 1)); }

// An endpoint address of 0 stands for "not found"; endpoint 0 is the control endpoint, so no bulk
// or interrupt endpoint can have it.
struct StillImageInterface {
    int number = -1;
    std::uint8_t bulkIn = 0;
    std::uint8_t bulkOut = 0;
    std::uint8_t interruptIn = 0;
};

// The first interface of the active configuration that speaks PTP, with its three endpoints.
std::optional<StillImageInterface> findStillImageInterface(libusb_device* device) {
    libusb_config_descriptor* config = nullptr;
    // An unconfigured device has no active configuration, so its first one is read instead. If
    // both calls fail there is no descriptor to free.
    if (libusb_get_active_config_descriptor(device, &config) != LIBUSB_SUCCESS &&
        libusb_get_config_descriptor(device, 0, &config) != LIBUSB_SUCCESS)
        return std::nullopt;
    std::optional<StillImageInterface> found;
    for (int i = 0; i < config->bNumInterfaces && !found; ++i) {
        for (int a = 0; a < config->interface[i].num_altsetting && !found; ++a) {
            const libusb_interface_descriptor& alt = config->interface[i].altsetting[a];
            if (alt.bInterfaceClass != kStillImageClass || alt.bInterfaceSubClass != kStillImageSubclass ||
                alt.bInterfaceProtocol != kPtpProtocol)
                continue;
            StillImageInterface ptp;
            ptp.number = alt.bInterfaceNumber;
            for (int e = 0; e < alt.bNumEndpoints; ++e) {
                const libusb_endpoint_descriptor& endpoint = alt.endpoint[e];
                const int type = endpoint.bmAttributes & LIBUSB_TRANSFER_TYPE_MASK;
                // The top bit of the address gives the direction: 0x81 is endpoint 1 towards the
                // computer, 0x02 is endpoint 2 towards the camera.
                const bool in = (endpoint.bEndpointAddress & LIBUSB_ENDPOINT_DIR_MASK) == LIBUSB_ENDPOINT_IN;
                if (type == LIBUSB_TRANSFER_TYPE_BULK && in) ptp.bulkIn = endpoint.bEndpointAddress;
                if (type == LIBUSB_TRANSFER_TYPE_BULK && !in) ptp.bulkOut = endpoint.bEndpointAddress;
                if (type == LIBUSB_TRANSFER_TYPE_INTERRUPT && in) ptp.interruptIn = endpoint.bEndpointAddress;
            }
            // Both bulk endpoints are required. The interrupt endpoint may be missing; interruptIn
            // and clearHalt allow for that.
            if (ptp.bulkIn && ptp.bulkOut) found = ptp;
        }
    }
    // The result holds copies of the numbers, so it stays valid after the descriptor is freed.
    libusb_free_config_descriptor(config);
    return found;
}

std::optional<std::string> stringDescriptor(libusb_device_handle* handle, std::uint8_t index) {
    // Index 0 in a USB descriptor means the device has no such string.
    if (!handle || index == 0) return std::nullopt;
    std::array<unsigned char, 256> text{};
    const int length = libusb_get_string_descriptor_ascii(handle, index, text.data(), int(text.size()));
    // A negative length is an error and zero an empty string; both count as no text, which lets
    // arrived fall back to the manufacturer.
    if (length <= 0) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(text.data()), std::size_t(length));
}

}  // namespace

struct LibusbCameraBrowser::Context {
    libusb_context* context = nullptr;
    Context() {
        // A failed start leaves the pointer null, which listen checks and the destructor uses to
        // skip the exit call.
        if (libusb_init(&context) != LIBUSB_SUCCESS) context = nullptr;
    }
    ~Context() {
        if (context) libusb_exit(context);
    }
};

namespace {

// A link on one opened device. It takes over the handle, with the interface already claimed, and
// gives both back when destroyed.
class LibusbLink final : public UsbPtpLink {
public:
    LibusbLink(std::shared_ptr<LibusbCameraBrowser::Context> context, libusb_device_handle* handle,
               StillImageInterface ptp)
        : m_context(std::move(context)), m_handle(handle), m_ptp(ptp) {}
    ~LibusbLink() override {
        // Releasing needs an open handle, so it comes before the close. The context is dropped
        // only after this body, as libusb must still be running here.
        libusb_release_interface(m_handle, m_ptp.number);
        libusb_close(m_handle);
    }

    UsbStatus bulkOut(std::span<const std::uint8_t> bytes, milliseconds timeout) override {
        int sent = 0;
        // libusb uses one non-const buffer type for both directions; an outgoing transfer only
        // reads it, so the cast changes nothing in the caller's bytes.
        const int result = libusb_bulk_transfer(m_handle, m_ptp.bulkOut, const_cast<unsigned char*>(bytes.data()),
                                                int(bytes.size()), &sent, millis(timeout));
        // A transfer that ends without error but short, such as 500 of 512 bytes, is reported as
        // failed, since the caller gets no count.
        if (result == LIBUSB_SUCCESS && std::size_t(sent) != bytes.size()) return UsbStatus::failed;
        return statusOf(result);
    }

    UsbRead bulkIn(std::size_t maxLength, milliseconds timeout) override {
        return readPipe(m_ptp.bulkIn, maxLength, timeout, false);
    }

    UsbRead interruptIn(milliseconds timeout) override {
        if (!m_ptp.interruptIn) {
            // Without an interrupt endpoint the call waits out its timeout like a quiet one, so a
            // caller polling in a loop does not spin.
            std::this_thread::sleep_for(timeout);
            return {UsbStatus::timeout, {}};
        }
        return readPipe(m_ptp.interruptIn, 64, timeout, true);
    }

    static constexpr std::uint8_t kClassOut = std::uint8_t(LIBUSB_ENDPOINT_OUT) |
                                              std::uint8_t(LIBUSB_REQUEST_TYPE_CLASS) |
                                              std::uint8_t(LIBUSB_RECIPIENT_INTERFACE);
    static constexpr std::uint8_t kClassIn = std::uint8_t(LIBUSB_ENDPOINT_IN) |
                                             std::uint8_t(LIBUSB_REQUEST_TYPE_CLASS) |
                                             std::uint8_t(LIBUSB_RECIPIENT_INTERFACE);

    UsbStatus classOut(std::uint8_t request, std::span<const std::uint8_t> data, milliseconds timeout) override {
        // The value field is 0 and the index field carries the interface number, which is how a
        // request addressed to an interface names its target.
        const int result = libusb_control_transfer(m_handle, kClassOut, request, 0, std::uint16_t(m_ptp.number),
                                                   const_cast<unsigned char*>(data.data()), std::uint16_t(data.size()),
                                                   millis(timeout));
        return statusOf(result);
    }

    UsbRead classIn(std::uint8_t request, std::size_t maxLength, milliseconds timeout) override {
        UsbRead read;
        read.data.resize(maxLength);
        const int result = libusb_control_transfer(m_handle, kClassIn, request, 0, std::uint16_t(m_ptp.number),
                                                   read.data.data(), std::uint16_t(maxLength), millis(timeout));
        read.status = statusOf(result);
        // The buffer was filled out to maxLength beforehand; cutting it to the count leaves only
        // received bytes, and none after an error.
        read.data.resize(result > 0 ? std::size_t(result) : 0);
        return read;
    }

    UsbStatus clearHalt(UsbEndpoint endpoint) override {
        const std::uint8_t address = endpoint == UsbEndpoint::bulkIn    ? m_ptp.bulkIn
                                     : endpoint == UsbEndpoint::bulkOut ? m_ptp.bulkOut
                                                                        : m_ptp.interruptIn;
        // With no interrupt endpoint there is nothing to clear, so that counts as ok.
        return address ? statusOf(libusb_clear_halt(m_handle, address)) : UsbStatus::ok;
    }

private:
    UsbRead readPipe(std::uint8_t address, std::size_t maxLength, milliseconds timeout, bool interrupt) {
        UsbRead read;
        read.data.resize(maxLength);
        int received = 0;
        const int result = interrupt ? libusb_interrupt_transfer(m_handle, address, read.data.data(), int(maxLength),
                                                                 &received, millis(timeout))
                                     : libusb_bulk_transfer(m_handle, address, read.data.data(), int(maxLength),
                                                            &received, millis(timeout));
        // Cut to the received count whatever the result, so a partial read keeps its bytes and no
        // zero padding reaches the caller.
        read.data.resize(std::size_t(std::max(received, 0)));
        // A time-out after some bytes arrived still delivers them.
        read.status = result == LIBUSB_ERROR_TIMEOUT && received > 0 ? UsbStatus::ok : statusOf(result);
        return read;
    }

    std::shared_ptr<LibusbCameraBrowser::Context> m_context;  // outlives the handle
    libusb_device_handle* m_handle;
    StillImageInterface m_ptp;
};

// One attached camera. It holds its own reference on the libusb device, so the pointer stays valid
// for whoever keeps the object, even after the device has left.
class LibusbCamera final : public CameraDevice {
public:
    LibusbCamera(std::shared_ptr<LibusbCameraBrowser::Context> context, libusb_device* device, CameraDeviceInfo info)
        : m_context(std::move(context)), m_device(libusb_ref_device(device)), m_info(std::move(info)) {}
    ~LibusbCamera() override { libusb_unref_device(m_device); }

    const CameraDeviceInfo& info() const override { return m_info; }

    Result<std::unique_ptr<UsbPtpLink>> open() override {
        // Looked up anew at each open, so the endpoints match the configuration the device has
        // now.
        const auto ptp = findStillImageInterface(m_device);
        if (!ptp) return failure(localized(QT_TRANSLATE_NOOP("Velmora", "Thiết bị không có giao diện PTP")));
        libusb_device_handle* handle = nullptr;
        if (const int result = libusb_open(m_device, &handle); result != LIBUSB_SUCCESS) {
            // The hub recognises a refused open by how the message begins, so libusb's own text
            // goes after it.
            std::string message =
                localized(result == LIBUSB_ERROR_ACCESS ? kUsbAccessDenied
                                                        : QT_TRANSLATE_NOOP("Velmora", "Không mở được thiết bị USB"));
            message.append(": ").append(libusb_strerror(result));
            return failure(std::move(message));
        }
        // Lets libusb detach a kernel driver when the interface is claimed and attach it again on
        // release, so it must be set before the claim. The result is ignored because some
        // platforms do not support it.
        libusb_set_auto_detach_kernel_driver(handle, 1);
        if (const int result = libusb_claim_interface(handle, ptp->number); result != LIBUSB_SUCCESS) {
            // No link owns the handle yet, so this path must close it itself.
            libusb_close(handle);
            return failure(localized(QT_TRANSLATE_NOOP("Velmora", "Không chiếm được giao diện PTP: %@"),
                                     {libusb_strerror(result)}));
        }
        return std::make_unique<LibusbLink>(m_context, handle, *ptp);
    }

private:
    std::shared_ptr<LibusbCameraBrowser::Context> m_context;
    libusb_device* m_device;
    CameraDeviceInfo m_info;
};

int LIBUSB_CALL onHotplug(libusb_context*, libusb_device* device, libusb_hotplug_event event, void* browser);

}  // namespace

LibusbCameraBrowser::LibusbCameraBrowser() = default;

LibusbCameraBrowser::~LibusbCameraBrowser() {
    // The thread goes first, because it uses the context, the queue and the device map. It sees
    // the stop request after its current event slice and any handlers still running.
    if (m_thread.joinable()) {
        m_thread.request_stop();
        m_thread.join();
    }
    // The registration holds a bare pointer to this browser, and open links may keep the context
    // alive longer, so it must be withdrawn here.
    if (m_context && m_context->context && m_hotplug)
        libusb_hotplug_deregister_callback(m_context->context, m_callbackHandle);
    std::lock_guard lock(m_mutex);
    // Changes queued but never handled still own one device reference each.
    for (auto& [device, arrived] : m_changes) libusb_unref_device(device);
}

// Everything that touches libusb, its start included, runs on the browser's own thread: starting
// it scans the buses and reads the descriptors of every device.
void LibusbCameraBrowser::start(DeviceHandler added, DeviceHandler removed) {
    // A second start while browsing does nothing. A failed listen clears the flag, so start can be
    // called again.
    if (m_browsing) return;
    m_added = std::move(added);
    m_removed = std::move(removed);
    // Set, like the handlers, before the thread exists: the thread reads the handlers without a
    // lock, and a late true cannot overwrite the false of a failed listen.
    m_browsing = true;
    m_thread = std::jthread([this](std::stop_token stop) {
        if (!listen()) {
            m_browsing = false;
            return;
        }
        run(stop);
    });
}

bool LibusbCameraBrowser::listen() {
    m_context = std::make_shared<Context>();
    if (!m_context->context) return false;
    m_hotplug = libusb_has_capability(LIBUSB_CAP_HAS_HOTPLUG) != 0;
    if (m_hotplug) {
        // The enumerate flag makes libusb call onHotplug for devices already attached, so they
        // take the same path as later arrivals. Those calls can come during registration and lock
        // m_mutex, so it must not be held here.
        const int result = libusb_hotplug_register_callback(
            m_context->context,
            libusb_hotplug_event(LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED | LIBUSB_HOTPLUG_EVENT_DEVICE_LEFT),
            LIBUSB_HOTPLUG_ENUMERATE, LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY, LIBUSB_HOTPLUG_MATCH_ANY,
            onHotplug, this, &m_callbackHandle);
        // A failed registration falls back to the one-time list below.
        m_hotplug = result == LIBUSB_SUCCESS;
    }
    if (!m_hotplug) {  // without hot-plug support the devices present now are all we learn of
        libusb_device** list = nullptr;
        const ssize_t count = libusb_get_device_list(m_context->context, &list);
        for (ssize_t i = 0; i < count; ++i) {
            std::lock_guard lock(m_mutex);
            // The queue takes its own reference, since freeing the list drops the list's. A
            // negative count means an error, and the loop then does not run.
            m_changes.emplace_back(libusb_ref_device(list[i]), true);
        }
        if (count >= 0) libusb_free_device_list(list, 1);
    }
    return true;
}

namespace {

int LIBUSB_CALL onHotplug(libusb_context*, libusb_device* device, libusb_hotplug_event event, void* browser) {
    static_cast<LibusbCameraBrowser*>(browser)->noteChange(device, event == LIBUSB_HOTPLUG_EVENT_DEVICE_ARRIVED);
    // Returning 0 keeps the callback registered; 1 would end it.
    return 0;
}

}  // namespace

void LibusbCameraBrowser::noteChange(libusb_device* device, bool arrived) {
    // The hot-plug callback may not open devices; the browser thread handles the change next.
    std::lock_guard lock(m_mutex);
    // The added reference keeps the device valid until run has handled the change and released it.
    m_changes.emplace_back(libusb_ref_device(device), arrived);
}

void LibusbCameraBrowser::run(std::stop_token stop) {
    while (!stop.stop_requested()) {
        timeval slice{0, 200'000};
        // Waits at most 200,000 microseconds, so a stop request is noticed within about 0.2
        // seconds even when nothing happens on the bus. Hot-plug callbacks fire in here and fill
        // m_changes.
        libusb_handle_events_timeout_completed(m_context->context, &slice, nullptr);
        std::vector<std::pair<libusb_device*, bool>> changes;
        {
            std::lock_guard lock(m_mutex);
            // Taking the whole queue at once keeps the lock short: devices are opened and handlers
            // run without it, in the order the changes came.
            changes.swap(m_changes);
        }
        for (const auto& [device, isArrival] : changes) {
            if (isArrival) arrived(device);
            else left(device);
            // Drops the queue's reference; a camera made by arrived holds another.
            libusb_unref_device(device);
        }
    }
}

void LibusbCameraBrowser::arrived(libusb_device* device) {
    // libusb may report a device twice around registration, so a known one is skipped, as is one
    // without a PTP interface.
    if (m_devices.contains(device) || !findStillImageInterface(device)) return;
    libusb_device_descriptor descriptor{};
    if (libusb_get_device_descriptor(device, &descriptor) != LIBUSB_SUCCESS) return;
    CameraDeviceInfo info;
    info.transportType = "USB";
    info.usbVendorID = descriptor.idVendor;
    info.usbProductID = descriptor.idProduct;
    std::array<std::uint8_t, 8> ports{};
    const int depth = libusb_get_port_numbers(device, ports.data(), int(ports.size()));
    info.location = std::to_string(libusb_get_bus_number(device));
    // Bus 3 with ports 1 and 4 gives "3-1.4". If the ports cannot be read, depth is negative and
    // only the bus number remains.
    for (int i = 0; i < depth; ++i) info.location += (i == 0 ? "-" : ".") + std::to_string(ports[std::size_t(i)]);
    // Names need an open handle; without access rights the device stays nameless.
    libusb_device_handle* handle = nullptr;
    if (libusb_open(device, &handle) == LIBUSB_SUCCESS) {
        info.name = stringDescriptor(handle, descriptor.iProduct);
        // Copied before the manufacturer fallback, so productKind holds only a product string and
        // never the maker's name.
        info.productKind = info.name;
        if (!info.name) info.name = stringDescriptor(handle, descriptor.iManufacturer);
        libusb_close(handle);
    }
    auto camera = std::make_shared<LibusbCamera>(m_context, device, std::move(info));
    // The stored camera keeps the device referenced, so its address cannot be reused for another
    // device while it is a key here.
    m_devices.emplace(device, camera);
    if (m_added) m_added(camera);
}

void LibusbCameraBrowser::left(libusb_device* device) {
    const auto found = m_devices.find(device);
    if (found == m_devices.end()) return;
    // This copy keeps the camera alive past the erase, so the handler gets the same object that
    // was reported on arrival.
    auto camera = found->second;
    m_devices.erase(found);
    if (m_removed) m_removed(camera);
}

}  // namespace velmora
