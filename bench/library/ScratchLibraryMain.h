#pragma once

#include "render/kernels/KernelLibrary.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

// The main() of a library benchmark: the library reads and writes its settings and catalog, so
// they live in a scratch folder that is removed afterwards.
inline int runLibraryBenchmarks(int argc, char** argv, const std::string& name) {
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        setenv(variable, scratch.c_str(), 1);
    setenv("VELMORA_DEFAULTS", "Velmora Photo Bench", 1);
    setenv("VELMORA_CATALOG", (scratch / "catalog.glintcat.json").c_str(), 1);
    QCoreApplication app(argc, argv);
    velmora::installKernelLibrary();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(scratch);
    return 0;
}
