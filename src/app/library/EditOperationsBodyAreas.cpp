// Heal spots, slim and zoom areas and the height band of the current photo: placed from clicks,
// strokes and the photo's analysis, selected and deleted. Analysis heights are bottom-based and
// turned top-based here (1 − y).
#include "library/EditModule.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Library.h"
#include "library/SelectionState.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

// Widths here are fractions of the photo's width; this one stands in for the widest face when none
// was found.
constexpr double kFaceWidthWithoutFaces = 0.12;
// Equals 0.9 × kFaceWidthWithoutFaces, the same factor addZoomArea applies to a measured face.
constexpr double kZoomRadiusWithoutFaces = 0.108;
constexpr double kFurthestCopyX = 0.95;

// The photo as shown unedited, as the source search reads it; none while the photo is not loaded.
std::optional<RgbImage> workingPicture(const PhotoItem& photo) {
    if (!photo.proxy || !photo.before || photo.before->format != PixelFormat::RGBA8) return std::nullopt;
    const Bitmap& shown = *photo.before;
    // The first three of each pixel's four bytes are copied and alpha is dropped: pixel 10 of a
    // row is read at byte 40 and written at byte 30.
    RgbImage picture(shown.width, shown.height);
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            std::copy_n(shown.row(y) + std::size_t(x) * 4, 3, picture.row(y) + std::size_t(x) * 3);
    return picture;
}

// Returns 0 without an analysis or without faces, which callers take as the sign to use their
// fallback size.
double widestFace(const PhotoAnalysis* analysis) {
    double widest = 0;
    if (analysis)
        for (const auto& face : analysis->faces) widest = std::max(widest, face.bounds.width);
    return widest;
}

template <class Area>
void removeSelected(std::vector<Area>& list, const Uuid& id) {
    std::erase_if(list, [&](const Area& area) { return area.id == id; });
}

}  // namespace

// The value is read when a spot is added; spots already placed keep the feather they were given.
void EditOperations::setHealFeather(double feather) {
    m_healFeather = feather;
    Q_EMIT healFeatherChanged();
}

void EditOperations::setHealSelectedID(std::optional<Uuid> id) {
    m_healSelectedID = id;
    Q_EMIT retouchSelectionChanged();
}

void EditOperations::setSlimSelectedID(std::optional<Uuid> id) {
    m_slimSelectedID = id;
    Q_EMIT retouchSelectionChanged();
}

void EditOperations::setZoomSelectedID(std::optional<Uuid> id) {
    m_zoomSelectedID = id;
    Q_EMIT retouchSelectionChanged();
}

// Runs `change` on a copy of the current photo's settings and hands the whole copy back through
// setSettings, so a change has to go through here or setSettings to take effect. Without a current
// photo `change` is not called and the result is false.
bool EditOperations::changeRetouch(const std::function<void(ManualRetouch&)>& change) {
    const PhotoRef photo = m_library.selectionState()->current();
    if (!photo) return false;
    EditSettings settings = photo->settings();
    change(settings.manual);
    m_library.setSettings(settings, photo, true);
    return true;
}

void EditOperations::addHealSpot(double x, double y) {
    const PhotoRef photo = m_library.selectionState()->current();
    if (!photo) return;
    const double r = m_library.editTools()->healSize();
    HealSpot spot{.x = x, .y = y, .radius = r, .feather = m_healFeather, .mode = HealSpot::Mode::AI};
    if (const auto picture = workingPicture(*photo)) {
        const auto source = HealSpot::autoSource(*picture, x, y, r);
        spot.sourceX = source.x, spot.sourceY = source.y;
    } else {
        // Without a picture to search, the source lies 2.2 radii to the right at the same height,
        // held at the right edge: x = 0.5 with r = 0.05 gives 0.61.
        spot.sourceX = std::min(x + 2.2 * r, 1.0), spot.sourceY = y;
    }
    changeRetouch([&](ManualRetouch& manual) { manual.heal.push_back(spot); });
    // The spot in the list is a copy with the same id. It is selected after being added, so
    // whoever hears the signal can already find it.
    setHealSelectedID(spot.id);
}

void EditOperations::addHealPath(const std::vector<LiquifyStroke::Point>& stroke) {
    const PhotoRef photo = m_library.selectionState()->current();
    // A stroke needs two points; this check also keeps the averages below from dividing by zero.
    if (!photo || stroke.size() < 2) return;
    double cx = 0, cy = 0;
    for (const auto& p : stroke) cx += p.x, cy += p.y;
    cx /= double(stroke.size()), cy /= double(stroke.size());
    const double r = m_library.editTools()->healSize();
    HealSpot spot{.x = cx, .y = cy, .radius = r, .feather = m_healFeather, .mode = HealSpot::Mode::AI};
    // The path is stored as offsets from the mean point. Points (0.2, 0.4) and (0.4, 0.4) give the
    // centre (0.3, 0.4) and offsets of -0.1 and 0.1 in x.
    for (const auto& p : stroke) spot.path.push_back({p.x - cx, p.y - cy});
    if (const auto picture = workingPicture(*photo)) {
        const auto source = HealSpot::autoSource(*picture, stroke, r, cx, cy);
        spot.sourceX = source.x, spot.sourceY = source.y;
    } else {
        spot.sourceX = std::min(cx + 3 * r, 1.0), spot.sourceY = cy;
    }
    changeRetouch([&](ManualRetouch& manual) { manual.heal.push_back(spot); });
    setHealSelectedID(spot.id);
}

// Searches again for the selected spot's source and leaves the old one in place when the photo is
// not loaded or the selected id is not among its spots. It writes through setSettings itself so
// that those cases store nothing.
void EditOperations::refreshHealSource() {
    const PhotoRef photo = m_library.selectionState()->current();
    if (!photo || !m_healSelectedID) return;
    const auto picture = workingPicture(*photo);
    if (!picture) return;
    EditSettings settings = photo->settings();
    auto& heal = settings.manual.heal;
    const auto spot =
        std::find_if(heal.begin(), heal.end(), [&](const HealSpot& s) { return s.id == *m_healSelectedID; });
    if (spot == heal.end()) return;
    // An empty path means a round spot from a click; otherwise the search takes the stroke's
    // points, as it did when the stroke was added.
    const auto source = spot->path.empty()
                            ? HealSpot::autoSource(*picture, spot->x, spot->y, spot->radius)
                            : HealSpot::autoSource(*picture, spot->points(), spot->radius, spot->x, spot->y);
    spot->sourceX = source.x, spot->sourceY = source.y;
    m_library.setSettings(settings, photo, true);
}

void EditOperations::deleteSelectedHealSpot() {
    if (!m_healSelectedID) return;
    const Uuid id = *m_healSelectedID;
    changeRetouch([&](ManualRetouch& manual) { removeSelected(manual.heal, id); });
    setHealSelectedID(std::nullopt);
}

void EditOperations::deleteSelectedSlim() {
    if (!m_slimSelectedID) return;
    const Uuid id = *m_slimSelectedID;
    changeRetouch([&](ManualRetouch& manual) { removeSelected(manual.slim, id); });
    // The photo's settings are read after the removal, so the deleted area cannot be chosen again.
    // Selection passes to the last remaining area: deleting B from A, B, C selects C. Heal spots
    // differ and end with nothing selected.
    const PhotoRef photo = m_library.selectionState()->current();
    setSlimSelectedID(photo && !photo->settings().manual.slim.empty()
                          ? std::optional(photo->settings().manual.slim.back().id)
                          : std::nullopt);
}

void EditOperations::deleteSelectedZoom() {
    if (!m_zoomSelectedID) return;
    const Uuid id = *m_zoomSelectedID;
    changeRetouch([&](ManualRetouch& manual) { removeSelected(manual.zoom, id); });
    const PhotoRef photo = m_library.selectionState()->current();
    setZoomSelectedID(photo && !photo->settings().manual.zoom.empty()
                          ? std::optional(photo->settings().manual.zoom.back().id)
                          : std::nullopt);
}

// Without a point, the frame follows the torso if both shoulders and both hips are known. With a
// point, or when a joint is missing, it is an upright frame sized by the widest face.
SlimArea EditOperations::defaultBodyFrame(std::optional<PointD> point) const {
    const PhotoRef photo = m_library.selectionState()->current();
    double aspect = 1;
    // The height check keeps an empty proxy from causing a division by zero; the aspect then stays
    // 1.
    if (photo && photo->proxy && photo->proxy->extent().height >= 1)
        aspect = photo->proxy->extent().width / photo->proxy->extent().height;
    const PhotoAnalysis* analysis = photo ? photo->analysis.get() : nullptr;
    SlimArea area;
    area.amount = 0;
    if (!point && analysis) {
        const auto& j = analysis->joints;
        const auto ls = j.find(joint::kLeftShoulder), rs = j.find(joint::kRightShoulder);
        const auto lh = j.find(joint::kLeftHip), rh = j.find(joint::kRightHip);
        if (ls != j.end() && rs != j.end() && lh != j.end() && rh != j.end()) {
            const PointD shoulders{(ls->second.x + rs->second.x) / 2, 1 - (ls->second.y + rs->second.y) / 2};
            const PointD hips{(lh->second.x + rh->second.x) / 2, 1 - (lh->second.y + rh->second.y) / 2};
            // Heights are fractions of the photo's height and are divided by the aspect to count
            // in photo widths like x. At aspect 1.5 a height difference of 0.3 becomes 0.2.
            // Without this, lengths and angle would be skewed on photos that are not square.
            const double width = std::hypot(ls->second.x - rs->second.x, (ls->second.y - rs->second.y) / aspect);
            const double dx = shoulders.x - hips.x, dy = (shoulders.y - hips.y) / aspect;
            const double torso = std::hypot(dx, dy);
            // The centre lies 30% of the way from hips to shoulders: with hips at height 0.6 and
            // shoulders at 0.3 it is at 0.51.
            area.x = hips.x + 0.3 * (shoulders.x - hips.x);
            area.y = hips.y + 0.3 * (shoulders.y - hips.y);
            area.halfLength = std::min(std::max(0.42 * torso, 0.05), 0.4);
            area.halfWidth = std::min(std::max(0.62 * width, 0.04), 0.35);
            // Zero for an upright torso, because shoulders above the hips make dy negative.
            // Shoulders to the right of the hips give a positive angle, in radians.
            area.angle = std::atan2(dx, -dy);
            return area;
        }
    }
    const double widest = widestFace(analysis);
    const double face = widest > 0 ? widest : kFaceWidthWithoutFaces;
    const PointD centre = point.value_or(PointD{0.5, 0.6});
    area.x = centre.x, area.y = centre.y;
    // With no face found, 0.12 gives a half length of 0.168 and a half width of 0.132; the bounds
    // keep very small or large faces from giving extreme frames.
    area.halfLength = std::min(std::max(1.4 * face, 0.06), 0.4);
    area.halfWidth = std::min(std::max(1.1 * face, 0.04), 0.3);
    area.angle = 0;
    return area;
}

ZoomArea EditOperations::defaultZoomCircle() const {
    const PhotoRef photo = m_library.selectionState()->current();
    ZoomArea circle{.x = 0.5, .y = 0.45, .radius = 0.15, .amount = 0};
    if (!photo || !photo->analysis || photo->analysis->faces.empty()) return circle;
    const auto& faces = photo->analysis->faces;
    // The first of equally wide faces.
    const auto widest = std::max_element(faces.begin(), faces.end(),
                                         [](const auto& a, const auto& b) { return a.bounds.width < b.bounds.width; });
    circle.x = widest->bounds.midX();
    // The face's middle is taken bottom-based and then turned: y = 0.6 with height 0.2 has its
    // middle at 0.7 and gives 0.3.
    circle.y = 1 - (widest->bounds.y + widest->bounds.height / 2);
    circle.radius = std::min(std::max(0.8 * widest->bounds.width, 0.05), 0.3);
    return circle;
}

void EditOperations::addZoomArea(double x, double y) {
    const PhotoRef photo = m_library.selectionState()->current();
    if (!photo) return;
    const double widest = widestFace(photo->analysis.get());
    // A clicked circle takes 0.9 of the widest face, where defaultZoomCircle takes 0.8. A face 0.2
    // wide gives a radius of 0.18.
    const double reach = widest > 0 ? 0.9 * widest : kZoomRadiusWithoutFaces;
    const ZoomArea circle{.x = x, .y = y, .radius = std::min(std::max(reach, 0.05), 0.3), .amount = 0};
    changeRetouch([&](ManualRetouch& manual) { manual.zoom.push_back(circle); });
    setZoomSelectedID(circle.id);
}

void EditOperations::addSlimArea(double x, double y) {
    if (!m_library.selectionState()->current()) return;
    const SlimArea area = defaultBodyFrame(PointD{x, y});
    changeRetouch([&](ManualRetouch& manual) { manual.slim.push_back(area); });
    setSlimSelectedID(area.id);
}

// Adds a copy of the selected area, moved to the right so that it does not lie on top of the
// original, or the default area when nothing on this photo is selected. Other retouch tools add
// nothing.
void EditOperations::addBodyArea() {
    const PhotoRef photo = m_library.selectionState()->current();
    if (!photo) return;
    const ManualRetouch& manual = photo->settings().manual;
    if (m_library.editTools()->retouchTool() == EditToolState::RetouchTool::Zoom) {
        const auto selected = std::find_if(manual.zoom.begin(), manual.zoom.end(),
                                           [&](const ZoomArea& z) { return z.id == m_zoomSelectedID; });
        ZoomArea area = selected != manual.zoom.end() ? *selected : defaultZoomCircle();
        // x = 0.5 with radius 0.2 moves to 0.8, while x = 0.9 stops at 0.95.
        if (selected != manual.zoom.end()) area.x = std::min(area.x + 1.5 * area.radius, kFurthestCopyX);
        // The copy still carries the original's id. Without a new one, selecting would be
        // ambiguous and deleting would remove both, since removeSelected erases every area with
        // that id.
        area.id = Uuid::random();
        area.amount = 0;
        changeRetouch([&](ManualRetouch& m) { m.zoom.push_back(area); });
        setZoomSelectedID(area.id);
    } else if (m_library.editTools()->retouchTool() == EditToolState::RetouchTool::Slim) {
        const auto selected = std::find_if(manual.slim.begin(), manual.slim.end(),
                                           [&](const SlimArea& a) { return a.id == m_slimSelectedID; });
        SlimArea area = selected != manual.slim.end() ? *selected : defaultBodyFrame();
        if (selected != manual.slim.end()) area.x = std::min(area.x + 1.2 * area.halfWidth, kFurthestCopyX);
        area.id = Uuid::random();
        area.amount = 0;
        changeRetouch([&](ManualRetouch& m) { m.slim.push_back(area); });
        setSlimSelectedID(area.id);
    }
}

// Makes sure the body tool has an area to handle: a selection that exists on this photo stays,
// else the last area is selected, else a default one is added. Repeating the call adds no second
// area, because the first is then found.
void EditOperations::placeBodyHandles() {
    const PhotoRef photo = m_library.selectionState()->current();
    if (m_library.editTools()->editTab() != EditModule::Body || !photo) return;
    const ManualRetouch& manual = photo->settings().manual;
    if (m_library.editTools()->retouchTool() == EditToolState::RetouchTool::Zoom) {
        // The selected id may belong to another photo, so it counts only if it is in this photo's
        // list.
        if (std::any_of(manual.zoom.begin(), manual.zoom.end(),
                        [&](const ZoomArea& z) { return z.id == m_zoomSelectedID; }))
            return;
        if (!manual.zoom.empty()) return setZoomSelectedID(manual.zoom.back().id);
        const ZoomArea circle = defaultZoomCircle();
        changeRetouch([&](ManualRetouch& m) { m.zoom.push_back(circle); });
        setZoomSelectedID(circle.id);
    } else if (m_library.editTools()->retouchTool() == EditToolState::RetouchTool::Slim) {
        if (std::any_of(manual.slim.begin(), manual.slim.end(),
                        [&](const SlimArea& a) { return a.id == m_slimSelectedID; }))
            return;
        if (!manual.slim.empty()) return setSlimSelectedID(manual.slim.back().id);
        const SlimArea area = defaultBodyFrame();
        changeRetouch([&](ManualRetouch& m) { m.slim.push_back(area); });
        setSlimSelectedID(area.id);
    }
}

// Only computes a band and stores nothing. The photo's own band comes first, then one from the
// legs, then one from the faces. A stored band equal to the standard counts as not set.
HeightStretch EditOperations::heightBand() const {
    const HeightStretch standard;
    const PhotoRef photo = m_library.selectionState()->current();
    if (!photo) return standard;
    if (photo->settings().manual.height != standard) return photo->settings().manual.height;
    const PhotoAnalysis* analysis = photo->analysis.get();
    if (!analysis) return standard;
    HeightStretch band;
    if (const auto legs = analysis->legSpan()) {
        band.top = std::min(1 - legs->hip, 0.9);
        // The lower edge is the ankle, but at least 0.1 below the hip. Hip 0.45 and ankle 0.08
        // give a band from 0.55 to 0.92. The caps of 0.9 and 0.98 keep the lower edge below the
        // upper one.
        band.bottom = std::min(std::max(1 - legs->hip + 0.1, 1 - legs->ankle), 0.98);
        return band;
    }
    if (analysis->faces.empty()) return standard;
    double lowest = 0;  // the lowest face edge, top-based
    for (const auto& face : analysis->faces) lowest = std::max(lowest, 1 - face.bounds.y);
    // Starts just under the lowest face: a face edge at 0.3 gives 0.32 to 0.77. At the cap of 0.8
    // the lower edge is 0.97, so the band keeps its order.
    band.top = std::min(lowest + 0.02, 0.8);
    band.bottom = std::min(0.45 + band.top, 0.97);
    return band;
}

}  // namespace velmora
