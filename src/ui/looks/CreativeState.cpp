#include "looks/CreativeState.h"

#include "edit/Creative.h"
#include "library/Editing.h"
#include "library/SelectionState.h"

#include <algorithm>

namespace velmora::ui {
namespace {

// The numbered styles as rows {place, title}.
QVariantList styleRows(const std::vector<std::string>& titles) {
    QVariantList values;
    for (const std::string& title : titles) values.append(QString::fromStdString(title));
    return RowsModel::placed(values, QStringLiteral("title"));
}

struct Effect {
    const char* name;
    const char* title;
    std::int64_t BasicExtras::*style;
    double BasicExtras::*level;
    const std::vector<std::string>& (*titles)();
};
const Effect kEffects[] = {
    {"flash", QT_TRANSLATE_NOOP("Velmora", "Đèn flash"), &BasicExtras::flashStyle, &BasicExtras::flash,
     &LightEffect::flashStyles},
    {"sun", QT_TRANSLATE_NOOP("Velmora", "Nắng"), &BasicExtras::sunStyle, &BasicExtras::sun, &LightEffect::sunStyles},
    {"shadow", QT_TRANSLATE_NOOP("Velmora", "Bóng đổ"), &BasicExtras::shadowStyle, &BasicExtras::shadow,
     &LightEffect::shadowStyles}};

}  // namespace

CreativeState::CreativeState(QObject* parent) : QObject(parent) {
    QVariantList effects;
    for (const Effect& effect : kEffects)
        effects.append(QVariantMap{{QStringLiteral("name"), QString::fromLatin1(effect.name)},
                                   {QStringLiteral("title"), QString::fromUtf8(effect.title)},
                                   {QStringLiteral("rows"), styleRows(effect.titles())}});
    m_lightEffects.setSections(effects);
    m_skyStyles.setRows(styleRows(SkyStyle::titles()));
}

void CreativeState::pickLightEffect(const QString& name, int style) {
    const PhotoRef photo = m_selection ? m_selection->current() : nullptr;
    const auto effect = std::find_if(std::begin(kEffects), std::end(kEffects),
                                     [&](const Effect& e) { return name == QLatin1String(e.name); });
    if (!photo || !m_editing || effect == std::end(kEffects) || style < 0 ||
        std::size_t(style) >= effect->titles().size())
        return;
    EditSettings settings = photo->settings();
    BasicExtras& extra = settings.basic.extra;
    extra.*(effect->style) = style;
    if (style != 0 && extra.*(effect->level) < 0.5) extra.*(effect->level) = kStartAmount;
    m_editing->setSettings(settings, photo);
}

}  // namespace velmora::ui
