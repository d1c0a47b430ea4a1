#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace velmora {

// `--art-preview out.png`: one strip of the drawn illustrations (the face with the five blush
// styles, four brow styles, three liner styles) at scale 2, 2324 × 252 pixels.
int runArtPreview(const std::vector<std::string>& arguments);
// `--art-test out.png`: one row per beauty style family, every art tile as the panels show it
// (its photographic thumbnail when the resources have one, else its drawing) with its caption;
// prints "OK <path>". Both write their PNG or print "FAIL <path>" and exit 1 when they cannot.
int runArtTest(const std::vector<std::string>& arguments);

// The sheets themselves, at scale 2.
QImage artPreviewSheet();
QImage artTestSheet();

}  // namespace velmora
