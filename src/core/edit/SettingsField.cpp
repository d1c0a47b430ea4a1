/*
 * Resolves a dotted key path to a pair of accessors for one double in the edit document. numberAt
 * takes one key per level through the field lists and, on the way back, wraps the inner accessors
 * in the outer member. The path is therefore walked once, and later reads and writes only follow
 * member pointers. The constructor and find share that walk and differ on a path that names no
 * number: the constructor ends in fatal, find returns nothing.
 */
#include "edit/SettingsField.h"

#include "util/Error.h"
#include "util/Fields.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace velmora {
namespace {

// Reads and writes one number inside a record of type T.
template <class T>
struct NumberAccess {
    std::function<double&(T&)> write;
    std::function<const double&(const T&)> read;
};

// The number at `path` inside T: its first key names a member of T's field list, the rest a
// number inside that member's own list.
template <class T>
std::optional<NumberAccess<T>> numberAt(std::string_view path) {
    // "basic.exposure" splits into the key "basic" and the rest "exposure"; without a dot, substr
    // takes the whole path as the key.
    const auto dot = path.find('.');
    const std::string_view key = path.substr(0, dot);
    const std::string_view rest = dot == std::string_view::npos ? std::string_view() : path.substr(dot + 1);
    std::optional<NumberAccess<T>> found;
    T::forEachField([&](std::string_view stored, auto member, const auto&...) {
        using M = std::remove_cvref_t<decltype(std::declval<T&>().*member)>;
        if (stored != key) return;
        if constexpr (std::is_same_v<M, double>) {
            // A number holds no keys of its own, so "basic.exposure.x" finds nothing, just as a
            // path that stops at a group does.
            if (dot == std::string_view::npos)
                found = NumberAccess<T>{[member](T& t) -> double& { return t.*member; },
                                        [member](const T& t) -> const double& { return t.*member; }};
        } else if constexpr (fields::Listed<M>) {
            if (dot == std::string_view::npos) return;
            if (auto inner = numberAt<M>(rest))
                found = NumberAccess<T>{
                    [member, write = std::move(inner->write)](T& t) -> double& { return write(t.*member); },
                    [member, read = std::move(inner->read)](const T& t) -> const double& { return read(t.*member); }};
        }
    });
    return found;
}

}  // namespace

SettingsField::SettingsField(std::string_view path) : m_path(path) {
    auto found = numberAt<EditSettings>(path);
    if (!found) fatal("No number of the edit document at " + m_path);
    m_write = std::move(found->write);
    m_read = std::move(found->read);
}

std::optional<SettingsField> SettingsField::find(std::string_view path) {
    auto found = numberAt<EditSettings>(path);
    if (!found) return std::nullopt;
    SettingsField field;
    field.m_path = path;
    field.m_write = std::move(found->write);
    field.m_read = std::move(found->read);
    return field;
}

}  // namespace velmora
