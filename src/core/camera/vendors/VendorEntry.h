#pragma once

// One entry per camera maker: how its cameras are recognised and how they differ from standard
// PTP (event mode, capture, the events that announce a new file, live view, PTP/IP framing,
// Wi-Fi help). Each maker fills its entry in its own file; the hub, the transports and the views
// ask the entries and never test for a maker themselves. The entry's key names the maker.

#include "camera/PtpipFraming.h"
#include "camera/vendors/LiveViewProtocol.h"
#include "camera/vendors/PropertyVendor.h"
#include "camera/vendors/VendorHost.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// What a connected camera says about itself.
struct DeviceFacts {
    std::optional<std::uint32_t> vendorExtensionID;  // absent until the device info is read
    std::vector<std::string> names;                  // manufacturer, model, device name (any case)
    std::vector<std::uint16_t> operations;

    bool mentions(std::initializer_list<const char*> keywords) const;
    bool supports(std::uint16_t operation) const;
};

struct CaptureJob {
    std::uint16_t code = 0;
    std::vector<std::uint32_t> params;
    std::string label;
    bool urgent = false;
};

struct WiFiAccess {
    std::string storedName;  // the brand choice as the settings keep it ("lumix")
    std::string title;
    const char* help = nullptr;  // localisation key
    bool overPtpip = true;       // false: reached by the maker's own remote, not here
    PtpipFraming framing;
};

struct VendorEntry {
    std::string key;          // "canon"
    std::string displayName;  // a localisation key (a maker's own name has no translation)
    // A localisation key: where the maker's menu chooses the USB tether mode; none: no hint.
    const char* usbSetting = nullptr;
    std::function<bool(const DeviceFacts&)> recognises;
    // The title of its method in the capture picker ("PTP Canon EOS"); empty: it has none.
    std::string captureTitle;
    // Its own shutter operation; a camera listing the operation is released this way in the
    // automatic method whatever its maker.
    std::optional<CaptureJob> captureJob;
    // Events besides the standard ObjectAdded that announce a new file.
    std::vector<std::uint16_t> objectAddedEvents;
    // The maker's driver fetches the standard ObjectAdded's objects itself.
    bool ownsObjectAdded = false;
    // New files are still read off the camera when import is off (the camera waits for it).
    bool drainsUnwantedObjects = false;
    bool readsStandardProperties = true;
    std::string deviceInfoNote;  // logged once the device info is read
    // Live view, autofocus and movies over the PTP session; none: not here.
    std::optional<LiveViewProtocol> liveView;
    std::optional<WiFiAccess> wifi;
    // How its standard-style device properties carry the remote settings; none: Panasonic
    // encodings (or the maker's own driver) answer.
    const PropertyVendor* vocabulary = nullptr;
    // Its settings also step with the camera's own step commands, without a list of values.
    bool stepsWithoutChoices = false;
    // The maker's own part of a session; none: standard PTP only.
    std::function<std::unique_ptr<VendorDriver>(VendorHost&)> makeDriver;
};

// The makers the hub knows, asked in order; the standard-PTP entry answers for everything else.
class VendorRegistry {
public:
    class Registration {
    public:
        Registration(VendorRegistry* registry, std::string key) : m_registry(registry), m_key(std::move(key)) {}
        Registration(Registration&& other) noexcept
            : m_registry(std::exchange(other.m_registry, nullptr)), m_key(std::move(other.m_key)) {}
        Registration& operator=(Registration&&) = delete;
        ~Registration();

    private:
        VendorRegistry* m_registry;
        std::string m_key;
    };

    static VendorRegistry& shared();  // the built-in makers
    VendorRegistry();

    // Adds a maker ahead of the standard entry for as long as the registration lives.
    [[nodiscard]] Registration add(VendorEntry entry);
    const VendorEntry& recognise(const DeviceFacts& facts) const;
    const VendorEntry* byKey(const std::string& key) const;
    // The maker's own release when it has one, else the first maker's capture operation the
    // camera lists, else the maker's entry (which releases with the standard operation).
    const VendorEntry* forAutoCapture(const VendorEntry& maker, const DeviceFacts& facts) const;
    // The maker reached over Wi-Fi under this stored brand choice.
    const VendorEntry* forWiFi(std::string_view storedName) const;
    // The makers of the brand picker, in its order.
    std::vector<const VendorEntry*> wifiMakers() const;
    // Every maker with a capture method: the standard one first, then in the picker's order.
    std::vector<const VendorEntry*> captureMakers() const;
    const VendorEntry& standard() const { return m_standard; }

private:
    std::vector<VendorEntry> m_entries;
    VendorEntry m_standard;
};

// The maker's name for the user.
std::string displayName(const VendorEntry& maker);
// "<display name>: <USB setting>"; none for a maker without a USB hint.
std::optional<std::string> usbHint(const VendorEntry& maker);
// How to put the camera into remote mode over Wi-Fi, shown under the brand picker; empty: none.
std::string wifiHelp(const VendorEntry& maker);
// The two makers the hub's own parts name: Canon EOS (its event mode and settings) and Panasonic
// (its own property operations). Each answers in its maker's file.
bool isCanonEOS(const VendorEntry& maker);
bool isPanasonic(const VendorEntry& maker);

// The built-in makers, one file each.
VendorEntry canonVendor();
VendorEntry panasonicVendor();
VendorEntry nikonVendor();
VendorEntry sonyVendor();
VendorEntry fujifilmVendor();
VendorEntry omSystemVendor();
VendorEntry standardVendor();
PtpipFraming fujifilmFraming();

}  // namespace velmora
