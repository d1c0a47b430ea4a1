#include "util/Localized.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>

namespace velmora {

std::string localized(const char* vietnameseKey) {
    return QCoreApplication::translate(kTranslationContext, vietnameseKey).toStdString();
}

namespace {

std::string filledIn(const std::string& pattern, std::initializer_list<std::string> values) {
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

}  // namespace

std::string localized(const char* vietnameseKey, std::initializer_list<std::string> values) {
    return filledIn(localized(vietnameseKey), values);
}

std::string localizedCount(const char* vietnameseKey, long long count, std::initializer_list<std::string> values) {
    // Qt's plural forms take an int; counts beyond it are no photo library's.
    const int n = int(std::clamp<long long>(count, INT_MIN, INT_MAX));
    return filledIn(QCoreApplication::translate(kTranslationContext, vietnameseKey, nullptr, n).toStdString(), values);
}

}  // namespace velmora
