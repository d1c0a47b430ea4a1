/*
 * Renders one portrait many times, each time with a different beauty choice, and saves a small
 * crop of each result as a JPEG. runMakeArt loads the photo, reduces it to a proxy, analyses it
 * and takes the widest face, from which artCrops derives three crops. artItems pairs each file
 * name with a crop and a function that changes the settings. Each item starts from the same
 * portraitBase, so the pictures differ only by their own choice.
 */
#include "MakeArtMode.h"

#include "HeadlessExit.h"
#include "analysis/PhotoAnalyzer.h"
#include "beauty/BeautyTables.h"
#include "io/Jpeg.h"
#include "render/EditRenderer.h"
#include "render/RendererContext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr double kArtProxySide = 2048;
constexpr double kThumbWidth = 240;
constexpr int kArtJpegQuality = 86;
constexpr double kCropAspect = 0.82;  // width : height of every crop
constexpr int kArtCatchlights[] = {1, 2, 3, 4, 5, 6, 11, 12, 13};

// Gloss that goes with a finish id; an id not listed leaves the gloss at 0, so a new finish needs
// its own case here.
double finishGloss(std::int64_t finish) {
    switch (finish) {
    case 1: return -0.39;
    case 2: return 0.18;
    case 3: return 0.33;
    default: return 0;
    }
}

std::vector<double> rgbList(const ui::Rgb& rgb) { return {rgb[0], rgb[1], rgb[2]}; }

// The side is the crop's width. A side of 410 around (300, 600) spans x 95 to 505 and, being about
// 500 tall, y 350 to 850. Cutting at the picture's edge can change the proportions, and a crop
// wholly outside the picture ends up empty, which writeThumbnail refuses.
Rect cropAround(double side, double centreX, double centreY, double width, double height) {
    const double tall = side / kCropAspect;
    return Rect{centreX - side / 2, centreY - tall / 2, side, tall}.intersected({0, 0, width, height}).integral();
}

// Finds the eye with the smaller x in three steps: from the eye outlines, else from the single eye
// points, else from a guess inside the face box. An outline wins over a single point even when the
// point of the other eye lies further left.
PointD eyeCentre(const PhotoAnalysis::Face& face, double width, double height) {
    const std::vector<PointD>* chosen = nullptr;
    double chosenMinX = 0;
    for (const auto* points : {&face.leftEyePts, &face.rightEyePts}) {
        // Two points or fewer do not enclose an area, so such an outline does not count.
        if (points->size() <= 2) continue;
        const double minX =
            std::min_element(points->begin(), points->end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
        if (!chosen || minX < chosenMinX) chosen = points, chosenMinX = minX;
    }
    if (chosen) {
        const auto [lowX, highX] =
            std::minmax_element(chosen->begin(), chosen->end(), [](auto& a, auto& b) { return a.x < b.x; });
        const auto [lowY, highY] =
            std::minmax_element(chosen->begin(), chosen->end(), [](auto& a, auto& b) { return a.y < b.y; });
        // The middle of the outline's extent, not the mean of its points, so points crowded at one
        // corner do not pull the centre. Outline points are fractions of the picture and become
        // pixels here.
        return {(lowX->x + highX->x) / 2 * width, (lowY->y + highY->y) / 2 * height};
    }
    const std::optional<PointD>* single = nullptr;
    for (const auto* eye : {&face.leftEye, &face.rightEye})
        if (*eye && (!single || (*eye)->x < (**single).x)) single = eye;
    if (single) return {(**single).x * width, (**single).y * height};
    const RectD& b = face.bounds;
    // With y going up, 0.62 lies above the middle of the face. A box at (0.4, 0.5) sized 0.2 by
    // 0.3 in a 1000 by 1000 picture gives (460, 686).
    return {(b.x + 0.3 * b.width) * width, (b.y + 0.62 * b.height) * height};
}

struct ArtItem {
    std::string fileName;
    Rect crop;
    std::function<void(EditSettings&)> change;
};

// The change functions run after this function has returned, so they capture their ids, colours
// and looks by value; a reference to a loop variable would dangle.
std::vector<ArtItem> artItems(const ArtCrops& crops) {
    std::vector<ArtItem> items;
    for (const ui::SkinFinish& finish : ui::SkinFinish::all()) {
        if (finish.id == 0) continue;
        items.push_back({"finish-" + std::to_string(finish.id) + ".jpg", crops.face, [id = finish.id](EditSettings& s) {
                             s.beauty.extra.skinFinish = id;
                             s.beauty.extra.gloss = finishGloss(id);
                         }});
    }
    for (const ui::LensColor& lens : ui::LensColor::all())
        items.push_back({"lens-" + ui::artKeyForm(lens.name).toStdString() + ".jpg", crops.eye,
                         [rgb = rgbList(lens.rgb)](EditSettings& s) {
                             s.beauty.extra.lensColor = rgb;
                             s.beauty.extra.lensAmount = 0.5;
                         }});
    // Runs over a hand-picked list because the style numbers have a gap between 6 and 11.
    for (const int style : kArtCatchlights)
        items.push_back({"catch-" + std::to_string(style) + ".jpg", crops.eye, [style](EditSettings& s) {
                             s.beauty.extra.catchlight = style;
                             s.beauty.extra.catchlightAmount = 0.9;
                         }});
    for (const ui::MakeupLook& look : ui::MakeupLook::all()) {
        // Compared by address, which relies on all() handing out the same storage at each call and
        // on the look without makeup staying first.
        if (&look == &ui::MakeupLook::all().front()) continue;  // the look without makeup
        items.push_back({"look-" + std::to_string(look.id) + ".jpg", crops.face, [look](EditSettings& s) {
                             s.beauty.extra.makeupLook = look.id;
                             s.beauty.lipColor = look.lip;
                             s.beauty.lipTint = rgbList(look.lipTint);
                             s.beauty.blush = look.blush;
                             s.beauty.blushTint = rgbList(look.blushTint);
                             s.beauty.extra.eyeShadow = look.shadow;
                             s.beauty.extra.eyeShadowTint = rgbList(look.shadowTint);
                             s.beauty.contour = look.contour;
                             s.beauty.extra.contourStyle = look.contourStyle;
                             s.beauty.browDarken = look.brow;
                         }});
    }
    for (int style = 1; style <= 6; ++style)
        items.push_back({"contour-" + std::to_string(style) + ".jpg", crops.face, [style](EditSettings& s) {
                             s.beauty.contour = 1.0;
                             s.beauty.extra.contourStyle = style;
                         }});
    for (const ui::HairColor& hair : ui::HairColor::all())
        items.push_back({"hair-" + ui::artKeyForm(hair.name).toStdString() + ".jpg", crops.hair,
                         [rgb = rgbList(hair.rgb)](EditSettings& s) {
                             s.beauty.extra.hairColor = rgb;
                             s.beauty.extra.hairColorAmount = 0.75;
                         }});
    return items;
}

// A light retouch under every tile. Changing a value here changes all the pictures, so the whole
// set has to be made again to stay alike.
EditSettings portraitBase() {
    EditSettings settings = EditSettings::neutral();
    settings.beauty.blemish = 0.5;
    settings.beauty.skinSmooth = 0.45;
    settings.beauty.evenTone = 0.3;
    settings.beauty.eyeBrighten = 0.2;
    return settings;
}

bool writeThumbnail(const EditRenderer& renderer, const Image& rendered, const Rect& crop, const fs::path& file) {
    // An empty crop has to leave before the division by its width.
    if (crop.isEmpty()) return false;
    // A crop 600 wide and 731 tall gets a scale of 0.4 and becomes 240 by 292, the 292.4 rows
    // being rounded down so that the last row is fully covered.
    const double scale = kThumbWidth / crop.width;
    const Image scaled = rendered.cropped(crop)
                             .translated(-crop.x, -crop.y)
                             .applyingFilter("CILanczosScaleTransform", {{"inputScale", scale}});
    const Rect target{0, 0, kThumbWidth, std::floor(crop.height * scale)};
    const auto bitmap = renderer.context().createBitmap(scaled, target, PixelFormat::RGBA8, ColorSpace::sRGB);
    if (!bitmap || bitmap->width <= 0 || bitmap->height <= 0) return false;
    RgbImage picture(bitmap->width, bitmap->height);
    for (int y = 0; y < bitmap->height; ++y) {
        const std::uint8_t* from = bitmap->row(y);
        std::uint8_t* to = picture.row(y);
        // Copies the three colour bytes of each four-byte pixel; JPEG has no alpha.
        for (int x = 0; x < bitmap->width; ++x) std::copy_n(from + 4 * x, 3, to + 3 * x);
    }
    return jpeg::writeFile(picture, file, kArtJpegQuality).has_value();
}

std::string folderText(const fs::path& folder) {
    // Normalising keeps a trailing slash, so "out/" would print with it; the loop strips it but
    // leaves the root "/" as it is.
    std::string text = fs::absolute(folder).lexically_normal().string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

// Marked as not returning, so the code after each check in runMakeArt can rely on a photo, a proxy
// and a face being there.
[[noreturn]] void failArt(const char* line) {
    std::printf("%s\n", line);
    exitProcess(1);
}

}  // namespace

// The result points into the caller's list and is valid only as long as that list is.
const PhotoAnalysis::Face* subjectFace(const std::vector<PhotoAnalysis::Face>& faces) {
    const PhotoAnalysis::Face* widest = nullptr;
    for (const auto& face : faces)
        if (!widest || face.bounds.width > widest->bounds.width) widest = &face;
    return widest;
}

// The face box comes as fractions of the picture. A face of 400 by 500 pixels gives a face crop
// 625 wide and a hair crop 1050 wide. The first is shifted down a little and the second up, to
// take in the hair.
ArtCrops artCrops(const PhotoAnalysis::Face& face, double width, double height) {
    const double fx = face.bounds.x * width, fy = face.bounds.y * height;
    const double fw = face.bounds.width * width, fh = face.bounds.height * height;
    const double midX = fx + fw / 2, midY = fy + fh / 2;
    const PointD eye = eyeCentre(face, width, height);
    return {cropAround(std::max(fw, fh) * 1.25, midX, midY - 0.05 * fh, width, height),
            cropAround(std::max(face.eyeWidth * width * 1.9, fw * 0.26), eye.x, eye.y, width, height),
            cropAround(std::max(fw, fh) * 2.1, midX, midY + 0.1 * fh, width, height)};
}

int runMakeArt(const std::vector<std::string>& arguments) {
    const EditRenderer renderer;
    const fs::path source = arguments.at(0);
    const fs::path folder = arguments.at(1);
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const auto decoded = EditRenderer::load(source);
    if (!decoded) failArt("FAIL ảnh");
    const auto proxy = renderer.proxy(*decoded, kArtProxySide);
    if (!proxy) failArt("FAIL ảnh");
    const Rect extent = proxy->extent();
    const auto analysis = PhotoAnalyzer::analyze(*proxy, EditRenderer::isRAW(source));
    const PhotoAnalysis::Face* face = subjectFace(analysis->faces);
    if (!face) failArt("FAIL không thấy mặt");
    const ArtCrops crops = artCrops(*face, extent.width, extent.height);

    // Every item shares the portrait's base retouch: under one key the stage cache keeps it and
    // each render redoes only what its own choice changes.
    const std::string cacheKey = "art " + source.string();
    int written = 0;
    for (const ArtItem& item : artItems(crops)) {
        // Fresh settings for each item; reusing one object would carry the previous look into the
        // next picture.
        EditSettings settings = portraitBase();
        item.change(settings);
        const Image rendered = renderer.render(*proxy, *analysis, settings, std::nullopt, cacheKey);
        // Counts only the files that were written, so the number printed can be smaller than the
        // number of items.
        if (writeThumbnail(renderer, rendered, item.crop, folder / item.fileName)) ++written;
    }
    std::printf("OK %d ảnh → %s\n", written, folderText(folder).c_str());
    return 0;
}

}  // namespace velmora
