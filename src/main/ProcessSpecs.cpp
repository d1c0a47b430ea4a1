/*
 * Parses the compact option texts into edit objects. Texts are split into non-empty parts, the
 * parts are read as numbers or enum names, and the objects are filled from them by position.
 * Because parts that are not numbers are dropped from number lists, checks on a list's size count
 * numbers rather than parts. Face specifications become positions in the photo, and heal
 * specifications call the given finder for their source.
 */
#include "ProcessSpecs.h"

#include "ModeArguments.h"
#include "util/Json.h"

namespace velmora {

namespace {

// The names accepted are those the enum's JSON codec reads, so the options and the stored settings
// share one vocabulary.
template <class E>
std::optional<E> enumValue(const std::string& text) {
    E value{};
    if (!json::Codec<E>::read(json::Json(text), value)) return std::nullopt;
    return value;
}

// Later numbers move up when a part is dropped: "0.2", "x", "0.8" gives {0.2, 0.8}.
std::vector<double> numbersOf(const std::vector<std::string>& parts) {
    std::vector<double> numbers;
    for (const auto& part : parts)
        if (const auto n = parseNumber(part)) numbers.push_back(*n);
    return numbers;
}

// n + 1 points evenly spaced from a to b.
std::vector<LiquifyStroke::Point> line(LiquifyStroke::Point a, LiquifyStroke::Point b, int n) {
    // n must be above 0, as it divides. From (0, 0) to (1, 0.5) with n = 10, k = 4 gives (0.4,
    // 0.2).
    std::vector<LiquifyStroke::Point> points;
    for (int k = 0; k <= n; ++k) points.push_back({a.x + k * (b.x - a.x) / n, a.y + k * (b.y - a.y) / n});
    return points;
}

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void addTerm(LocalAdjustment& adjustment, const std::string& token, MaskComponent::Op op) {
    const auto parts = partList(token, '@');
    // An empty term, as before a leading operator or between two operators, adds nothing; so does
    // an unknown kind.
    if (parts.empty()) return;
    const auto kind = enumValue<MaskComponent::Kind>(parts[0]);
    if (!kind) return;
    MaskComponent component(*kind, op);
    const std::vector<double> n = parts.size() > 1 ? numbersOf(partList(parts[1], ':')) : std::vector<double>{};
    using Kind = MaskComponent::Kind;
    // A known kind with too few numbers is still added, with the component's own defaults; surplus
    // numbers are ignored.
    if (*kind == Kind::Luminance && n.size() >= 2) {
        component.lumLow = n[0];
        component.lumHigh = n[1];
    } else if (*kind == Kind::Color && n.size() >= 2) {
        component.samples = {{n[0], n[1]}};
    } else if (*kind == Kind::Brush && n.size() >= 5) {
        MaskStroke stroke;
        stroke.radius = n[4];
        stroke.feather = 0.5;
        stroke.flow = 1;
        // The word is read from the raw text because the number list has dropped it. parts[1]
        // exists here, since n would otherwise be empty.
        stroke.autoMask = endsWith(parts[1], ":auto");
        stroke.points = line({n[0], n[1]}, {n[2], n[3]}, 20);
        component.strokes.push_back(std::move(stroke));
    }
    adjustment.components.push_back(std::move(component));
}

}  // namespace

std::vector<std::string> partList(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        // No further separator means the end of the text. "a,,b" yields "a" (0 to 1), skips the
        // empty range at 2, yields "b" (3 to 4), and start = 5 ends the loop.
        const auto end = std::min(text.find(separator, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<double> numberList(const std::string& text) { return numbersOf(partList(text, ',')); }

LocalAdjustment maskAdjustment(const std::string& expression, double exposure, bool invert) {
    LocalAdjustment adjustment(MaskComponent::Kind::Subject);
    // Whatever the constructor made from its kind is removed, so only the expression's terms
    // remain.
    adjustment.components.clear();
    adjustment.exposure = exposure;
    adjustment.invert = invert;
    auto op = MaskComponent::Op::Add;
    std::string token;
    for (const char c : expression) {
        // These characters split wherever they stand, so a term's numbers cannot carry a minus
        // sign.
        if (c == '+' || c == '-' || c == '&') {
            addTerm(adjustment, token, op);
            token.clear();
            // An operator belongs to the term after it, so the finished term is added first with
            // the previous one. "subject-faceSkin" adds subject, then subtracts faceSkin.
            op = c == '+'   ? MaskComponent::Op::Add
                 : c == '-' ? MaskComponent::Op::Subtract
                            : MaskComponent::Op::Intersect;
        } else {
            token += c;
        }
    }
    // The last term has no operator behind it to trigger its adding.
    addTerm(adjustment, token, op);
    return adjustment;
}

std::optional<PersonProfile> personProfile(const std::string& value, const PhotoAnalysis& analysis) {
    const auto parts = partList(value, ':');
    if (parts.size() < 2) return std::nullopt;
    // An unreadable index counts as face 0 and an unreadable strength as 0; only missing parts or
    // an index out of range give nothing.
    const long long index = parseInteger(parts[0]).value_or(0);
    const double strength = parseNumber(parts[1]).value_or(0);
    if (index < 0 || index >= (long long)analysis.faces.size()) return std::nullopt;
    // The profile records the face's centre, not its index.
    const PointD centre = analysis.faces[std::size_t(index)].centre();
    PersonProfile profile;
    profile.x = centre.x;
    profile.y = centre.y;
    profile.profile = GroupProfile{strength, 1, 1, 1, 1};
    return profile;
}

std::vector<FaceTag> faceTags(const std::string& value, const PhotoAnalysis& analysis) {
    std::vector<FaceTag> tags;
    for (const auto& pair : partList(value, ',')) {
        const auto pieces = partList(pair, '=');
        if (pieces.size() != 2) continue;
        const auto index = parseInteger(pieces[0]);
        const auto group = enumValue<PersonGroup>(pieces[1]);
        // A bad pair is skipped by itself and the others still count. A face named twice gets two
        // tags, in text order.
        if (!index || !group || *index < 0 || *index >= (long long)analysis.faces.size()) continue;
        const PointD centre = analysis.faces[std::size_t(*index)].centre();
        tags.push_back(FaceTag{centre.x, centre.y, *group});
    }
    return tags;
}

std::optional<HealSpot> healSpot(const std::string& value, const HealSourceFinder& findSource) {
    const auto n = numberList(value);
    if (n.size() != 3) return std::nullopt;
    HealSpot spot;
    spot.x = n[0];
    spot.y = n[1];
    spot.radius = n[2];
    spot.feather = 0.5;
    spot.mode = HealSpot::Mode::Heal;
    // The search comes after the position and radius are set, since it takes its area from the
    // spot.
    const auto source = findSource(spot.points(), spot.radius, {spot.x, spot.y});
    spot.sourceX = source.x;
    spot.sourceY = source.y;
    return spot;
}

std::optional<HealSpot> healPath(const std::string& value, const HealSourceFinder& findSource) {
    const auto n = numberList(value);
    if (n.size() < 5) return std::nullopt;
    HealSpot spot;
    // The number list drops a trailing word, so the mode is read from the raw text; any other
    // ending heals.
    spot.mode = endsWith(value, "clone") ? HealSpot::Mode::Clone
                : endsWith(value, "ai")  ? HealSpot::Mode::AI
                                         : HealSpot::Mode::Heal;
    spot.x = (n[0] + n[2]) / 2;
    spot.y = (n[1] + n[3]) / 2;
    spot.radius = n[4];
    spot.feather = 0.5;
    // From (0.2, 0.4) to (0.6, 0.4) the centre is (0.4, 0.4), and the x offsets run from -0.2 to
    // 0.2. The path must be complete before the source search reads the spot's points.
    for (auto p : line({n[0], n[1]}, {n[2], n[3]}, 10)) spot.path.push_back({p.x - spot.x, p.y - spot.y});
    const auto source = findSource(spot.points(), spot.radius, {spot.x, spot.y});
    spot.sourceX = source.x;
    spot.sourceY = source.y;
    return spot;
}

std::optional<LiquifyStroke> liquifyStroke(const std::string& value) {
    const auto parts = partList(value, ',');
    if (parts.size() != 7) return std::nullopt;
    const auto mode = enumValue<LiquifyStroke::Mode>(parts[0]);
    const auto n = numbersOf(parts);
    // The mode word is no number and drops out of the list, so n[0] is the radius and n[2] to n[5]
    // are the line's ends.
    if (!mode || n.size() < 6) return std::nullopt;  // fewer numbers: nothing is made
    LiquifyStroke stroke;
    stroke.mode = *mode;
    stroke.radius = n[0];
    stroke.pressure = n[1];
    stroke.density = 0.5;
    stroke.points = line({n[2], n[3]}, {n[4], n[5]}, 10);
    return stroke;
}

}  // namespace velmora
