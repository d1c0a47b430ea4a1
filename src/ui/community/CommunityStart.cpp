#include "CommunityStart.h"

namespace velmora::ui {

CommunityStart CommunityStart::from(const QVariantMap& map) {
    CommunityStart start;
    const QString name = map.value(QStringLiteral("start")).toString();
    if (name == QLatin1String("browseLUTs")) {
        start.kind = Kind::BrowseLUTs;
    } else if (name == QLatin1String("share")) {
        start.kind = Kind::Share;
        start.presetId = map.value(QStringLiteral("presetId")).toString();
    } else if (name == QLatin1String("shareLUT")) {
        start.kind = Kind::ShareLUT;
        start.lutId = map.value(QStringLiteral("lutId")).toString();
    } else if (name == QLatin1String("item")) {
        const QVariant item = map.value(QStringLiteral("item"));
        if (item.canConvert<CommunityItem>()) {
            start.kind = Kind::Item;
            start.item = item.value<CommunityItem>();
        }
    }
    return start;
}

QString CommunityStart::identity() const {
    switch (kind) {
    case Kind::Browse: return QStringLiteral("browse");
    case Kind::BrowseLUTs: return QStringLiteral("browse-lut");
    case Kind::Share: return QStringLiteral("share-") + (presetId.isEmpty() ? QStringLiteral("photo") : presetId);
    case Kind::ShareLUT: return QStringLiteral("share-lut-") + lutId;
    case Kind::Item: return QStringLiteral("item-") + QString::fromStdString(item ? item->id : std::string());
    }
    return QStringLiteral("browse");
}

}  // namespace velmora::ui
