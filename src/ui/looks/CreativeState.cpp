/*
 * Lists the style titles for QML and applies a picked light effect to the current photo. A table
 * ties each effect name to its style field, level field and titles, so one path serves all three
 * effects.
 */
#include "looks/CreativeState.h"

#include "edit/Creative.h"
#include "library/Editing.h"
#include "library/SelectionState.h"

#include <algorithm>

namespace velmora::ui {
namespace {

QStringList list(const std::vector<std::string>& titles) {
    QStringList out;
    for (const std::string& title : titles) out.append(QString::fromStdString(title));
    return out;
}

struct Effect {
    const char* name;
    std::int64_t BasicExtras::*style;
    double BasicExtras::*level;
    const std::vector<std::string>& (*titles)();
};
// The names are what callers pass to pickLightEffect. Each row must pair fields and titles of the
// same effect, since the title count bounds the style.
const Effect kEffects[] = {{"flash", &BasicExtras::flashStyle, &BasicExtras::flash, &LightEffect::flashStyles},
                           {"sun", &BasicExtras::sunStyle, &BasicExtras::sun, &LightEffect::sunStyles},
                           {"shadow", &BasicExtras::shadowStyle, &BasicExtras::shadow, &LightEffect::shadowStyles}};

}  // namespace

QStringList CreativeState::flashStyles() const { return list(LightEffect::flashStyles()); }
QStringList CreativeState::sunStyles() const { return list(LightEffect::sunStyles()); }
QStringList CreativeState::shadowStyles() const { return list(LightEffect::shadowStyles()); }
QStringList CreativeState::skyStyles() const { return list(SkyStyle::titles()); }

void CreativeState::pickLightEffect(const QString& name, int style) {
    const PhotoRef photo = m_selection ? m_selection->current() : nullptr;
    const auto effect = std::find_if(std::begin(kEffects), std::end(kEffects),
                                     [&](const Effect& e) { return name == QLatin1String(e.name); });
    // The order matters: the effect is known to be found before its titles are read, and a
    // negative style is refused before the cast would make it huge. With four titles, 3 passes and
    // 4 is ignored.
    if (!photo || !m_editing || effect == std::end(kEffects) || style < 0 ||
        std::size_t(style) >= effect->titles().size())
        return;
    // Works on a copy, so style and level reach Editing together in one write.
    EditSettings settings = photo->settings();
    BasicExtras& extra = settings.basic.extra;
    extra.*(effect->style) = style;
    // With style 2, a level of 0.3 becomes 60 and a level of 35 stays 35.
    if (style != 0 && extra.*(effect->level) < 0.5) extra.*(effect->level) = kStartAmount;
    m_editing->setSettings(settings, photo);
}

}  // namespace velmora::ui
