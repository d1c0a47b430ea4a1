#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// One remote camera setting: values are kept and sent in the camera's own notation
// ("2560/256", "-1/3", "auto"); labels are computed for display and never sent back.
struct WiFiSetting {
    std::string id;     // the camera's key ("shtrspeed", "focal", ...), the row's identity
    std::string title;  // display title from the catalog
    std::optional<std::string> current;
    std::vector<std::string> values;  // allowed values, in the order shown

    std::string label(const std::string& value) const;
    std::string currentLabel() const;  // "–" until a value has been read
    // Where `current` sits in `values`: exactly, else the numerically nearest value.
    std::optional<std::size_t> currentIndex() const;

    friend bool operator==(const WiFiSetting&, const WiFiSetting&) = default;
};

}  // namespace velmora
