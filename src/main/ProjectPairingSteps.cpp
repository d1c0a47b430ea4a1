// The project scenario's RAW + JPEG steps: one photo's file copied under a JPEG and a RAW name
// imports as one RAW photo, and the project switches it to the JPEG and back.

#include "ProjectScenario.h"
#include "library/BrowsingState.h"
#include "library/Importer.h"
#include "library/Library.h"
#include "library/Projects.h"
#include "render/EditRenderer.h"

#include <algorithm>
#include <system_error>

namespace velmora::projecttest {

QCoro::Task<> pairingSteps(Run& run) {
    namespace fs = std::filesystem;
    Library& library = *run.library;
    const fs::path folder = run.runFolder / "RAW+JPEG";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    const auto& items = library.items();
    const auto source = std::find_if(items.begin(), items.end(),
                                     [](const PhotoRef& photo) { return !EditRenderer::isRAW(photo->url); });
    if (source != items.end()) {
        // Both hold the JPEG's bytes: the second counts as RAW only by its name.
        fs::copy_file((*source)->url, folder / "PAIR1.JPG", ignored);
        fs::copy_file((*source)->url, folder / "PAIR1.CR2", ignored);
    }

    library.projects()->newProject(folder);
    auto imported = importsDone(library);
    co_await imported;
    const Album* project = library.browsing()->currentProject();
    const std::vector<PhotoRef> photos = project ? photosOf(library, project->id) : std::vector<PhotoRef>{};
    if (photos.empty()) {
        run.checks.fail("FAIL RAW + JPEG: không tạo được dự án");
        co_return;
    }
    const Uuid projectID = project->id;
    const PhotoRef raw = photos.front();
    run.checks.check(photos.size() == 1 && EditRenderer::isRAW(raw->url),
                     "Thư mục có RAW + JPEG cùng tên → nhập 1 ảnh RAW");

    EditSettings settings = raw->settings();
    settings.basic.exposure = 0.7;
    library.setSettings(settings, raw, true);
    library.importer()->setPreferJPEG(true, projectID);
    {
        const auto now = photosOf(library, projectID);
        const PhotoRef photo = now.empty() ? nullptr : now.front();
        const Album* record = library.album(projectID);
        const bool passed = photo && photo->id == raw->id && !EditRenderer::isRAW(photo->url) &&
                            photo->settings().basic.exposure == 0.7 && record && record->preferJPEG == true;
        run.checks.check(passed, "Dùng JPEG thay RAW → cùng ảnh, giữ chỉnh sửa, tệp JPEG");
    }

    library.importer()->setPreferJPEG(false, projectID);
    const auto back = photosOf(library, projectID);
    run.checks.check(back.size() == 1 && EditRenderer::isRAW(back.front()->url), "Tắt → về RAW");
}

}  // namespace velmora::projecttest
