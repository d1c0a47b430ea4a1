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
// A line about `count` things ("%n ảnh" → "1 photo", "3 photos"): the translation in the plural
// form for the count, marked with QT_TRANSLATE_N_NOOP("Velmora", "…"); "%n" becomes the count and
// each "%@" or "%lld" the next value, as above.
std::string localizedCount(const char* vietnameseKey, long long count, std::initializer_list<std::string> values = {});

}  // namespace velmora
