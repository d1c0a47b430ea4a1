#pragma once

#include "delivery/GalleryRecords.h"

#include <optional>
#include <string>

namespace velmora::ui {

// Where the live album panel shows the account's storage, and how. At 70 % it leaves the advanced
// group for the panel's face, tinted as a warning; without a live album it is always on the face.
struct QuotaCard {
    bool outside = false;  // below the state view
    bool inside = false;   // in the advanced group
    double value = 0;      // the bar, 0 to 1
    bool warning = false;
    std::string hint;  // "Sắp đầy Nimbra." or the full text; empty below 70 %
    friend bool operator==(const QuotaCard&, const QuotaCard&) = default;

    static QuotaCard of(const std::optional<NimbraUsage>& usage, bool hasLiveAlbum);
};

}  // namespace velmora::ui
