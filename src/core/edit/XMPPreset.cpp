/*
 * Turns the bytes of an XMP preset into BasicAdjustments in two passes. Reader first streams the
 * XML and gathers raw strings: scalar settings, tone curve items, the preset's name and whether
 * masks occur. Translator then converts those strings and writes them over the defaults, so the
 * order of writes is set by parse and not by the document. parse also derives the auto tone flag
 * and the skipped list from the gathered keys. Translator holds references to the Reader and the
 * settings, so both must outlive it.
 */
#include "edit/XMPPreset.h"

#include "edit/SettingsRanges.h"
#include "util/FileIO.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace velmora::XMPPreset {

namespace {

constexpr std::string_view kPrefix = "crs:";

bool hasPrefix(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The result is a view into text and lives no longer than its characters. Blank text must return
// early: find_first_not_of gives npos there, and substr would throw for that start.
std::string_view trimmed(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";

// A whole text as a finite number in the C locale; a single leading "+" is allowed. "inf" and
// "nan" are no numbers: a preset from outside must never carry them into the renderer.
std::optional<double> number(std::string_view text) {
    // std::from_chars accepts no leading plus, so "+25" has to lose it first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, so "12px" is no number rather than 12. Empty text
    // and overflow such as "1e999" come back as errors.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

// What the document holds, gathered while it is read.
struct Reader {
    std::map<std::string, std::string> values;               // scalar settings, key without "crs:"
    std::map<std::string, std::vector<std::string>> curves;  // list items of the tone curves
    std::optional<std::string> name;                         // first list item under crs:Name
    bool hasMasks = false;
    std::vector<std::string> stack;  // open elements, outermost first
    std::string text;

    // Takes crs: attributes from an element at any depth; an attribute replaces a value already
    // stored under its key. Clearing the text drops what the parent held before this child, so end
    // sees just the characters since the latest tag.
    void start(const QXmlStreamReader& xml) {
        for (const auto& attribute : xml.attributes()) {
            const std::string key = attribute.qualifiedName().toString().toStdString();
            if (hasPrefix(key, kPrefix))
                values[key.substr(kPrefix.size())] = attribute.value().toString().toStdString();
        }
        std::string element = xml.qualifiedName().toString().toStdString();
        if (element == "crs:MaskGroupBasedCorrections") hasMasks = true;
        stack.push_back(std::move(element));
        text.clear();
    }

    // Files the text gathered since the latest tag, then closes the element. The pop comes last
    // because listItem expects the closing rdf:li still on the stack. A container with only white
    // space after its last child trims to nothing and stores no scalar.
    void end(const QXmlStreamReader& xml) {
        const std::string element = xml.qualifiedName().toString().toStdString();
        const std::string item(trimmed(text, kWhiteSpace));
        if (element == "rdf:li") {
            if (stack.size() >= 2) listItem(item);
        } else if (hasPrefix(element, kPrefix) && !item.empty()) {
            values.try_emplace(element.substr(kPrefix.size()), item);  // an attribute or earlier text wins
        }
        if (!stack.empty()) stack.pop_back();
        text.clear();
    }

    // The last stack entry is the rdf:li itself, which rbegin() + 1 skips. With
    // crs:ToneCurvePV2012, rdf:Seq and rdf:li open, the loop passes rdf:Seq and appends the item
    // under ToneCurvePV2012. The search ends at the first crs: element even if its list is not
    // wanted.
    void listItem(const std::string& item) {
        // The nearest enclosing crs: element names the list.
        for (auto open = stack.rbegin() + 1; open != stack.rend(); ++open) {
            if (!hasPrefix(*open, kPrefix)) continue;
            const std::string key = open->substr(kPrefix.size());
            if (hasPrefix(key, "ToneCurve")) curves[key].push_back(item);
            else if (key == "Name" && !name) name = item;
            return;
        }
    }

    bool read(std::string_view data) {
        QXmlStreamReader xml(QByteArray::fromRawData(data.data(), static_cast<qsizetype>(data.size())));
        // With namespace processing off, names keep the literal crs: and rdf: prefixes that the
        // comparisons rely on.
        xml.setNamespaceProcessing(false);
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::StartElement: start(xml); break;
            case QXmlStreamReader::EndElement: end(xml); break;
            // One run of text can arrive in several tokens, for instance around CDATA, so the
            // pieces are joined.
            case QXmlStreamReader::Characters: text += xml.text().toString().toStdString(); break;
            default: break;
            }
        }
        // atEnd also turns true on an error, so this check tells a complete document from a broken
        // or truncated one.
        return !xml.hasError();
    }
};

// Writes the settings of one preset into adjustments, noting the keys it used.
class Translator {
public:
    Translator(const Reader& reader, BasicAdjustments& basic) : m_reader(reader), m_basic(basic) {}

    // The other setters for single numbers go through here. If the key is missing or its text is
    // no number, write is not called, so the field keeps its default and the key is not noted as
    // used.
    template <class Write>
    void scalar(const std::string& key, Write write) {
        const auto found = m_reader.values.find(key);
        if (found == m_reader.values.end()) return;
        std::string text = found->second;
        std::erase(text, '+');
        if (const auto value = number(text)) {
            write(*value);
            used.insert(key);
        }
    }

    void scalar(const std::string& key, double BasicAdjustments::*field) {
        scalar(key, [&](double value) { m_basic.*field = value; });
    }

    void extra(const std::string& key, double BasicExtras::*field) {
        scalar(key, [&](double value) { m_basic.extra.*field = value; });
    }

    // Collects the points aside and replaces target only when at least two could be read;
    // otherwise the curve already there stays.
    void curve(const std::string& key, Curve& target) {
        const auto found = m_reader.curves.find(key);
        if (found == m_reader.curves.end()) return;
        Curve points;
        for (const auto& item : found->second)
            if (const auto point = curvePoint(item)) points.push_back(*point);
        // Puts the points in ascending x whatever the item order; points with equal x keep their
        // document order. number has already refused NaN, which would break the comparison.
        std::stable_sort(points.begin(), points.end(),
                         [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; });
        if (points.size() >= 2) target = std::move(points);
        used.insert(key);
    }

    std::set<std::string> used;

private:
    // "x, y" in levels 0…255; anything but exactly two numbers is no point.
    static std::optional<CurvePoint> curvePoint(std::string_view item) {
        // Splits at commas and scales by 255: "64, 56" becomes about (0.251, 0.220).
        std::vector<double> numbers;
        while (!item.empty()) {
            const auto comma = item.find(',');
            const auto piece = item.substr(0, comma);
            if (const auto value = number(trimmed(piece, " \t"))) numbers.push_back(*value);
            if (comma == std::string_view::npos) break;
            item.remove_prefix(comma + 1);
        }
        if (numbers.size() != 2) return {};
        return CurvePoint{numbers[0] / 255, numbers[1] / 255};
    }

    const Reader& m_reader;
    BasicAdjustments& m_basic;
};

// The position is the index parse uses in hslHue, hslSaturation and hslLuminance, so reordering
// the names would move settings to other colours. HueAdjustmentOrange lands in hslHue[1].
constexpr std::array kBandColors{"Red", "Orange", "Yellow", "Green", "Aqua", "Blue", "Purple", "Magenta"};

constexpr std::array kSkippable{"ParametricShadows",    "ParametricDarks",   "ParametricLights",
                                "ParametricHighlights", "CameraProfile",     "Look",
                                "ConvertToGrayscale",   "LensProfileEnable", "MaskGroupBasedCorrections"};

}  // namespace

std::optional<Result> parse(std::string_view data, const std::string& fallbackName) {
    if (data.size() > files::kMaxDocumentBytes) return std::nullopt;  // no preset is this large
    Reader reader;
    // One curve without any scalar is still a preset, so both maps must be empty to refuse it.
    if (!reader.read(data) || (reader.values.empty() && reader.curves.empty())) return std::nullopt;
    const auto& values = reader.values;

    Result result;
    BasicAdjustments& b = result.basic;
    // Presence decides, not the value: Exposure2012="0" turns auto tone off too. Among the curves,
    // just the master one counts.
    for (const char* key :
         {"Exposure2012", "Contrast2012", "Highlights2012", "Shadows2012", "Whites2012", "Blacks2012"})
        if (values.contains(key)) b.autoTone = false;
    if (reader.curves.contains("ToneCurvePV2012")) b.autoTone = false;

    Translator t(reader, b);
    t.scalar("Exposure2012", [&](double v) { b.exposure = std::clamp(v, -4.0, 4.0); });
    t.scalar("Contrast2012", &BasicAdjustments::contrast);
    t.scalar("Highlights2012", &BasicAdjustments::highlights);
    t.scalar("Shadows2012", &BasicAdjustments::shadows);
    t.scalar("Whites2012", &BasicAdjustments::whites);
    t.scalar("Blacks2012", &BasicAdjustments::blacks);
    t.scalar("Texture", &BasicAdjustments::texture);
    t.scalar("Clarity2012", &BasicAdjustments::clarity);
    t.scalar("Dehaze", &BasicAdjustments::dehaze);
    t.scalar("Vibrance", &BasicAdjustments::vibrance);
    t.scalar("Saturation", &BasicAdjustments::saturation);
    t.scalar("IncrementalTemperature", &BasicAdjustments::temperature);
    t.scalar("IncrementalTint", &BasicAdjustments::tint);
    // These go to raw fields apart from the incremental ones above, so a preset with both kinds
    // keeps both.
    t.scalar("Temperature", [&](double v) { b.rawTemperature = v; });
    t.scalar("Tint", [&](double v) { b.rawTint = v; });
    for (std::size_t band = 0; band < kBandColors.size(); ++band) {
        const std::string color = kBandColors[band];
        t.scalar("HueAdjustment" + color, [&](double v) { b.hslHue[band] = v; });
        t.scalar("SaturationAdjustment" + color, [&](double v) { b.hslSaturation[band] = v; });
        t.scalar("LuminanceAdjustment" + color, [&](double v) { b.hslLuminance[band] = v; });
    }
    t.curve("ToneCurvePV2012", b.curveMaster);
    t.curve("ToneCurvePV2012Red", b.curveRed);
    t.curve("ToneCurvePV2012Green", b.curveGreen);
    t.curve("ToneCurvePV2012Blue", b.curveBlue);

    t.scalar("Sharpness", [&](double v) { b.sharpness = std::min(v, 100.0); });
    t.extra("SharpenRadius", &BasicExtras::sharpenRadius);
    t.extra("SharpenDetail", &BasicExtras::sharpenDetail);
    t.extra("SharpenEdgeMasking", &BasicExtras::sharpenMasking);
    t.scalar("LuminanceSmoothing", &BasicAdjustments::noiseReduction);
    t.extra("LuminanceNoiseReductionDetail", &BasicExtras::noiseDetail);
    t.extra("ColorNoiseReduction", &BasicExtras::colorNoise);
    t.scalar("PostCropVignetteAmount", &BasicAdjustments::vignette);
    t.extra("PostCropVignetteMidpoint", &BasicExtras::vignetteMidpoint);
    t.extra("PostCropVignetteRoundness", &BasicExtras::vignetteRoundness);
    t.extra("PostCropVignetteFeather", &BasicExtras::vignetteFeather);
    t.extra("PostCropVignetteHighlightContrast", &BasicExtras::vignetteHighlights);
    t.extra("GrainAmount", &BasicExtras::grain);
    t.extra("GrainSize", &BasicExtras::grainSize);
    t.extra("GrainFrequency", &BasicExtras::grainRoughness);
    t.extra("ColorGradeShadowHue", &BasicExtras::shadowsHue);
    t.extra("ColorGradeShadowSat", &BasicExtras::shadowsSat);
    t.extra("ColorGradeShadowLum", &BasicExtras::shadowsLum);
    t.extra("ColorGradeMidtoneHue", &BasicExtras::midHue);
    t.extra("ColorGradeMidtoneSat", &BasicExtras::midSat);
    t.extra("ColorGradeMidtoneLum", &BasicExtras::midLum);
    t.extra("ColorGradeHighlightHue", &BasicExtras::highHue);
    t.extra("ColorGradeHighlightSat", &BasicExtras::highSat);
    t.extra("ColorGradeHighlightLum", &BasicExtras::highLum);
    t.extra("ColorGradeGlobalHue", &BasicExtras::globalHue);
    t.extra("ColorGradeGlobalSat", &BasicExtras::globalSat);
    t.extra("ColorGradeGlobalLum", &BasicExtras::globalLum);
    t.extra("ColorGradeBlending", &BasicExtras::gradeBlend);
    t.extra("SplitToningBalance", &BasicExtras::gradeBalance);
    // Older presets tone with split toning; a colour-grade preset's own shadow hue wins.
    if (!values.contains("ColorGradeShadowHue")) {
        // These write the same four fields as the ColorGrade keys and run after them, so without
        // the condition they would overwrite those values.
        t.extra("SplitToningShadowHue", &BasicExtras::shadowsHue);
        t.extra("SplitToningShadowSaturation", &BasicExtras::shadowsSat);
        t.extra("SplitToningHighlightHue", &BasicExtras::highHue);
        t.extra("SplitToningHighlightSaturation", &BasicExtras::highSat);
    }
    t.extra("ShadowTint", &BasicExtras::shadowTint);
    t.extra("RedHue", &BasicExtras::redHue);
    t.extra("RedSaturation", &BasicExtras::redSat);
    t.extra("GreenHue", &BasicExtras::greenHue);
    t.extra("GreenSaturation", &BasicExtras::greenSat);
    t.extra("BlueHue", &BasicExtras::blueHue);
    t.extra("BlueSaturation", &BasicExtras::blueSat);

    // Grayscale is expressed through saturation. It must follow the Saturation key, which would
    // otherwise replace the -100. Marking the key as used keeps it off the skipped list.
    if (const auto gray = values.find("ConvertToGrayscale"); gray != values.end() && gray->second == "True") {
        b.saturation = -100;
        t.used.insert("ConvertToGrayscale");
    }

    // A set gives the sorted, unique order that Result promises; masks can be noted both by value
    // and by element.
    std::set<std::string> skipped;
    for (const char* key : kSkippable) {
        const auto found = values.find(key);
        if (found == values.end() || t.used.contains(key)) continue;
        const std::string& value = found->second;
        // A feature that is switched off is not reported: LensProfileEnable="0" is left out, "1"
        // is listed.
        if (value != "0" && value != "False" && value != "false" && !value.empty()) skipped.insert(key);
    }
    if (reader.hasMasks) skipped.insert("MaskGroupBasedCorrections");
    result.skipped.assign(skipped.begin(), skipped.end());

    const std::string_view ownName = reader.name ? trimmed(*reader.name, kWhiteSpace) : std::string_view();
    result.name = ownName.empty() ? fallbackName : std::string(ownName);
    // Has to come after the last write, because most setters above store the number as read.
    result.basic = clampedToRanges(result.basic);
    return result;
}

}  // namespace velmora::XMPPreset
