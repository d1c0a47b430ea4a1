#pragma once

#include <string>
#include <vector>

namespace velmora {

// `--warmup-bench [--parallel]`: times the warm-up steps before a first edit, one line each
// ("%-28s %.2f s"): the kernel library, the vision pass and the three models (or, with
// "--parallel", the five at once as one line), then the analysis and render of the sample photo
// "Resources/ZedariRod/warmup.jpg" when it loads. A missing model's warm-up is timed all the same.
// Exit code 0.
int runWarmupBench(const std::vector<std::string>& arguments);

// One line of the bench: the label padded to 28 characters (never cut) and the seconds.
std::string benchLine(const std::string& label, double seconds);

}  // namespace velmora
