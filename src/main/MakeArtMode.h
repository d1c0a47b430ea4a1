#pragma once

#include "analysis/PhotoAnalysis.h"
#include "image/Rect.h"

#include <string>
#include <vector>

namespace velmora {

// `--make-art photo folder`: renders the portrait once per beauty style choice (skin finishes,
// lens colours, catchlights, makeup looks, contours, hair colours), cuts out where the choice
// shows, and writes each as a 240 px wide JPEG named by the art tiles' key ("lens-den-tu-nhien.jpg").
// Prints "OK <n> ảnh → <folder>"; "FAIL ảnh" or "FAIL không thấy mặt" and code 1 when it cannot.
int runMakeArt(const std::vector<std::string>& arguments);

// The crops of one face in pixels of a W × H picture (y up): the face, the eye on the image's
// left, the head with its hair; each 0.82 : 1, cut to the picture and snapped out to whole pixels.
struct ArtCrops {
    Rect face, eye, hair;
};
ArtCrops artCrops(const PhotoAnalysis::Face& face, double width, double height);

// The widest face, the first of equally wide ones; none without faces.
const PhotoAnalysis::Face* subjectFace(const std::vector<PhotoAnalysis::Face>& faces);

}  // namespace velmora
