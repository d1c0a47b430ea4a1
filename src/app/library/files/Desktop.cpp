#include "library/Desktop.h"

namespace velmora {

namespace {

class HeadlessDesktop final : public Desktop {
public:
    void chooseFilesOrFolders(const FileChoice&, std::function<void(Chosen)> done) override { done(std::nullopt); }
    void reveal(const std::filesystem::path&) override {}
};

}  // namespace

std::shared_ptr<Desktop> Desktop::headless() { return std::make_shared<HeadlessDesktop>(); }

}  // namespace velmora
