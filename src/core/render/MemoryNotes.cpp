/*
 * Holds one hook for the whole process and calls it without a lock; with an empty hook, notes do
 * nothing.
 */
#include "render/MemoryNotes.h"

namespace velmora {

namespace {

MemoryNoteHook& installedHook() {
    static MemoryNoteHook hook;
    return hook;
}

}  // namespace

void setMemoryNoteHook(MemoryNoteHook hook) { installedHook() = std::move(hook); }

void memoryNote(std::string_view label) {
    if (const auto& hook = installedHook()) hook(label);
}

}  // namespace velmora
