#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace velmora {

// "--gdrive-test FOLDER": the export queue and the Google Drive delivery end to end against a
// local Drive stand-in, with up to three of the folder's photos: an export without upload, one
// with upload, the project's automatic upload, the Drive API switched off and back on, and the
// upload history. Ends the process itself.
int runGoogleDriveTest(const std::vector<std::string>& arguments);

// The folder's image files (hidden ones too), by full path, at most `limit`; none when the folder
// cannot be read.
std::vector<std::string> driveTestPhotos(const std::string& folder, std::size_t limit);

}  // namespace velmora
