#pragma once

// An export of the test portrait over a photo large enough (6.3 MP) for the portrait stages to
// hold a rectangle: the photo written into a fresh folder, its skin smoothed and its blemishes
// removed.

#include "../beauty/BeautyTesting.h"
#include "LoadingFixtures.h"
#include "TestEnvironment.h"
#include "render/Exporter.h"

#include <filesystem>
#include <memory>
#include <string>

namespace velmora::test {

struct LargePortraitExport {
    explicit LargePortraitExport(const std::string& folderName) : folder(freshDirectory(folderName)) {
        request.source = folder / "large.jpg";
        writeJpeg(quadrantPicture(3000, 2100), 0, request.source);
        // The request reads the portrait's analysis in place: it lives as long as this.
        request.analysis = std::shared_ptr<const PhotoAnalysis>(std::shared_ptr<void>(), &portrait.analysis);
        request.edits.beauty = beautyOff();
        request.edits.beauty.skinSmooth = request.edits.beauty.blemish = 1;
    }
    LargePortraitExport(const LargePortraitExport&) = delete;
    LargePortraitExport& operator=(const LargePortraitExport&) = delete;

    std::filesystem::path folder;
    Portrait portrait;
    Exporter::Request request;
};

}  // namespace velmora::test
