#pragma once

#include "presets/CommunityItem.h"

#include <QString>
#include <QVariantMap>

#include <optional>

namespace velmora::ui {

// How the community sheet opens. Callers hold it as a map {start, presetId, lutId, item}, with
// `start` one of "share", "shareLUT", "item", "browse" and "browseLUTs", and `item` a
// CommunityItem in a QVariant; the identity tells one opening from another.
struct CommunityStart {
    enum class Kind { Browse, BrowseLUTs, Share, ShareLUT, Item };

    Kind kind = Kind::Browse;
    QString presetId;  // Share: upper-case UUID text, empty for the current photo
    QString lutId;     // ShareLUT: the LUT store id, may be empty
    std::optional<CommunityItem> item;

    // Anything unknown opens the browse screen.
    static CommunityStart from(const QVariantMap& map);
    // "share-<preset id or photo>", "share-lut-<id>", "item-<id>", "browse", "browse-lut".
    QString identity() const;
};

}  // namespace velmora::ui

Q_DECLARE_METATYPE(velmora::CommunityItem)
