/*
 * Turns mask kinds and operations into names and back, and parses ids. Both enum directions walk
 * the table enumStrings gives for the type, so they share one spelling of each name.
 */
#include "masks/MaskNames.h"

namespace velmora::ui {
namespace {

template <class Enum>
QString nameOf(Enum value) {
    for (const auto& [each, name] : enumStrings(value))
        if (each == value) return QString::fromLatin1(name.data(), qsizetype(name.size()));
    // A value missing from the table gives a null string.
    return {};
}

template <class Enum>
std::optional<Enum> named(const QString& text) {
    const std::string wanted = text.toStdString();
    // Enum{} only picks the table by its type; the match is exact, including case.
    for (const auto& [each, name] : enumStrings(Enum{}))
        if (name == wanted) return each;
    return std::nullopt;
}

}  // namespace

QString maskKindName(MaskComponent::Kind kind) { return nameOf(kind); }
std::optional<MaskComponent::Kind> maskKindNamed(const QString& name) { return named<MaskComponent::Kind>(name); }
QString maskOpName(MaskComponent::Op op) { return nameOf(op); }
std::optional<MaskComponent::Op> maskOpNamed(const QString& name) { return named<MaskComponent::Op>(name); }
std::optional<Uuid> idNamed(const QString& text) { return Uuid::parse(text.toStdString()); }

}  // namespace velmora::ui
