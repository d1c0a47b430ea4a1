/*
 * Computes the face vectors of each photo in turn, collects them in one buffer and writes that to
 * the output file at the end. The first failure returns at once, so an output file is written only
 * when all photos succeeded.
 */
#include "FaceTestMode.h"

#include "analysis/FaceIndex.h"
#include "util/FileIO.h"

#include <chrono>
#include <cstdio>
#include <span>

namespace velmora {

int runFaceTest(const std::vector<std::string>& args) {
    const auto fail = [](const std::string& what) {
        std::printf("FAIL %s\n", what.c_str());
        std::fflush(stdout);
        return 1;
    };
    // The first argument is the output and the rest are photos, so at least one photo is certain
    // and the average below never divides by zero.
    if (args.size() < 2) return fail("models not found");
    FaceIndex& index = FaceIndex::shared();
    if (!index.isAvailable()) return fail("models not found");  // loads the models before the clock starts

    const auto start = std::chrono::steady_clock::now();
    std::string buffer;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const auto bytes = files::read(args[i]);
        if (!bytes) return fail(args[i]);
        const auto block =
            index.vectors(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
        if (!block) return fail(args[i]);
        // The count lets a reader find the next photo: two faces give 256 bytes of vectors with a
        // 2 in front, and an empty block leaves just a 0.
        buffer.push_back(char(block->size() / FaceIndex::kVectorSize));
        buffer.append(reinterpret_cast<const char*>(block->data()), block->size());
    }
    // Not silent on a failed write: a caller must not take a missing file for a result.
    if (!files::writeAtomically(args[0], buffer)) return fail(args[0]);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int photos = int(args.size() - 1);
    std::printf("OK %d photos, %.0f ms each\n", photos, seconds * 1000 / photos);
    std::fflush(stdout);
    return 0;
}

}  // namespace velmora
