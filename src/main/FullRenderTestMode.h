#pragma once

#include <string>
#include <vector>

namespace velmora {

// `--full-render-test album`: opens every photo of the first album whose name holds the text in
// the editor, three cycles in a row, and waits up to 90 s each time for its full-resolution
// render; one line per photo and cycle. "PASS không crash (k HẾT GIỜ)" (exit 0) unless a photo
// failed to load or every wait timed out. Needs VELMORA_CATALOG: the editor saves to the catalog.
int runFullRenderTest(const std::vector<std::string>& arguments);

// The verdict line after the cycles; none when every one of the waits timed out.
struct SoakVerdict {
    bool passed = false;
    std::string line;
};
SoakVerdict soakVerdict(int waits, int timedOut);

}  // namespace velmora
