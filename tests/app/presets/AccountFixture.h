#pragma once

#include "../service/ServiceFixture.h"
#include "TestEnvironment.h"
#include "TestLibrary.h"
#include "camera/ManualLoop.h"
#include "library/Library.h"
#include "library/PresetUse.h"
#include "presets/PresetSync.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <qcoro/qcorotask.h>

namespace velmora::test {

// One signed-in account on the local test service, and the machines that sync with it: each a
// library over its own catalog folder and settings store, whose sync's debounce waits for the
// test's loop.
class AccountFixture : public ServiceFixture {
protected:
    struct Machine {
        std::unique_ptr<UserDefaults> defaults;
        TestLibrary library;
        PresetSync* sync = nullptr;  // owned by the library

        bool syncNow() { return QCoro::waitFor(sync->syncPresets()); }
        const Preset* preset(const Uuid& id) const {
            const auto& all = library->presetUse()->presets();
            const auto found = std::find_if(all.begin(), all.end(), [&](const Preset& p) { return p.id == id; });
            return found == all.end() ? nullptr : &*found;
        }
        PresetTombstones tombstones() const;
    };

    void SetUp() override {
        ServiceFixture::SetUp();
        token = service.createUser("presets@example.test")["token"].get<std::string>();
    }

    Machine machine(const std::string& name);

    static std::string testName() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }

    // A user preset added the way the library's own operations add one.
    static Preset addPreset(Library& library, const std::string& name, EditSettings settings = {}) {
        settings.basic.exposure = 0.4;
        const Preset preset(Uuid::random(), name, settings);
        library.presetUse()->editPresets([&](std::vector<Preset>& presets) { presets.push_back(preset); });
        library.presetUse()->presetChanged(preset.id, false);
        return *std::find_if(library.presetUse()->presets().begin(), library.presetUse()->presets().end(),
                             [&](const Preset& p) { return p.id == preset.id; });
    }

    nlohmann::json account() { return service.call("POST", "/test/account", {{"token", token}}); }

    std::string token;
    ManualLoop loop;  // times the debounce; outlives the machines
};

}  // namespace velmora::test
