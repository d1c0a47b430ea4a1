#include "util/Localized.h"

#include <QCoreApplication>

namespace velmora {

std::string localized(const char* vietnameseKey) {
    return QCoreApplication::translate(kTranslationContext, vietnameseKey).toStdString();
}

std::string localized(const char* vietnameseKey, std::initializer_list<std::string> values) {
    const std::string pattern = localized(vietnameseKey);
    std::string text;
    auto value = values.begin();
    for (std::size_t at = 0; at < pattern.size();) {
        const bool isText = pattern.compare(at, 2, "%@") == 0;
        const bool isNumber = pattern.compare(at, 4, "%lld") == 0;
        if ((isText || isNumber) && value != values.end()) {
            text += *value++;
            at += isText ? 2 : 4;
        } else {
            text += pattern[at++];
        }
    }
    return text;
}

}  // namespace velmora
