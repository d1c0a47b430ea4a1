// What an export of a portrait keeps with its products for the photo's next export.

#include "LargePortraitExport.h"
#include "util/FileIO.h"

#include <gtest/gtest.h>
#include <tbb/task_arena.h>

#include <map>
#include <string>
#include <string_view>

namespace velmora {
namespace {

// A portrait's masks, held over its skin's rectangle, are kept with the export's products: its
// next export at the same size reads them, and writes the bytes of one that makes them anew.
TEST(PortraitKeptProducts, APortraitsHeldMasksAreKeptForItsNextExport) {
    test::LargePortraitExport portrait("portrait-kept-masks");
    Exporter::Request& request = portrait.request;
    // The kept masks' pixels by key, held: the same nodes once read again, new ones once made anew.
    const auto keptMasks = [&] {
        std::map<std::string, std::shared_ptr<const Node>> masks;
        for (const std::string& key : Exporter::keptProducts().keys())
            if (key.find(request.source.string()) != std::string::npos && key.find("|masks|held|") != std::string::npos)
                masks[key] = Exporter::keptProducts().get(key)->nodePointer();
        return masks;
    };
    const auto exported = [&](const char* name) -> std::optional<std::string> {
        request.destination = portrait.folder / name;
        std::optional<std::string> bytes;
        tbb::task_arena(4).execute([&] {
            const auto written = Exporter::exportPhoto(request);
            EXPECT_TRUE(written) << written.error().detail;
            if (written) bytes = files::read(*written);
        });
        return bytes;
    };
    const auto first = exported("first.jpg");
    const auto kept = keptMasks();
    EXPECT_FALSE(kept.empty()) << "the skin's masks";
    const auto again = exported("again.jpg");
    EXPECT_EQ(keptMasks(), kept) << "read, not made again";
    Exporter::keptProducts().dropIf(
        [&](std::string_view key) { return key.find("|masks|held|") != std::string_view::npos; });
    const auto anew = exported("anew.jpg");
    EXPECT_NE(keptMasks(), kept) << "made anew";
    ASSERT_TRUE(first && again && anew);
    EXPECT_TRUE(*again == *first) << "the kept masks give other bytes";
    EXPECT_TRUE(*anew == *first);
}

}  // namespace
}  // namespace velmora
