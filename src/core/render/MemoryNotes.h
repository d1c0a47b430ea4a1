#pragma once

#include <functional>
#include <string_view>

namespace velmora {

// The render engine's optional memory-note hook: when a developer mode installs one, loading,
// rendering and exporting call it with short progress labels ("export start IMG_1.JPG", ...).
// Installed before any render starts and not changed while renders run.
using MemoryNoteHook = std::function<void(std::string_view label)>;

void setMemoryNoteHook(MemoryNoteHook hook);
// Calls the hook when one is installed.
void memoryNote(std::string_view label);

}  // namespace velmora
