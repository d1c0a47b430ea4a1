#pragma once

// The self-contained documents a shared preset or LUT travels in, as the `payload` text of a
// community item: compact JSON tagged "velmora.preset" or "velmora.lut", version 1. Only the
// LUT file text inside is packed (PackedLUT.h). Readers never look at the tag or the version.

#include "edit/EditSettings.h"
#include "edit/LUTRef.h"
#include "service/Api.h"
#include "util/Fields.h"
#include "util/Json.h"

#include <optional>
#include <string>

namespace velmora {

// One LUT file inside a payload.
struct SharedLUT {
    std::string id;    // the sender's LUT store id; never used as a file name here
    std::string name;  // display name
    std::string cube;  // the file text, packed

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &SharedLUT::id);
        visit("name", &SharedLUT::name);
        visit("cube", &SharedLUT::cube);
    }
    friend bool operator==(const SharedLUT&, const SharedLUT&) = default;
};

struct SharedPresetPayload {
    std::string format = "velmora.preset";
    long long version = 1;
    std::string name;
    EditSettings settings;  // cleaned for sharing
    std::optional<SharedLUT> lut;

    // The payload of a preset: its settings cleaned for sharing, and the file of its LUT when the
    // LUT is applied above 0.5 %. Fails with a plain-message failure when that file is not here or
    // packs to more than a payload may carry.
    static tl::expected<SharedPresetPayload, API::Failure> make(std::string name, const EditSettings& settings);

    // The settings cleaned again, with the embedded LUT added to the local store when it lacks the
    // LUT they name: the reference then takes the id the store gives the file (name and amount
    // stay). Anything that does not work out leaves the reference as it came.
    EditSettings settingsInstallingLUT() const;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("format", &SharedPresetPayload::format);
        visit("version", &SharedPresetPayload::version);
        visit("name", &SharedPresetPayload::name);
        visit("settings", &SharedPresetPayload::settings);
        visit("lut", &SharedPresetPayload::lut);
    }
    friend bool operator==(const SharedPresetPayload&, const SharedPresetPayload&) = default;
};

struct SharedLUTPayload {
    std::string format = "velmora.lut";
    long long version = 1;
    SharedLUT lut;

    // The payload of a stored LUT (its amount plays no part); fails as `SharedPresetPayload::make`.
    static tl::expected<SharedLUTPayload, API::Failure> make(const LUTRef& ref);
    // The lattice size the file names ("LUT_3D_SIZE" among its first 40 non-empty lines).
    std::optional<long long> size() const;

    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("format", &SharedLUTPayload::format);
        visit("version", &SharedLUTPayload::version);
        visit("lut", &SharedLUTPayload::lut);
    }
    friend bool operator==(const SharedLUTPayload&, const SharedLUTPayload&) = default;
};

// What leaves the machine with a shared preset: no person tags, no background picture (its mode
// becomes the original background), no hand retouching, no source tag. The rest, local
// adjustments, crop and LUT included, stays.
EditSettings forSharing(EditSettings settings);

// The LUT of the shared store for a payload LUT: the stored one when the store holds its id,
// else its unpacked file added under its name; none when the file does not unpack or is no LUT.
// The reference is at full strength.
std::optional<LUTRef> installLUT(const SharedLUT& lut);

void to_json(json::Json&, const SharedLUT&);
void from_json(const json::Json&, SharedLUT&);
void to_json(json::Json&, const SharedPresetPayload&);
void from_json(const json::Json&, SharedPresetPayload&);
void to_json(json::Json&, const SharedLUTPayload&);
void from_json(const json::Json&, SharedLUTPayload&);

}  // namespace velmora
