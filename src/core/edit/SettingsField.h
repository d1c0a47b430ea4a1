#pragma once

#include "edit/EditSettings.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// One number of the edit document, named by the stored keys that lead to it ("basic.exposure",
// "beauty.extra.chest") and found through the groups' field lists, so a name follows the list
// rather than a copy of it. A path that names no number is a broken promise: fatal.
class SettingsField {
public:
    explicit SettingsField(std::string_view path);
    // The number at `path`; none when the path names no number (a name from outside the code).
    static std::optional<SettingsField> find(std::string_view path);

    double& of(EditSettings& settings) const { return m_write(settings); }
    double of(const EditSettings& settings) const { return m_read(settings); }
    const std::string& path() const { return m_path; }

private:
    SettingsField() = default;

    std::string m_path;
    std::function<double&(EditSettings&)> m_write;
    std::function<const double&(const EditSettings&)> m_read;
};

}  // namespace velmora
