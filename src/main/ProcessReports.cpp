/*
 * Turns a finished analysis into report lines and hands each to the caller's print function;
 * nothing is kept between calls. Small helpers format points, joints and filter parameters, and
 * give "-" for a missing point so that a line keeps its shape when something was not detected. One
 * report covers stage times, faces, people, joints and landmarks, the other the suggested tone and
 * its filters.
 */
#include "ProcessReports.h"

#include "PlainNumber.h"
#include "analysis/PhotoAnalysis.h"
#include "analysis/PhotoAnalyzer.h"
#include "image/Image.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace velmora {
namespace {

// The pattern must take exactly two doubles. Text beyond 63 characters is cut.
std::string format(const char* pattern, double a, double b) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

std::string point(const std::optional<PointD>& p) { return p ? format("(%.2f, %.2f)", p->x, p->y) : "-"; }
std::string compact(const std::optional<PointD>& p) { return p ? format("(%.2f,%.2f)", p->x, p->y) : "-"; }

// Only the vertical position is given, which is what the legs line compares.
std::string height(const std::optional<PointD>& p) {
    if (!p) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", p->y);
    return text;
}

// The average of an eye's points stands for its position. The empty case returns first, as the
// division needs at least one point: (0.2, 0.4) and (0.4, 0.4) give "(0.30,0.40)".
std::string mean(const std::vector<PointD>& points) {
    if (points.empty()) return "-";
    PointD sum{0, 0};
    for (const PointD& p : points) sum = {sum.x + p.x, sum.y + p.y};
    return compact(PointD{sum.x / double(points.size()), sum.y / double(points.size())});
}

// Gives a copy of the point, or nothing when the joint was not found, which the formatters show as
// "-".
std::optional<PointD> jointOf(const PhotoAnalysis::Joints& joints, const char* name) {
    const auto found = joints.find(name);
    return found == joints.end() ? std::nullopt : std::optional<PointD>(found->second);
}

// Left comes before right, and each side can be missing by itself: "0.52/-".
std::string pair(const PhotoAnalysis::Joints& joints, const char* left, const char* right) {
    return height(jointOf(joints, left)) + "/" + height(jointOf(joints, right));
}

std::string yesNo(bool value) { return value ? "true" : "false"; }

// A single number stands bare, while other counts are bracketed, so a value without numbers gives
// "[]". Images are told apart first and shown by a placeholder only.
std::string parameter(const KernelArg& value) {
    if (value.kind() == KernelArg::Kind::Image) return "<image>";
    if (value.floatCount() == 1) return plainNumber(value.scalar());
    std::string text = "[";
    for (int i = 0; i < value.floatCount(); ++i) text += (i ? ", " : "") + plainNumber(value.floats()[i]);
    return text + "]";
}

}  // namespace

void printAnalysisReport(const PhotoAnalysis& a, const PrintLine& print) {
    // A copy, so sorting does not disturb the analyzer's own record.
    auto stages = PhotoAnalyzer::timings();
    // Ordered by stage name, not by duration; stages of the same name keep their recorded order.
    std::stable_sort(stages.begin(), stages.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    char line[256];
    for (const auto& [name, seconds] : stages) {
        std::snprintf(line, sizeof line, "  %s: %.0f ms", name.c_str(), seconds * 1000);
        print(line);
    }
    for (std::size_t i = 0; i < a.faces.size(); ++i) {
        const auto& face = a.faces[i];
        const std::string person = face.instance ? std::to_string(*face.instance) : "-";
        const std::string group = face.autoGroup ? title(*face.autoGroup) : "—";
        // The confidence is a fraction shown as a percentage: 0.87 prints as 87%. A face without a
        // person or an estimated group shows a dash there.
        std::snprintf(line, sizeof line, "face %zu: centre (%.2f, %.2f) width %.2f person %s · AI: %s %.0f%%", i,
                      face.centre().x, face.centre().y, face.bounds.width, person.c_str(), group.c_str(),
                      face.autoConfidence * 100);
        print(line);
    }
    // The hair value says whether a skin parse exists, not whether hair was found in it.
    print("people: " + std::to_string(a.personInstances.size()) + " hands: " + std::to_string(a.hands.size()) +
          " hair: " + yesNo(bool(a.skinParse)));
    std::string handsAt;
    for (const auto& hand : a.hands) {
        // The first point of the first finger marks the hand. A hand without one still adds a "-",
        // so the entries match the hand count.
        std::optional<PointD> first;
        if (!hand.fingers.empty() && !hand.fingers[0].empty()) first = hand.fingers[0][0];
        handsAt += (handsAt.empty() ? "" : " ") + point(first);
    }
    const auto& j = a.joints;
    print("wrists: " + point(jointOf(j, joint::kLeftWrist)) + " " + point(jointOf(j, joint::kRightWrist)) +
          " elbows: " + point(jointOf(j, joint::kLeftElbow)) + " " + point(jointOf(j, joint::kRightElbow)) +
          " · hands at " + handsAt);
    std::string legs = "legs: hip " + pair(j, joint::kLeftHip, joint::kRightHip) + " knee " +
                       pair(j, joint::kLeftKnee, joint::kRightKnee) + " ankle " +
                       pair(j, joint::kLeftAnkle, joint::kRightAnkle);
    // A bottom of -1.00 means that no person bottom is known. The shared buffer is appended at
    // once, before anything else writes to it.
    std::snprintf(line, sizeof line, " bottom %.2f ", a.personBottom.value_or(-1));
    legs += line;
    // The ankle end is printed before the hip end. Without a span the joints above are still
    // listed, which shows which of them were missing.
    if (const auto span = a.legSpan()) legs += format("→ stretch %.2f…%.2f", span->ankle, span->hip);
    else legs += "→ no legs";
    print(legs);
    for (std::size_t i = 0; i < a.bodies.size(); ++i) {
        const auto& body = a.bodies[i];
        print("body " + std::to_string(i) + ": shoulders " + compact(jointOf(body, joint::kLeftShoulder)) + " " +
              compact(jointOf(body, joint::kRightShoulder)) + " neck " + compact(jointOf(body, joint::kNeck)));
    }
    // A second pass over the same faces, so the index here matches the one in the face lines
    // above.
    for (std::size_t i = 0; i < a.faces.size(); ++i) {
        const auto& face = a.faces[i];
        const RectD& b = face.bounds;
        print("face " + std::to_string(i) + " eyes at " + mean(face.leftEyePts) + " " + mean(face.rightEyePts) +
              " nose " + compact(face.nose) + " box (" + plainNumber(b.x) + ", " + plainNumber(b.y) + ", " +
              plainNumber(b.width) + ", " + plainNumber(b.height) + ")");
        // This is the tail of the landmarks line, formatted first and appended after the nose
        // flag.
        std::snprintf(line, sizeof line, " noseSize %.3f×%.3f eyeWidth %.3f crest %zu", face.noseSize.width,
                      face.noseSize.height, face.eyeWidth, face.noseCrestPts.size());
        // The flags tell whether each eye's own value is present and the counts how many outline
        // points it has; the two are read from separate fields and can differ.
        print("face " + std::to_string(i) + " landmarks: eyes " + yesNo(bool(face.leftEye)) + "/" +
              yesNo(bool(face.rightEye)) + " eyePts " + std::to_string(face.leftEyePts.size()) + "/" +
              std::to_string(face.rightEyePts.size()) + " nose " + yesNo(bool(face.nose)) + line);
    }
}

void printAutoToneReport(const PhotoAnalysis& a, const PrintLine& print) {
    const auto& tone = a.autoTone;
    std::string line = "gains (r: " + plainNumber(tone.gains.r) + ", g: " + plainNumber(tone.gains.g) +
                       ", b: " + plainNumber(tone.gains.b) + ") wb ";
    if (const auto& wb = tone.whiteBalance)
        line += "Optional((neutral: " + plainNumber(wb->neutral) + ", tint: " + plainNumber(wb->tint) +
                ", target: " + plainNumber(wb->target) + "))";
    else line += "nil";
    print(line + " ev " + plainNumber(tone.ev));
    for (const auto& filter : tone.filters) {
        std::string parameters;
        // The separator goes before each entry but the first. The brackets around the key build a
        // string first, since two character literals cannot be added.
        for (const auto& [key, value] : filter.params)
            parameters += (parameters.empty() ? "" : ", ") + ("\"" + key + "\": ") + parameter(value);
        // A filter without parameters prints "[:]", which keeps it distinct from an empty list
        // value, "[]".
        print(filter.name + " [" + (parameters.empty() ? ":" : parameters) + "]");
    }
}

}  // namespace velmora
