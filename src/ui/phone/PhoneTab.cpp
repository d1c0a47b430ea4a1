/*
 * Translates tabs to their stored text and back through one table, with lookups for the stored
 * setting and the command line on top.
 */
#include "phone/PhoneTab.h"

#include <array>
#include <utility>

namespace velmora::ui {

namespace {

// Both directions read this table, so a new tab needs a row here; without one, rawValue() would
// write it as "home".
constexpr std::array<std::pair<PhoneTab, std::string_view>, 6> kPhoneTabRaw{{
    {PhoneTab::Home, "home"},
    {PhoneTab::Projects, "projects"},
    {PhoneTab::Tether, "tether"},
    {PhoneTab::Community, "community"},
    {PhoneTab::Cloud, "cloud"},
    {PhoneTab::Me, "me"},
}};

}  // namespace

std::string_view rawValue(PhoneTab tab) {
    for (const auto& [value, raw] : kPhoneTabRaw)
        if (value == tab) return raw;
    return "home";
}

std::optional<PhoneTab> phoneTabFrom(std::string_view raw) {
    for (const auto& [value, name] : kPhoneTabRaw)
        if (name == raw) return value;
    return std::nullopt;
}

PhoneTab storedPhoneTab(const std::optional<std::string>& stored) {
    if (!stored) return PhoneTab::Home;
    return phoneTabFrom(*stored).value_or(PhoneTab::Home);
}

std::optional<PhoneTab> phoneTabArgument(const QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--phone-tab"));
    // The flag as last argument has no value to read. For {"app", "--phone-tab", "cloud"} the
    // index is 1 and the value at 2 gives Cloud.
    if (at < 0 || at + 1 >= arguments.size()) return std::nullopt;
    return phoneTabFrom(arguments[at + 1].toStdString());
}

}  // namespace velmora::ui
