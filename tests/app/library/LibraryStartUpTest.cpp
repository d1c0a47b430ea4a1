#include "library/Library.h"

#include "TestEnvironment.h"
#include "edit/LUTStore.h"
#include "util/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace velmora {
namespace {

using namespace std::chrono_literals;

// A library started on a data folder of its own, as on a first launch.
class LibraryStartUpTest : public testing::Test {
protected:
    void SetUp() override {
        m_folder = test::freshDirectory(testing::UnitTest::GetInstance()->current_test_info()->name());
        if (const char* data = std::getenv("XDG_DATA_HOME")) m_savedDataHome = data;
        setenv("XDG_DATA_HOME", (m_folder / "data").c_str(), 1);
        setenv("VELMORA_CATALOG", (m_folder / "catalog.json").c_str(), 1);
        for (const char* key : {"catalogOwner", "autoPresetOff"}) Library::standardDefaults().remove(key);
        ImportSettings settings;
        settings.rootFolder = (m_folder / "Projects").string();
        Library::save(settings, "importSettings");
    }
    void TearDown() override {
        unsetenv("VELMORA_CATALOG");
        if (m_savedDataHome) setenv("XDG_DATA_HOME", m_savedDataHome->c_str(), 1);
        Library::defaults().remove("importSettings");
    }

    std::filesystem::path m_folder;
    std::optional<std::string> m_savedDataHome;
};

TEST_F(LibraryStartUpTest, GivesTheLUTStoreItsFolderSoImportedCubesApply) {
    Library library({.saveDelay = 50ms});
    const auto luts = m_folder / "data" / "Velmora Photo" / "LUTs";
    EXPECT_EQ(LUTStore::shared().directory(), luts);
    EXPECT_FALSE(std::filesystem::exists(luts)) << "made by the first LUT stored, not at start-up";

    const auto cube = m_folder / "Warm.cube";
    std::ofstream(cube) << "LUT_3D_SIZE 2\n0 0 0\n1 0 0\n0 1 0\n1 1 0\n0 0 1\n1 0 1\n0 1 1\n1 1 1\n";
    library.importPresets({cube});
    EXPECT_EQ(library.lastMessage(), "Đã nhập 1 preset");
    const Preset& imported = library.presets().back();
    ASSERT_TRUE(imported.settings.basic.extra.lut);
    EXPECT_NE(LUTStore::shared().cube(imported.settings.basic.extra.lut->id), nullptr)
        << "the render engine finds the table";
    EXPECT_TRUE(std::filesystem::exists(luts / (imported.settings.basic.extra.lut->id + ".cube")));
}

}  // namespace
}  // namespace velmora
