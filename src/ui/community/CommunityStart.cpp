/*
 * Builds the text that tells one opening from another. operator== compares nothing else, so two
 * Item starts with the same item id are equal even when the items differ otherwise.
 */
#include "community/CommunityStart.h"

namespace velmora::ui {

QString CommunityStart::identity() const {
    switch (kind) {
    case Kind::None: return {};
    case Kind::Browse: return QStringLiteral("browse");
    case Kind::BrowseLUTs: return QStringLiteral("browse-lut");
    case Kind::Share: return QStringLiteral("share-") + (presetId.isEmpty() ? QStringLiteral("photo") : presetId);
    case Kind::ShareLUT: return QStringLiteral("share-lut-") + lutId;
    case Kind::Item: return QStringLiteral("item-") + QString::fromStdString(item ? item->id : std::string());
    }
    return {};
}

}  // namespace velmora::ui
