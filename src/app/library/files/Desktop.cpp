/*
 * Builds the photo chooser on top of the virtual file chooser and supplies the windowless desktop.
 * The request goes to whichever implementation is installed, and its answer passes through a
 * wrapper here before it reaches the caller.
 */
#include "library/Desktop.h"

#include "util/KeyNames.h"
#include "util/Localized.h"

#include <QCoreApplication>

namespace velmora {

namespace {

class HeadlessDesktop final : public Desktop {
public:
    void chooseFilesOrFolders(const FileChoice&, std::function<void(Chosen)> done) override { done(std::nullopt); }
    void reveal(const std::filesystem::path&) override {}
};

}  // namespace

void Desktop::choosePhotosOrFolders(const std::string& prompt, bool videos, std::function<void(Chosen)> done) {
    FileChoice choice;
    choice.prompt = prompt;
    choice.videos = videos;
    choice.message =
        localized(videos ? QT_TRANSLATE_NOOP("Velmora", "Chọn ảnh, video, thư mục, hoặc cả hai (giữ %@ để chọn nhiều)")
                         : QT_TRANSLATE_NOOP("Velmora", "Chọn ảnh, thư mục, hoặc cả hai (giữ %@ để chọn nhiều)"),
                  {keyName("Ctrl")});
    chooseFilesOrFolders(choice, [done = std::move(done)](Chosen chosen) {
        // An empty list becomes none, so `done` has a single case for cancelled and for nothing
        // chosen.
        if (chosen && chosen->empty()) chosen.reset();
        done(std::move(chosen));
    });
}

std::shared_ptr<Desktop> Desktop::headless() { return std::make_shared<HeadlessDesktop>(); }

}  // namespace velmora
