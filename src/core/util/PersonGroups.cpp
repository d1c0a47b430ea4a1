#include "util/PersonGroups.h"

#include "util/Localized.h"

namespace velmora {

std::string title(PersonGroup group) {
    switch (group) {
    case PersonGroup::Woman: return localized(QT_TRANSLATE_NOOP("Velmora", "Nữ"));
    case PersonGroup::Man: return localized(QT_TRANSLATE_NOOP("Velmora", "Nam"));
    case PersonGroup::Child: return localized(QT_TRANSLATE_NOOP("Velmora", "Trẻ em"));
    case PersonGroup::ElderWoman: return localized(QT_TRANSLATE_NOOP("Velmora", "Nữ cao tuổi"));
    case PersonGroup::ElderMan: return localized(QT_TRANSLATE_NOOP("Velmora", "Nam cao tuổi"));
    }
    return {};
}

std::string_view symbol(PersonGroup group) {
    switch (group) {
    case PersonGroup::Woman: return "figure.stand.dress";
    case PersonGroup::Man: return "figure.stand";
    case PersonGroup::Child: return "figure.child";
    case PersonGroup::ElderWoman:
    case PersonGroup::ElderMan: return "figure.walk";
    }
    return {};
}

}  // namespace velmora
