#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

namespace velmora::ui {

// The four picture orientations the camera remote offers. Stored under "remoteOrientation" by
// the case name; a stored text maps back only by exact match.
class RemoteOrientation {
    Q_GADGET
    QML_VALUE_TYPE(remoteOrientation)
    QML_UNCREATABLE("Orientations are values of RemoteOrientation.Kind")

public:
    enum class Kind { Landscape, Portrait, LandscapeTopLeft, LandscapeTopRight };
    Q_ENUM(Kind)
    static constexpr std::array<Kind, 4> all{Kind::Landscape, Kind::Portrait, Kind::LandscapeTopLeft,
                                             Kind::LandscapeTopRight};
    static constexpr const char* kKey = "remoteOrientation";

    static std::string_view rawValue(Kind kind);
    static std::optional<Kind> fromRawValue(std::string_view text);
    static QString title(Kind kind);
};

}  // namespace velmora::ui
