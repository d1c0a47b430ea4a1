// Velmora Photo's launcher: runs the app beside it with its start options in the environment
// (see StartOptions.h). Libraries read them only when a process starts; set here, before the
// app's hundred libraries load, they spare the app restarting itself after loading them. The app
// replaces this process, so its arguments, environment, process id and exit status are the
// caller's own. A command line that selects the export mode runs the export program instead,
// which holds that mode alone and loads a fraction of the app's libraries.

#include "ModeFlags.h"
#include "ProgramBeside.h"

#include <string>
#include <vector>

int main(int argc, char** argv, char** envp) {
    const bool exportOnly =
        velmora::selectedModeFlag(std::vector<std::string>(argv, argv + argc)) == velmora::kProcessFlag;
    return velmora::runBeside(exportOnly ? "velmora-process" : "velmora-app", argv, envp);
}
