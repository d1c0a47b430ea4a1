#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <string>

namespace velmora {

// User texts are written in Vietnamese, which is also the translation key. Mark table entries
// with QT_TRANSLATE_NOOP("Velmora", "…") so lupdate collects them, and look them up here.
inline constexpr const char* kTranslationContext = "Velmora";

std::string localized(const char* vietnameseKey);
// A composed line: each "%@" (text) or "%lld" (whole number) of the looked-up text is replaced
// by the next value, in order, so a translation keeps its placeholders.
std::string localized(const char* vietnameseKey, std::initializer_list<std::string> values);

}  // namespace velmora
