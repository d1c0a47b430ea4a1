/*
 * Decodes a fixed JSON sample of three flat adjustments, compares chosen fields with the values
 * they should become, and prints the whole decoded list so that a FAIL shows what came out. A
 * failed decode is treated as an empty list, which fails the size check and prints as "[]".
 */
#include "LegacyLocalTestMode.h"

#include "edit/LocalAdjustment.h"
#include "util/Json.h"

#include <cmath>
#include <cstdio>

namespace velmora {
namespace {

// decodedAsToday() tests for these numbers, so the two must change together.
constexpr std::string_view kSample = R"([{"area":"linear","angle":90,"position":0.35,"width":0.3,"exposure":0.5},)"
                                     R"({"area":"radial","centerX":0.3,"radiusX":0.2,"feather":0.8,"invert":true},)"
                                     R"({"area":"skin","saturation":-20}])";

// ["a", "b \"c\""]: items quoted, quotes and backslashes escaped.
std::string listText(const std::vector<std::string>& items) {
    std::string text = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ", ";
        text += '"';
        for (const char c : items[i]) {
            if (c == '"' || c == '\\') text += '\\';
            text += c;
        }
        text += '"';
    }
    return text + "]";
}

std::string componentText(const MaskComponent& m) {
    // snprintf cuts the text off at the buffer's end instead of overrunning it; coordinates
    // between 0 and 1 need about 40 bytes.
    char text[128];
    std::snprintf(text, sizeof text, "(%.2f,%.2f)→(%.2f,%.2f) c(%.2f,%.2f)", m.x0, m.y0, m.x1, m.y1, m.centerX,
                  m.centerY);
    return text;
}

std::string adjustmentsText(const std::vector<LocalAdjustment>& adjustments) {
    std::vector<std::string> items;
    for (const LocalAdjustment& adjustment : adjustments) {
        std::vector<std::string> components;
        for (const MaskComponent& component : adjustment.components) components.push_back(componentText(component));
        // The component list is already quoted text when it becomes part of an item, so the outer
        // listText() escapes its quotes again and they print as \".
        items.push_back(std::string(json::Codec<MaskComponent::Kind>::enumText(adjustment.area())) + " " +
                        listText(components));
    }
    return listText(items);
}

bool decodedAsToday(const std::vector<LocalAdjustment>& a) {
    if (a.size() != 3 || a[0].area() != MaskComponent::Kind::Linear) return false;
    // Checked before the [0] accesses below, which would be undefined on an empty vector.
    if (a[0].components.empty() || a[1].components.empty()) return false;
    const MaskComponent& gradient = a[0].components[0];
    // The flat form gives a start and a width: position 0.35 and width 0.3 become y0 = 0.35 and y1
    // = 0.35 + 0.3 = 0.65. The sum can differ from 0.65 in its last bits, hence the tolerance; the
    // radial values below involve no sum and are compared exactly.
    if (std::fabs(gradient.y1 - 0.65) > 1e-9 || std::fabs(gradient.y0 - 0.35) > 1e-9) return false;
    const MaskComponent& radial = a[1].components[0];
    if (radial.centerX != 0.3 || radial.feather != 0.8) return false;
    if (!a[1].invert || a[2].area() != MaskComponent::Kind::Skin) return false;
    return a[0].exposure == 0.5;
}

}  // namespace

int runLegacyLocalTest(const std::vector<std::string>&) {
    const auto decoded = json::decode<std::vector<LocalAdjustment>>(kSample);
    const std::vector<LocalAdjustment> adjustments = decoded ? *decoded : std::vector<LocalAdjustment>{};
    const bool passed = decodedAsToday(adjustments);
    std::printf("%s %s\n", passed ? "PASS" : "FAIL", adjustmentsText(adjustments).c_str());
    return passed ? 0 : 1;
}

}  // namespace velmora
