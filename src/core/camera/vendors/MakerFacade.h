#pragma once

// Maker-neutral answers about the connected camera and its nine remote settings: which maker it
// is, the help line for connecting it, value labels, read-only and stepping tests, exposure
// compensation, movie mode and the file types it shoots. Computed on demand from a snapshot of
// the hub's state, never cached.

#include "camera/CameraOptions.h"
#include "camera/vendors/PropertyVendor.h"
#include "camera/vendors/VendorEntry.h"
#include "camera/vendors/VendorHost.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct MakerFacts {
    const VendorEntry* maker = nullptr;  // the maker that recognises the camera; none: standard PTP
    bool hasDeviceInfo = false;
    std::string model;  // from the device info
    bool sessionOpen = false;
    std::optional<std::string> sessionError;
    std::optional<std::string> vendorProblem;
    SettingsTable settings;
    // For a setting's id, the maker property code that answered; for a maker property code,
    // whether its last description allows writing.
    std::map<std::uint32_t, std::uint16_t> vendorCodes;
    std::map<std::uint16_t, bool> vendorWritable;
    std::optional<std::uint32_t> fujiDial;  // the Fujifilm mode dial, once its driver read it
    // The vocabulary the connected maker's settings are read in, when it has one.
    const PropertyVendor* vocabulary = nullptr;
};

namespace MakerFacade {

const VendorEntry& vendor(const MakerFacts& facts);
bool supportsVendorSettings(const MakerFacts& facts);
std::optional<std::string> connectionHint(const MakerFacts& facts);
std::string format(const MakerFacts& facts, RemoteSetting prop, std::uint32_t value);
std::optional<ImportFileTypes> shootsFileTypes(const MakerFacts& facts);
bool isReadOnly(const MakerFacts& facts, RemoteSetting prop);
// `choices`: the selectable values of the setting.
bool canStep(const MakerFacts& facts, RemoteSetting prop, const std::vector<std::uint32_t>& choices);
std::optional<double> exposureThirds(const MakerFacts& facts);
std::optional<bool> isVideoMode(const MakerFacts& facts);

}  // namespace MakerFacade
}  // namespace velmora
