// Arbitrary bytes as the files the trash keeps beside its entries, which a crash may cut short
// and anyone with the user's rights may change: a restore journal (read at start-up to finish a
// restore) and an entry folder's owner mark. No crash, and what reads stays within the file.

#include "FuzzFile.h"
#include "library/RestoreJournal.h"
#include "library/TrashOwner.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = [] {
        auto made = fuzz::scratchFile("-trash");
        std::filesystem::create_directories(made);
        return made;
    }();
    fuzz::writeScratchAt(folder / "entry.journal", data, size);
    for (const FoundRestoreJournal& journal : readRestoreJournals(folder))
        for (const RestorePlacement& placement : journal.placements)
            if (placement.before.size() + placement.inTrash.size() + placement.placed.size() > size) __builtin_trap();
    fuzz::writeScratchAt(folder / ".owner", data, size);
    if (const auto owner = trashOwner(folder); owner && owner->native().size() > size) __builtin_trap();
    return 0;
}
