#pragma once

#include "util/Localized.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora::ui {

// The models hand their texts over as UTF-8; the views show QString.
inline QString text(std::string_view value) { return QString::fromUtf8(value.data(), qsizetype(value.size())); }

// A translated text by its Vietnamese key, with its %@ places filled in order.
inline QString say(const char* key) { return QString::fromStdString(localized(key)); }
inline QString say(const char* key, std::initializer_list<std::string> values) {
    return QString::fromStdString(localized(key, values));
}

}  // namespace velmora::ui
