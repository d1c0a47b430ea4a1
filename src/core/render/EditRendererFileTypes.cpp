/*
 * Forwards file-type queries to free functions; the velmora:: prefix keeps the same-named members
 * from calling themselves.
 */
#include "io/PhotoFileKinds.h"
#include "render/EditRenderer.h"

namespace velmora {

const std::set<std::string>& EditRenderer::rawExtensions() { return velmora::rawExtensions(); }

const std::set<std::string>& EditRenderer::imageExtensions() { return photoExtensions(); }

bool EditRenderer::isRAW(const std::filesystem::path& file) { return velmora::isRAW(file); }

}  // namespace velmora
