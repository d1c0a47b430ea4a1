#pragma once

// Runs the built program as a shell would, for the scenarios of its headless modes and launch
// flags: a temporary catalog, no display unless asked, loopback only, and an overall bound.

#include <QProcessEnvironment>
#include <QStringList>

#include <filesystem>
#include <string>

namespace velmora::test {

struct ProgramOutcome {
    int exitCode = -1;  // -1: it crashed or had to be killed at the bound
    std::string out, err;
    bool timedOut = false;
};

// The environment of a run: the test's own with VELMORA_CATALOG at `catalog` (none: left out)
// and no display; `offscreen` gives the app's windows the offscreen platform.
QProcessEnvironment programEnvironment(const std::filesystem::path& catalog, bool offscreen);

// Runs the program with the arguments, killed after `boundSeconds`.
ProgramOutcome runProgram(const QStringList& arguments, const QProcessEnvironment& environment, int boundSeconds = 180);

// A JPEG of noise around mid grey, `amplitude` grey levels either way (a fixed seed per `seed`),
// blurred with `sigma` (none at 0), with EXIF capture date and camera when `date` is given.
void writeNoisePhoto(const std::filesystem::path& file, int width, int height, double amplitude, double sigma, int seed,
                     const std::string& date = {});

}  // namespace velmora::test
