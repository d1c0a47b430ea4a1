/*
 * Hands out a Desktop for running without a window, whose reveal does nothing; callers see only
 * the interface, held through a shared pointer.
 */
#include "library/Desktop.h"

namespace velmora {

namespace {

class HeadlessDesktop final : public Desktop {
public:
    std::optional<std::vector<std::filesystem::path>> chooseFilesOrFolders(const FileChoice&) override {
        return std::nullopt;
    }
    void reveal(const std::filesystem::path&) override {}
};

}  // namespace

std::shared_ptr<Desktop> Desktop::headless() { return std::make_shared<HeadlessDesktop>(); }

}  // namespace velmora
