#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include <string_view>

namespace velmora::ui {

// The badge over a recent session's cover. QML reads them as `SessionBadges.Shooting`.
namespace SessionBadges {
Q_NAMESPACE
QML_ELEMENT
enum class Badge { None, MissingFolder, Shooting, Receiving };
Q_ENUM_NS(Badge)
}  // namespace SessionBadges
using SessionBadge = SessionBadges::Badge;

// The strips' limits: the receive-shots page shows ten sessions, the feed eight project cards.
inline constexpr int kRecentSessionLimit = 10;
inline constexpr int kFeedProjectLimit = 8;

// A folder gone from disk wins over the state badge; the active project shows whether the camera
// is shooting into it; every other project has none.
SessionBadge sessionBadge(bool folderMissing, bool activeProject, bool cameraSessionOpen);

// A promo's in-app target opens the community tab when its first piece between colons (empty
// pieces dropped) is "community"; every other target does nothing.
bool promoOpensCommunity(std::string_view target);

}  // namespace velmora::ui
