// "velmora-process", the export mode (`velmora --process`) alone: the launcher starts it for the
// command lines that select that mode. Without the app's interface, network and video libraries it
// loads in a fraction of the app's time, and runs the mode as the app would. Any other command
// line goes on to the app beside it.

#include "CommandLine.h"
#include "HeadlessExit.h"
#include "ModeFlags.h"
#include "ProcessMode.h"
#include "ProgramBeside.h"
#include "render/kernels/KernelLibrary.h"
#include "shell/AppIdentity.h"
#include "util/ProcessMemory.h"

#include <QCoreApplication>

#include <unistd.h>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    velmora::keepFreedMemoryForReuse();
    velmora::keepThreadHeapsForReuse();
    velmora::installKernelLibrary();
    velmora::configureApplicationIdentity();
    velmora::setArgs(std::vector<std::string>(argv, argv + argc));
    if (velmora::selectedModeFlag(velmora::args()) != velmora::kProcessFlag)
        return velmora::runBeside("velmora-app", argv, environ);
    // What the app's dispatch does for this row (ModeTable.cpp's runMode).
    constexpr const velmora::ModeRow& row = velmora::kProcessModeRow;
    static_assert(row.style == velmora::RunStyle::Inline && !row.environment && !row.needsGui);
    static const std::vector<velmora::ModeRow> table{row};
    const auto match = velmora::findMode(table, velmora::args());
    QCoreApplication application(argc, argv);
    velmora::exitProcess(velmora::runGuarded(*match->row, match->arguments));
}
