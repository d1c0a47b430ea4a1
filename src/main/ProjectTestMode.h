#pragma once

#include <string>
#include <vector>

namespace velmora {

// "--project-test FOLDER": the library's project workflow on a catalog and a defaults suite of
// its own in a run folder: folder and photo projects, a shooting session, the upload states of a
// delivered project, RAW + JPEG pairing. Ends the process itself.
int runProjectTest(const std::vector<std::string>& arguments);

}  // namespace velmora
