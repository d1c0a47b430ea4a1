#include "home/MotionPreference.h"

#include <gio/gio.h>

#include <fstream>
#include <memory>
#include <string>

namespace velmora::ui {
namespace {

// The desktop's "enable-animations" switch, when its settings schema is installed: a lookup
// first, as opening a missing schema aborts the process.
bool animationsSwitchedOff() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (!source) return false;
    const std::unique_ptr<GSettingsSchema, decltype(&g_settings_schema_unref)> schema(
        g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", TRUE), &g_settings_schema_unref);
    if (!schema || !g_settings_schema_has_key(schema.get(), "enable-animations")) return false;
    const std::unique_ptr<GSettings, decltype(&g_object_unref)> settings(
        g_settings_new_full(schema.get(), nullptr, nullptr), &g_object_unref);
    return !g_settings_get_boolean(settings.get(), "enable-animations");
}

// The firmware's platform profile, where the machine has one.
bool lowPowerProfile() {
    std::ifstream file("/sys/firmware/acpi/platform_profile");
    std::string profile;
    return file >> profile && profile == "low-power";
}

}  // namespace

bool systemReducesMotion() { return animationsSwitchedOff() || lowPowerProfile(); }

MotionPreference& MotionPreference::shared() {
    static MotionPreference preference;
    return preference;
}

bool MotionPreference::reduced() const {
    Probe probe;
    {
        std::lock_guard lock(m_lock);
        probe = m_probe;
    }
    return probe ? probe() : systemReducesMotion();
}

void MotionPreference::setProbe(Probe probe) {
    std::lock_guard lock(m_lock);
    m_probe = std::move(probe);
}

}  // namespace velmora::ui
