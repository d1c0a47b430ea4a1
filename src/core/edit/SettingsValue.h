#pragma once

#include "edit/EditSettings.h"
#include "util/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Any field of the edit document, named by its stored keys as `SettingsField` names a number
// ("basic.autoTone", "crop", "beauty.extra.eyeEnlargeR"): read and written alone in its stored
// form, found through the groups' field lists. No pass over the rest of the document.
class SettingsValue {
public:
    // The field at `path`; none when the path names no field.
    static std::optional<SettingsValue> find(std::string_view path);

    const std::string& path() const { return m_path; }
    // The field as the document stores it; null for an absent optional.
    json::Json read(const EditSettings& settings) const { return m_read(settings); }
    // Stores `value` brought into the edit ranges (null clears an optional). False, with the
    // document unchanged, when the value does not read back as given: reads are tolerant, so a
    // value of the wrong kind would otherwise silently become the field's default.
    bool write(EditSettings& settings, const json::Json& value) const;
    // Whether the field holds the same in both documents.
    bool same(const EditSettings& a, const EditSettings& b) const { return m_same(a, b); }

private:
    SettingsValue() = default;

    std::string m_path;
    std::function<json::Json(const EditSettings&)> m_read;
    std::function<bool(EditSettings&, const json::Json&)> m_write;
    std::function<bool(const EditSettings&, const EditSettings&)> m_same;
};

}  // namespace velmora
