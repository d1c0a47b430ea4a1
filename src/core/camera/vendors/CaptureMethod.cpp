/*
 * Converts a capture method to its picker title and back: the two fixed methods have localized
 * titles, a maker's comes from its registry entry, and the reverse lookup compares the titles of
 * all listed methods.
 */
#include "camera/vendors/CaptureMethod.h"

#include "camera/vendors/VendorEntry.h"
#include "util/Localized.h"

namespace velmora {
namespace {

constexpr const char* kAutomaticTitle = QT_TRANSLATE_NOOP("Velmora", "Tự động");
constexpr const char* kSystemTitle = QT_TRANSLATE_NOOP("Velmora", "Lệnh chuẩn (Apple)");

}  // namespace

CaptureMethod CaptureMethod::of(const VendorEntry& maker) { return {Kind::maker, maker.key}; }

std::string title(const CaptureMethod& method) {
    switch (method.kind) {
    case CaptureMethod::Kind::automatic: return localized(kAutomaticTitle);
    case CaptureMethod::Kind::system: return localized(kSystemTitle);
    case CaptureMethod::Kind::maker: break;
    }
    const VendorEntry* maker = VendorRegistry::shared().byKey(method.maker);
    return maker ? maker->captureTitle : std::string();
}

// The first match wins. The fixed titles are compared as localized, so text stored under another
// language may find no method.
std::optional<CaptureMethod> captureMethodTitled(std::string_view text) {
    for (const CaptureMethod& method : allCaptureMethods())
        if (title(method) == text) return method;
    return std::nullopt;
}

std::vector<CaptureMethod> allCaptureMethods() {
    std::vector<CaptureMethod> methods{CaptureMethod::automatic(), CaptureMethod::system()};
    for (const VendorEntry* maker : VendorRegistry::shared().captureMakers())
        methods.push_back(CaptureMethod::of(*maker));
    return methods;
}

}  // namespace velmora
