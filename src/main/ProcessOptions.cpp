/*
 * Turns the command line into edit settings: the lookups scan one flat argument list for exact
 * flags, and the functions after them write what they find into an EditSettings. applyEditOptions
 * goes through its options in the order of its code, not the order typed, so a later block
 * overrides an earlier one that touches the same field. Unusable values are mostly passed over; a
 * --settings file that does not read makes the call fail. applyZero is a separate step, to be
 * called once the amounts are set.
 */
#include "ProcessOptions.h"

#include "ModeArguments.h"
#include "PlainNumber.h"
#include "edit/Preset.h"
#include "edit/ToneCurve.h"
#include "util/FileIO.h"
#include "util/Json.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <utility>

namespace velmora {

bool ProcessOptions::has(const std::string& flag) const {
    return std::find(m_arguments.begin(), m_arguments.end(), flag) != m_arguments.end();
}

// The first occurrence wins, and the next argument is returned whatever it looks like, even
// another flag. An option standing last on the line has no value and reads as absent.
std::optional<std::string> ProcessOptions::value(const std::string& option) const {
    const auto found = std::find(m_arguments.begin(), m_arguments.end(), option);
    if (found == m_arguments.end() || found + 1 == m_arguments.end()) return std::nullopt;
    return *(found + 1);
}

// Absent option and text that parseNumber turns down both come back empty, so callers treat a
// mistyped number as an option not given.
std::optional<double> ProcessOptions::number(const std::string& option) const {
    const auto text = value(option);
    return text ? parseNumber(*text) : std::nullopt;
}

std::optional<long long> ProcessOptions::integer(const std::string& option) const {
    const auto text = value(option);
    return text ? parseInteger(*text) : std::nullopt;
}

// Collects the values of a repeatable option in the order typed. The bound is written i + 1 < size
// so that an empty list does not wrap round and a trailing option without a value is skipped.
std::vector<std::string> ProcessOptions::values(const std::string& option) const {
    std::vector<std::string> found;
    for (std::size_t i = 0; i + 1 < m_arguments.size(); ++i)
        if (m_arguments[i] == option) found.push_back(m_arguments[i + 1]);
    return found;
}

namespace {

using Beauty = double BeautySettings::*;

// The portrait fields `--zero` may name.
const std::vector<std::pair<std::string, Beauty>>& zeroVocabulary() {
    // Built once, on the first call; the pointers to members let applyZero clear a field by its
    // name. A field missing from this table cannot be cleared by --zero.
    static const std::vector<std::pair<std::string, Beauty>> fields{
        {"blush", &BeautySettings::blush},
        {"lipColor", &BeautySettings::lipColor},
        {"skinWarmth", &BeautySettings::skinWarmth},
        {"skinBrighten", &BeautySettings::skinBrighten},
        {"teethWhiten", &BeautySettings::teethWhiten},
        {"evenTone", &BeautySettings::evenTone},
        {"contour", &BeautySettings::contour},
        {"faceLight", &BeautySettings::faceLight},
        {"darkCircles", &BeautySettings::darkCircles},
        {"shine", &BeautySettings::shine},
        {"redness", &BeautySettings::redness},
        {"eyeBags", &BeautySettings::eyeBags},
        {"crowsFeet", &BeautySettings::crowsFeet},
        {"neckLines", &BeautySettings::neckLines},
        {"armpit", &BeautySettings::armpit},
        {"skinSmooth", &BeautySettings::skinSmooth},
        {"blemish", &BeautySettings::blemish},
        {"legLengthen", &BeautySettings::legLengthen},
        {"heightLengthen", &BeautySettings::heightLengthen},
        {"eyeBrighten", &BeautySettings::eyeBrighten},
        {"foreheadLines", &BeautySettings::foreheadLines},
        {"smileLines", &BeautySettings::smileLines},
        {"skinTexture", &BeautySettings::skinTexture},
    };
    return fields;
}

// The portrait test set: retouch, makeup and reshaping amounts that exercise every stage.
void applyTestBeauty(EditSettings& s) {
    // Only the fields listed here are written; everything else in s.beauty keeps what earlier
    // options gave it.
    const std::pair<Beauty, double> values[] = {
        {&BeautySettings::redness, 0.7},      {&BeautySettings::darkCircles, 0.9},   {&BeautySettings::eyeBags, 0.9},
        {&BeautySettings::crowsFeet, 0.9},    {&BeautySettings::foreheadLines, 0.9}, {&BeautySettings::smileLines, 0.9},
        {&BeautySettings::neckLines, 0.9},    {&BeautySettings::armpit, 0.9},        {&BeautySettings::shine, 0.7},
        {&BeautySettings::skinBrighten, 0.4}, {&BeautySettings::skinWarmth, -0.4},   {&BeautySettings::faceLight, 0.4},
        {&BeautySettings::contour, 0.7},      {&BeautySettings::jawSlim, 0.6},       {&BeautySettings::chinLength, 0.4},
        {&BeautySettings::noseSlim, 0.6},     {&BeautySettings::headSmaller, 0.4},   {&BeautySettings::lipsFuller, 0.5},
        {&BeautySettings::lipColor, 0.7},     {&BeautySettings::blush, 0.7},         {&BeautySettings::browDarken, 0.6},
        {&BeautySettings::neckLengthen, 0.6}, {&BeautySettings::waistSlim, 0.7},     {&BeautySettings::armSlim, 0.7},
        {&BeautySettings::legSlim, 0.7},      {&BeautySettings::clothesSmooth, 0.6},
    };
    for (const auto& [field, value] : values) s.beauty.*field = value;
    const auto& presets = ToneCurve::presets();
    if (presets.size() > 2) s.basic.curveMaster = presets[2].points;
}

BeautyExtras extrasTestSet() {
    BeautyExtras e;
    e.gloss = 0.7;
    e.rosy = 0.5;
    e.glabella = 0.8;
    e.mouthLines = 0.8;
    e.eyeWhiten = 0.7;
    e.catchlight = 1;
    e.catchlightAmount = 0.9;
    e.lensColor = std::vector<double>{0.25, 0.55, 0.85};
    e.lensAmount = 0.8;
    e.eyeShadow = 0.8;
    e.eyeShadowTint = {0.65, 0.3, 0.35};
    e.hairColor = std::vector<double>{0.65, 0.12, 0.1};
    e.hairColorAmount = 0.8;
    e.hairShine = 0.6;
    return e;
}

// Objects merge key by key; any other value of the override replaces the base's.
json::Json merged(json::Json base, const json::Json& override) {
    for (const auto& [key, value] : override.items()) {
        auto found = base.find(key);
        if (found != base.end() && found->is_object() && value.is_object()) *found = merged(*found, value);
        else base[key] = value;
    }
    return base;
}

// The JSON is laid over the switched-off settings, not over the current s.beauty, so a field it
// leaves out ends up off even if an earlier option had set it. Text that is not a JSON object, or
// that does not convert back, leaves s untouched.
void applyBeautySet(const std::string& text, EditSettings& s) {
    const auto object = json::parse(text);
    if (!object || !object->is_object()) return;
    const auto base = json::toJson(BeautySettings::off());
    if (!base) return;
    if (auto beauty = json::fromJson<BeautySettings>(merged(*base, *object))) s.beauty = std::move(*beauty);
}

void replaceBeauty(EditSettings& s) { s.beauty = BeautySettings::off(); }

std::optional<EditSettings> builtInPreset(long long number) {
    char suffix[32];
    // The number is padded to twelve digits and compared with the end of each preset's id: 7 looks
    // for an id ending in 000000000007.
    std::snprintf(suffix, sizeof suffix, "%012lld", number);
    for (const Preset& preset : Preset::builtIns()) {
        const std::string id = preset.id.string();
        // The length test keeps the subtraction below from wrapping round on an id shorter than
        // the suffix.
        if (id.size() >= std::strlen(suffix) &&
            id.compare(id.size() - std::strlen(suffix), std::string::npos, suffix) == 0)
            return preset.settings;
    }
    return std::nullopt;
}

}  // namespace

ProcessSwitches processSwitches(const ProcessOptions& o) {
    ProcessSwitches switches;
    switches.noParser = o.has("--no-parser");
    switches.noStrips = o.has("--no-strips");
    switches.debugBlemishes = o.has("--debug-blemish");
    return switches;
}

// One line per face: its index, x, y, width and height, then the instance number, or "-" for a
// face without one.
void printFaceBoxes(const PhotoAnalysis& analysis, const std::function<void(const std::string&)>& print) {
    for (std::size_t i = 0; i < analysis.faces.size(); ++i) {
        const RectD& b = analysis.faces[i].bounds;
        const auto& instance = analysis.faces[i].instance;
        print("FACEBOX " + std::to_string(i) + " " + plainNumber(b.x) + " " + plainNumber(b.y) + " " +
              plainNumber(b.width) + " " + plainNumber(b.height) + " instance " +
              (instance ? std::to_string(*instance) : "-"));
    }
}

// May run twice in one process: first as a trial with an empty analysis, a silent print and a
// source finder that returns the centre it is given, to learn which edits are switched on, then
// for real. A new option should therefore work with an empty analysis and write its output through
// context.print.
Result<void> applyEditOptions(const ProcessOptions& o, const ProcessContext& context, EditSettings& s) {
    if (const auto mode = o.value("--background")) {
        BackgroundSettings::Mode parsed{};
        // Read into a temporary, so that a mode name the codec does not know leaves the current
        // mode alone.
        if (json::Codec<BackgroundSettings::Mode>::read(json::Json(*mode), parsed)) s.background.mode = parsed;
    }
    // This option, --settings, --plain and --preset each assign the whole of s, so the last of
    // them in this order wins: --preset 3 beats --plain. The options after them adjust the result.
    if (o.has("--strong") && Preset::builtIns().size() > 2) s = Preset::builtIns()[2].settings;
    if (const auto path = o.value("--settings")) {
        // A file that does not read is no edit at all: the export would run with defaults.
        auto decoded = files::readAtMost(*path, files::kMaxDocumentBytes).and_then([](const std::string& text) {
            return json::decode<EditSettings>(text);
        });
        if (!decoded) return failure("--settings " + *path + ": " + decoded.error().message);
        s = std::move(*decoded);
    }
    if (o.has("--plain")) s = EditSettings::neutral();
    if (const auto n = o.integer("--preset"))
        if (auto preset = builtInPreset(*n)) s = std::move(*preset);
    if (o.has("--local-test")) {
        using Kind = MaskComponent::Kind;
        LocalAdjustment subject(Kind::Subject), background(Kind::Background), radial(Kind::Radial);
        subject.exposure = 0.7;
        background.exposure = -1;
        background.saturation = -80;
        radial.exposure = 0.6;
        radial.temperature = 40;
        // Replaces the list of local adjustments; the --mask options further down append to it.
        s.local = {subject, background, radial};
    }
    if (const auto v = o.number("--exposure")) s.basic.exposure = *v;
    if (const auto text = o.value("--beauty-set")) applyBeautySet(*text, s);
    if (o.has("--flat-groups"))
        for (const PersonGroup group : kPersonGroups) s.beauty.groupProfiles[group] = GroupProfile{1, 1, 1, 1, 1};
    if (const auto text = o.value("--beauty-extra"))
        if (auto extra = json::decode<BeautyExtras>(*text)) s.beauty.extra = std::move(*extra);
    // Replaces all the basic adjustments at once, including an exposure set above. --tone,
    // --rawtemp and --no-auto come later and so still change its result.
    if (const auto text = o.value("--basic"))
        if (auto basic = json::decode<BasicAdjustments>(*text)) s.basic = std::move(*basic);
    if (const auto text = o.value("--tone"))
        if (const auto n = numberList(*text); n.size() == 2) {
            s.basic.highlights = n[0];
            s.basic.shadows = n[1];
        }
    // One exposure, 1 when none is given, and one inversion flag serve every --mask on the line.
    const double maskExposure = o.number("--mask-ev").value_or(1.0);
    for (const auto& expression : o.values("--mask"))
        s.local.push_back(maskAdjustment(expression, maskExposure, o.has("--mask-invert")));
    // Takes the place of whatever --beauty-extra decoded, while --face, --stray and --hair below
    // still edit single fields of it.
    if (o.has("--extras-test")) s.beauty.extra = extrasTestSet();
    if (const auto v = o.number("--warmth")) s.beauty.skinWarmth = *v;
    if (const auto text = o.value("--person")) {
        if (auto profile = personProfile(*text, context.analysis)) s.beauty.personProfiles = {*profile};
        // Printed even when the profile text was not understood, so the face indices and boxes can
        // be looked up.
        printFaceBoxes(context.analysis, context.print);
    }
    if (const auto text = o.value("--face"))
        if (const auto n = numberList(*text); n.size() >= 2) {
            s.beauty.extra.jawBone = n[0];
            s.beauty.extra.cheekbone = n[1];
        }
    if (const auto text = o.value("--skin"))
        if (const auto n = numberList(*text); n.size() >= 2) {
            s.beauty.blemish = n[0];
            s.beauty.evenTone = n[1];
        }
    if (const auto text = o.value("--transform")) {
        if (const auto n = numberList(*text); n.size() >= 6) {
            s.crop.vertical = n[0];
            s.crop.horizontal = n[1];
            s.crop.stretch = n[2];
            s.crop.scale = n[3];
            s.crop.offsetX = n[4];
            s.crop.offsetY = n[5];
        }
        const auto parts = partList(*text, ',');
        // Set whenever --transform has a value, even with fewer than six numbers: on, unless one
        // of the comma-separated parts is exactly "free".
        s.crop.constrain = std::find(parts.begin(), parts.end(), "free") == parts.end();
    }
    if (o.has("--crop-test")) {
        s.crop.x = 0.1;
        s.crop.y = 0.05;
        s.crop.width = 0.5;
        s.crop.height = 0.9;
        s.crop.angle = 8;
    }
    if (const auto v = o.number("--rawtemp")) s.basic.rawTemperature = *v;
    // Comes after --warmth, so the set's skinWarmth of -0.4 wins over it; --amount and --redness
    // follow and win over the set.
    if (o.has("--test-beauty")) applyTestBeauty(s);
    if (const auto v = o.number("--amount")) s.beauty.amount = *v;
    if (const auto text = o.value("--tag"))
        for (const FaceTag& tag : faceTags(*text, context.analysis)) s.beauty.faceTags.push_back(tag);
    if (const auto v = o.number("--only-blemish")) {
        // Drops every portrait setting made so far, profiles, tags and extras included, before the
        // one amount is written. The other --only options do the same, so when several are given
        // the last in this order remains; portrait options placed after it add to it.
        replaceBeauty(s);
        s.beauty.blemish = *v;
    }
    if (const auto v = o.number("--redness")) s.beauty.redness = *v;
    if (const auto v = o.number("--only-skin")) {
        replaceBeauty(s);
        s.beauty.skinSmooth = *v;
    }
    const auto printHeal = [&](const char* label, const HealSpot& spot) {
        char line[160];
        std::snprintf(line, sizeof line, "%s (%.3f, %.3f) ← (%.3f, %.3f)", label, spot.x, spot.y, spot.sourceX,
                      spot.sourceY);
        context.print(line);
    };
    for (const auto& text : o.values("--heal"))
        if (auto spot = healSpot(text, context.findHealSource)) {
            s.manual.heal.push_back(*spot);
            printHeal("heal", *spot);
        }
    for (const auto& text : o.values("--heal-path"))
        if (auto spot = healPath(text, context.findHealSource)) {
            s.manual.heal.push_back(*spot);
            printHeal("heal path", *spot);
        }
    for (const auto& text : o.values("--liquify"))
        if (auto stroke = liquifyStroke(text)) s.manual.liquify.push_back(std::move(*stroke));
    if (const auto v = o.number("--stray")) s.beauty.extra.strayHair = *v;
    if (const auto text = o.value("--hair"))
        if (const auto n = numberList(*text); n.size() >= 3) {
            s.beauty.extra.hairColor = std::vector<double>{n[0], n[1], n[2]};
            // The fourth number is optional; with three, the amount set earlier or by default
            // stays.
            if (n.size() >= 4) s.beauty.extra.hairColorAmount = n[3];
        }
    if (const auto v = o.number("--only-wrinkles")) {
        replaceBeauty(s);
        s.beauty.eyeBags = s.beauty.crowsFeet = s.beauty.foreheadLines = s.beauty.smileLines = *v;
    }
    if (const auto text = o.value("--only-ai")) {
        const auto n = numberList(*text);
        replaceBeauty(s);
        // "0.7,0.3" sets both amounts and "0.7" leaves aiBlemish at 0; a value without any number
        // gives aiSmooth 0.5.
        s.beauty.extra.aiSmooth = n.empty() ? 0.5 : n[0];
        s.beauty.extra.aiBlemish = n.size() < 2 ? 0 : n[1];
    }
    // Placed after the --only options so that it survives their reset.
    if (const auto v = o.number("--texture")) s.beauty.skinTexture = *v;
    if (o.has("--no-auto")) s.basic.autoTone = false;
    return {};
}

// Clears fields after all other options have had their say: with --test-beauty and --zero
// blush,shine the test set stays except for those two. Names must match the table exactly; unknown
// ones are ignored.
void applyZero(const ProcessOptions& o, EditSettings& s) {
    const auto text = o.value("--zero");
    if (!text) return;
    for (const auto& name : partList(*text, ','))
        for (const auto& [field, member] : zeroVocabulary())
            if (field == name) s.beauty.*member = 0;
}

}  // namespace velmora
