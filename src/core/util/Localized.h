#pragma once

#include <QtGlobal>

#include <string>

namespace velmora {

// User texts are written in Vietnamese, which is also the translation key. Mark table entries
// with QT_TRANSLATE_NOOP("Velmora", "…") so lupdate collects them, and look them up here.
inline constexpr const char* kTranslationContext = "Velmora";

std::string localized(const char* vietnameseKey);

}  // namespace velmora
