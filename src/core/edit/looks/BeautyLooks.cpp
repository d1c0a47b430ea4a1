/*
 * Each function starts from default BeautySettings, sets the strengths its look needs and returns
 * the result by value, so a field it does not name keeps its default. The functions share no state
 * and do not build on one another. Two proportions run through the sets: eyeBags equals crowsFeet,
 * and where lengthening is used, heightLengthen is five sixths of legLengthen, as in 0.15 to 0.18.
 * Change such values together to keep the looks consistent.
 */
#include "edit/looks/LookBuilding.h"

// Retouch strengths of the beauty looks. Lines follow the crow's feet at 0.8 times their strength,
// kept as the products so the stored values are exactly those products.
namespace velmora {

BeautySettings Preset::weddingBeauty() {
    BeautySettings s;
    s.blemish = 0.85;
    s.redness = 0.3;
    s.darkCircles = 0.55;
    s.eyeBags = 0.55;
    s.crowsFeet = 0.55;
    // Gives 0.44 from the crowsFeet value 0.55. neckLines below is set on its own and does not
    // follow this proportion.
    s.foreheadLines = 0.55 * 0.8;
    s.smileLines = 0.55 * 0.8;
    s.neckLines = 0.3;
    s.skinSmooth = 0.36;
    s.skinTexture = 0.85;
    s.evenTone = 0.2;
    s.shine = 0.4;
    s.faceSlim = 0.1;
    s.jawSlim = 0.08;
    s.eyeBrighten = 0.3;
    s.teethWhiten = 0.3;
    // lipColor and blush are strengths without a tint here, so the default tints apply;
    // koreanBeauty sets its own.
    s.lipColor = 0.2;
    s.blush = 0.15;
    s.legLengthen = 0.18;
    s.heightLengthen = 0.15;
    s.waistSlim = 0.15;
    s.armSlim = 0.1;
    s.clothesSmooth = 0.3;
    s.extra.hairShine = 0.2;
    s.extra.strayHair = 0.4;
    return s;
}

BeautySettings Preset::daylightBeauty() {
    BeautySettings s;
    s.blemish = 0.75;
    s.redness = 0.25;
    s.darkCircles = 0.5;
    s.eyeBags = 0.4;
    s.crowsFeet = 0.4;
    s.foreheadLines = 0.4 * 0.8;
    s.smileLines = 0.4 * 0.8;
    s.skinSmooth = 0.24;
    s.skinTexture = 0.85;
    s.evenTone = 0.25;
    s.shine = 0.3;
    s.faceLight = 0.15;
    s.contour = 0.2;
    s.faceSlim = 0.1;
    s.jawSlim = 0.1;
    s.eyeBrighten = 0.3;
    s.teethWhiten = 0.3;
    s.legLengthen = 0.24;
    s.heightLengthen = 0.2;
    s.waistSlim = 0.15;
    s.armSlim = 0.1;
    s.clothesSmooth = 0.5;
    s.extra.hairSmooth = 0.3;
    s.extra.strayHair = 0.5;
    return s;
}

// Carries the highest shine and darkCircles strengths of these sets. It sets contour but no
// slimming, so those fields stay at their defaults.
BeautySettings Preset::nightBeauty() {
    BeautySettings s;
    s.blemish = 0.75;
    s.redness = 0.25;
    s.darkCircles = 0.6;
    s.eyeBags = 0.45;
    s.crowsFeet = 0.45;
    s.foreheadLines = 0.45 * 0.8;
    s.smileLines = 0.45 * 0.8;
    s.skinSmooth = 0.3;
    s.skinTexture = 0.85;
    s.evenTone = 0.25;
    s.shine = 0.55;
    s.contour = 0.25;
    s.eyeBrighten = 0.35;
    s.teethWhiten = 0.3;
    s.lipColor = 0.15;
    s.legLengthen = 0.21;
    s.heightLengthen = 0.175;
    s.clothesSmooth = 0.4;
    s.extra.strayHair = 0.4;
    return s;
}

BeautySettings Preset::koreanBeauty() {
    BeautySettings s;
    s.blemish = 0.85;
    s.redness = 0.3;
    s.darkCircles = 0.55;
    s.eyeBags = 0.5;
    s.crowsFeet = 0.5;
    // 0.8 times the crowsFeet value 0.5, written out as a literal. A new crowsFeet value needs new
    // numbers here and in the next line.
    s.foreheadLines = 0.4;
    s.smileLines = 0.4;
    s.skinSmooth = 0.36;
    s.skinTexture = 0.85;
    s.evenTone = 0.3;
    s.shine = 0.3;
    s.skinBrighten = 0.06;
    // skinWarmth is signed: negative in this set, positive in filmBeauty.
    s.skinWarmth = -0.08;
    s.faceSlim = 0.15;
    s.jawSlim = 0.15;
    s.chinLength = 0.05;
    s.noseSlim = 0.1;
    s.eyeEnlarge = 0.08;
    s.eyeBrighten = 0.3;
    s.teethWhiten = 0.3;
    s.lipColor = 0.2;
    s.lipTint = {0.92, 0.38, 0.4};
    s.blush = 0.15;
    s.blushTint = {0.98, 0.55, 0.6};
    s.browDarken = 0.1;
    s.legLengthen = 0.18;
    s.heightLengthen = 0.15;
    s.extra.gloss = 0.3;
    s.extra.strayHair = 0.5;
    return s;
}

// Serves both the plain street style and its portrait variant in the catalogue, so a change
// reaches both. Blemish and skinSmooth are the lowest of these sets.
BeautySettings Preset::streetBeauty() {
    BeautySettings s;
    s.blemish = 0.6;
    s.redness = 0.25;
    s.darkCircles = 0.35;
    s.eyeBags = 0.3;
    s.crowsFeet = 0.3;
    // 0.8 times 0.3, again as a literal that must be kept in step with crowsFeet by hand.
    s.foreheadLines = 0.24;
    s.smileLines = 0.24;
    s.skinSmooth = 0.15;
    s.skinTexture = 0.9;
    s.evenTone = 0.2;
    s.shine = 0.3;
    s.eyeBrighten = 0.2;
    s.teethWhiten = 0.2;
    s.legLengthen = 0.12;
    s.heightLengthen = 0.1;
    s.extra.strayHair = 0.4;
    return s;
}

BeautySettings Preset::filmBeauty() {
    BeautySettings s;
    s.blemish = 0.7;
    s.redness = 0.25;
    s.darkCircles = 0.5;
    s.eyeBags = 0.35;
    s.crowsFeet = 0.35;
    s.foreheadLines = 0.35 * 0.8;
    s.smileLines = 0.35 * 0.8;
    s.skinSmooth = 0.21;
    s.skinTexture = 0.9;
    s.evenTone = 0.2;
    s.shine = 0.3;
    s.skinWarmth = 0.05;
    s.eyeBrighten = 0.3;
    s.teethWhiten = 0.3;
    // The explicit zeros keep lengthening off in this look whatever the defaults are.
    s.legLengthen = 0;
    s.heightLengthen = 0;
    s.extra.strayHair = 0.4;
    return s;
}

}  // namespace velmora
