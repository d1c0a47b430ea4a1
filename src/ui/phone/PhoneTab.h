#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

namespace velmora::ui {

// The phone home's tabs, stored by their raw values. `Tether` is no tab of its own: it asks for
// the projects tab with the receive-shots page open. QML reads them as `PhoneTabs.Cloud`.
namespace PhoneTabs {
Q_NAMESPACE
QML_ELEMENT
enum class Tab { Home, Projects, Tether, Community, Cloud, Me };
Q_ENUM_NS(Tab)
}  // namespace PhoneTabs
using PhoneTab = PhoneTabs::Tab;

// The user default that holds the selected tab.
inline constexpr const char* kPhoneTabKey = "phoneTab";

std::string_view rawValue(PhoneTab tab);
// None for a text that is none of the six raw values.
std::optional<PhoneTab> phoneTabFrom(std::string_view raw);
// A stored value that names no tab (or none stored) reads as home.
PhoneTab storedPhoneTab(const std::optional<std::string>& stored);
// The value after the first "--phone-tab"; none when it is missing or names no tab.
std::optional<PhoneTab> phoneTabArgument(const QStringList& arguments);

}  // namespace velmora::ui
