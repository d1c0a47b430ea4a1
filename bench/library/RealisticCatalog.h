#pragma once

// Photo records as a working photographer's catalog holds them: a full edit document (global
// sliders, a radial and a brushed local adjustment, heal spots), capture facts and two snapshots.

#include "library/PhotoRecord.h"

#include <cstddef>
#include <string>

namespace velmora::bench {

inline EditSettings fullDocument(std::size_t i) {
    EditSettings s = EditSettings::neutral();
    s.basic.exposure = 0.35 + double(i % 7) / 10;
    s.basic.contrast = 12;
    s.basic.highlights = -40;
    s.basic.shadows = 35;
    s.basic.temperature = 5200;
    s.basic.vibrance = 14;
    LocalAdjustment radial(MaskComponent::Kind::Radial);
    radial.exposure = 0.4;
    radial.clarity = 10;
    LocalAdjustment brushed(MaskComponent::Kind::Brush);
    MaskStroke stroke;
    stroke.radius = 0.03;
    stroke.feather = 0.5;
    stroke.flow = 0.8;
    for (int p = 0; p < 40; ++p) stroke.points.push_back({0.3 + p * 0.005, 0.4 + p * 0.002});
    brushed.components.front().strokes.push_back(stroke);
    brushed.shadows = 20;
    s.local = {radial, brushed};
    for (int h = 0; h < 3; ++h) {
        HealSpot spot;
        spot.x = 0.2 + h * 0.1;
        spot.sourceX = 0.25 + h * 0.1;
        s.manual.heal.push_back(spot);
    }
    return s;
}

inline PhotoMeta captureFacts(std::size_t i) {
    PhotoMeta meta;
    meta.captureDate = Date{757380000.0 + double(i)};
    meta.camera = "Canon EOS R5";
    meta.lens = "RF 85mm F1.2 L USM";
    meta.iso = 400;
    meta.shutter = 0.004;
    meta.aperture = 1.8;
    meta.focal = 85;
    meta.width = 8192;
    meta.height = 5464;
    meta.fileSize = 45'000'000;
    meta.sharpness = 512.0;
    return meta;
}

inline std::string photoPath(std::size_t i) {
    return "/home/user/Pictures/Velmora Photo/Cưới " + std::to_string(i / 500) + "/Goc/IMG_" + std::to_string(i) +
           ".CR3";
}

inline PhotoRecord realisticRecord(std::size_t i) {
    PhotoRecord r;
    r.id = Uuid::random();
    r.path = photoPath(i);
    r.settings = fullDocument(i);
    r.rating = long(i % 6);
    r.keywords = {"cưới", "Đà Lạt"};
    r.added = Date{757382400.0 + double(i)};
    r.fromCamera = i % 2 == 0;
    r.meta = captureFacts(i);
    r.snapshots =
        std::vector<Snapshot>{Snapshot{Uuid::random(), "Snapshot 1", Date{757390000.0}, EditSettings::neutral()},
                              Snapshot{Uuid::random(), "Snapshot 2", Date{757390100.0}, fullDocument(i + 1)}};
    return r;
}

}  // namespace velmora::bench
