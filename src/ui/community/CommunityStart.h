#pragma once

#include "presets/CommunityItem.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <optional>

namespace velmora::ui {

// How the community sheet opens: browsing presets or LUTs, sharing a preset (or the current
// photo's edit) or one of the user's LUTs, or one item's detail. The default value opens nothing,
// so a host holds one and shows the sheet while it is set; the identity tells one opening from
// another, and a host builds a fresh sheet when it changes.
struct CommunityStart {
    Q_GADGET
    QML_VALUE_TYPE(communityStart)
    Q_PROPERTY(bool isSet READ isSet)
    Q_PROPERTY(QString identity READ identity)

public:
    enum class Kind { None, Browse, BrowseLUTs, Share, ShareLUT, Item };

    Kind kind = Kind::None;
    QString presetId;  // Share: upper-case UUID text, empty for the current photo
    QString lutId;     // ShareLUT: the LUT store id, may be empty
    std::optional<CommunityItem> item;

    static CommunityStart browse() { return {Kind::Browse}; }
    static CommunityStart browseLUTs() { return {Kind::BrowseLUTs}; }
    static CommunityStart share(QString presetId) { return {Kind::Share, std::move(presetId)}; }
    static CommunityStart shareLUT(QString lutId) { return {Kind::ShareLUT, {}, std::move(lutId)}; }
    static CommunityStart of(CommunityItem item) { return {Kind::Item, {}, {}, std::move(item)}; }

    bool isSet() const { return kind != Kind::None; }
    // "share-<preset id or photo>", "share-lut-<id>", "item-<id>", "browse", "browse-lut"; empty
    // when nothing opens.
    QString identity() const;

    friend bool operator==(const CommunityStart& a, const CommunityStart& b) { return a.identity() == b.identity(); }
};

}  // namespace velmora::ui
