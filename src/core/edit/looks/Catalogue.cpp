/*
 * Assembles the list of built-in looks by pairing grades and beauty settings with a number, a
 * title and a category. Colour and film looks carry a grade alone, style looks add retouch
 * strengths, and the scene looks are appended at the end. The list is built once, on the first
 * call to Preset::looks, and shared from then on. Its order is the order of the calls in makeLooks
 * and does not follow the numbers.
 */
#include "edit/looks/LookBuilding.h"

#include "util/Localized.h"

namespace velmora {

namespace {

using looks::bands;
using looks::builtInLook;
using looks::curve;

// Film looks built from a colour grade add grain; the grade itself stays grain-free.
BasicAdjustments withGrain(BasicAdjustments basic, double grain) {
    // basic is a copy, so the grade stays free of grain for other users: look 103 gets grain 15 on
    // kodakGrade, while style 207 takes the same grade without it.
    basic.extra.grain = grain;
    basic.extra.grainSize = 25;
    basic.extra.grainRoughness = 55;
    return basic;
}

BasicAdjustments provia() {
    BasicAdjustments b;
    b.contrast = 8;
    b.highlights = -10;
    b.vibrance = 8;
    b.saturation = 2;
    // A gentle S: 0.25 drops to 0.235 and 0.75 rises to 0.77, with both ends fixed.
    b.curveMaster = curve({{0, 0}, {0.25, 0.235}, {0.75, 0.77}, {1, 1}});
    return b;
}

// Starts from streetGrade and softens it, for example contrast from 18 to 14 and clarity from 12
// to 8. Fields not set here, such as temperature, highlights and the blue curve, still follow
// changes to streetGrade.
BasicAdjustments streetPortraitGrade() {
    BasicAdjustments b = Preset::streetGrade();
    b.contrast = 14;
    b.shadows = 16;
    b.texture = 4;
    b.clarity = 8;
    b.saturation = -12;
    b.hslLuminance = bands({{1, 3}});
    b.vignette = -12;
    return b;
}

// Retouch strengths for style 208. It keeps the proportions of the other beauty sets: lines at
// 0.45 * 0.8 = 0.36, and 0.125 of height to 0.15 of leg lengthening.
BeautySettings clearBeauty() {
    BeautySettings clear;
    clear.blemish = 0.8;
    clear.redness = 0.25;
    clear.darkCircles = 0.5;
    clear.eyeBags = 0.45;
    clear.crowsFeet = 0.45;
    clear.foreheadLines = 0.45 * 0.8;
    clear.smileLines = 0.45 * 0.8;
    clear.skinSmooth = 0.27;
    clear.skinTexture = 0.85;
    clear.evenTone = 0.25;
    clear.shine = 0.3;
    clear.eyeBrighten = 0.3;
    clear.teethWhiten = 0.3;
    clear.legLengthen = 0.15;
    clear.heightLengthen = 0.125;
    clear.extra.strayHair = 0.4;
    return clear;
}

std::vector<Preset> makeLooks() {
    using Kind = Preset::Kind;
    std::vector<Preset> looks;
    // Only saves reallocations and sets no limit. The calls below add 32 looks; the rest of the
    // room is for the scene looks.
    looks.reserve(132);
    // Localised titles and the film names, which are never translated.
    const auto color = [&](int number, std::string name, BasicAdjustments basic) {
        looks.push_back(builtInLook(number, std::move(name), std::move(basic), Kind::Color, Preset::colorCategory()));
    };
    const auto film = [&](int number, const char* name, BasicAdjustments basic) {
        looks.push_back(builtInLook(number, name, std::move(basic), Kind::Color, Preset::filmCategory()));
    };
    // The only one of the three helpers that passes beauty settings, hence Kind::Full.
    const auto style = [&](int number, std::string name, BasicAdjustments basic, const BeautySettings& beauty) {
        looks.push_back(
            builtInLook(number, std::move(name), std::move(basic), Kind::Full, Preset::styleCategory(), beauty));
    };

    // QT_TRANSLATE_NOOP marks the literal for Qt's translation tools and returns it unchanged, so
    // the title must stay a literal inside the macro; localized does the lookup at run time.
    color(101, localized(QT_TRANSLATE_NOOP("Velmora", "Trong trẻo")), Preset::clearGrade());
    color(102, localized(QT_TRANSLATE_NOOP("Velmora", "Hàn Quốc")), Preset::koreanGrade());
    // Numbers are given by hand, and 110 follows 103 here. Moving a line changes the place in the
    // list but not the look's number.
    film(103, "Kodak Portra 400", withGrain(Preset::kodakGrade(), 15));
    film(110, "Kodak Portra 160", Preset::portra160());
    film(111, "Kodak Ektar 100", Preset::ektar100());
    film(112, "Kodak Gold 200", Preset::gold200());
    film(104, "Fuji Superia 400", withGrain(Preset::fujiGrade(), 18));
    film(113, "Fuji Pro 400H", Preset::pro400h());
    film(114, "CineStill 800T", Preset::cinestill800t());
    film(115, "Ilford HP5", Preset::hp5());
    film(116, "Kodak Tri-X 400", Preset::triX());
    film(117, "Fuji Classic Chrome", Preset::classicChrome());
    film(118, "Fuji Classic Neg", Preset::classicNeg());
    film(119, "Fuji Velvia", Preset::velvia());
    film(120, "Fuji Provia", provia());
    film(121, "Fuji Astia", Preset::astia());
    film(122, "Fuji Eterna", Preset::eterna());
    film(123, "Fuji Nostalgic Neg", Preset::nostalgicNeg());
    film(124, "Fuji Acros", Preset::acros());
    color(105, "Street", Preset::streetGrade());
    color(106, localized(QT_TRANSLATE_NOOP("Velmora", "Nắng thời trang")), Preset::daylightGrade());
    color(107, localized(QT_TRANSLATE_NOOP("Velmora", "Đêm điện ảnh")), Preset::nightGrade());
    color(108, localized(QT_TRANSLATE_NOOP("Velmora", "Cưới sáng")), Preset::weddingGrade());
    color(109, localized(QT_TRANSLATE_NOOP("Velmora", "Đen trắng")), Preset::monoGrade());
    style(201, localized(QT_TRANSLATE_NOOP("Velmora", "Cưới")), Preset::weddingGrade(), Preset::weddingBeauty());
    style(202, localized(QT_TRANSLATE_NOOP("Velmora", "Thời trang ban ngày")), Preset::daylightGrade(),
          Preset::daylightBeauty());
    style(203, localized(QT_TRANSLATE_NOOP("Velmora", "Lookbook ban đêm")), Preset::nightGrade(),
          Preset::nightBeauty());
    // Shares its title with colour look 102, so a title alone does not identify a look.
    style(204, localized(QT_TRANSLATE_NOOP("Velmora", "Hàn Quốc")), Preset::koreanGrade(), Preset::koreanBeauty());
    style(205, "Street", Preset::streetGrade(), Preset::streetBeauty());
    style(206, localized(QT_TRANSLATE_NOOP("Velmora", "Street chân dung")), streetPortraitGrade(),
          Preset::streetBeauty());
    style(207, localized(QT_TRANSLATE_NOOP("Velmora", "Chân dung film")), Preset::kodakGrade(), Preset::filmBeauty());
    style(208, localized(QT_TRANSLATE_NOOP("Velmora", "Trong trẻo")), Preset::clearGrade(), clearBeauty());

    const auto& scenes = Preset::sceneLooks();
    // Copies the scene looks, leaving the list they come from untouched.
    looks.insert(looks.end(), scenes.begin(), scenes.end());
    return looks;
}

}  // namespace

// The static is initialised on the first call, with other threads waiting for it, and the
// reference stays valid until program exit. Titles keep the language of that first call. Nothing
// makeLooks calls may call looks itself, since re-entering the initialisation is undefined.
const std::vector<Preset>& Preset::looks() {
    static const std::vector<Preset> list = makeLooks();
    return list;
}

}  // namespace velmora
