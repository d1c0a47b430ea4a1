/*
 * Checks how usage counts are gathered, sent in batches and dropped, by comparing them with what
 * the test service received. Counts add up in memory from start() on, and go out on flush() or
 * when the app quits; batchFinished then reports whether the batch was accepted.
 */
#include "ServiceFixture.h"
#include "service/Usage.h"
#include "util/Json.h"
#include "util/UserDefaults.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

namespace velmora {
namespace {

class UsageTest : public test::ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        // Set for every case, because one of them withdraws consent in these same defaults.
        defaults.setBoolean("privacyConsent", true);
    }
    // A normal run of the app: no test or scenario variables in its environment.
    std::unique_ptr<Usage> makeUsage(std::function<bool(const char*)> environmentHas = [](const char*) {
        return false;
    }) {
        return std::make_unique<Usage>(Usage::Dependencies{config(), &defaults, std::move(environmentHas)});
    }
    json::Json sentBatches() { return service.call("GET", "/test/usage"); }

    UserDefaults defaults{"Velmora Usage Tests"};
};

TEST_F(UsageTest, CountsAreFlushedWhenTheAppQuits) {
    auto usage = makeUsage();
    usage->start();
    // A second start must not count the opening again: the batch below has app.open at 1.
    usage->start();
    usage->add("edit.open", 2);
    usage->add("export.photos", 0);
    usage->add("export.photos", -3);
    // Names are cut to 64 characters. This one and the next, of 70 and 66, become the same name,
    // so their counts add up to 10.
    usage->add(std::string(70, 'x'), 5);
    usage->add(std::string(64, 'x') + "yz", 5);
    QSignalSpy finished(usage.get(), &Usage::batchFinished);
    // Emits the quit signal by name without quitting; the direct connection runs its handlers
    // before this call returns.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_TRUE(finished.at(0).at(0).toBool());

    const auto batches = sentBatches();
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0], (json::Json{{"app", "photo"},
                                      {"platform", "linux"},
                                      {"version", ""},
                                      {"events", {{"app.open", 1}, {"edit.open", 2}, {std::string(64, 'x'), 10}}}}));
    const auto request = service.requests("POST", "/v1/events").at(0);
    EXPECT_TRUE(request["authorization"].is_null());
    EXPECT_EQ(request["contentType"], "application/json");
    EXPECT_TRUE(usage->counts().empty());
}

TEST_F(UsageTest, AFailedBatchIsSentAgainWithNewerCounts) {
    auto usage = makeUsage();
    usage->start();
    usage->add("edit.open", 2);
    service.script("POST", "/v1/events", 500, "{}");
    QSignalSpy finished(usage.get(), &Usage::batchFinished);
    usage->flush();
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    usage->add("edit.open", 1);
    usage->flush();
    ASSERT_TRUE(finished.wait(30000));
    // The refused batch had edit.open at 2. Those counts were kept, so the one added later makes
    // 3, and app.open is still there.
    EXPECT_EQ(sentBatches().at(0)["events"], (json::Json{{"app.open", 1}, {"edit.open", 3}}));
}

TEST_F(UsageTest, NothingIsCountedWithoutConsentOrInTestRuns) {
    // A single variable of this kind in the environment is enough to keep counting off, even with
    // consent given.
    auto testRun = makeUsage([](const char* name) { return std::string(name) == "VELMORA_DEFAULTS"; });
    testRun->start();
    testRun->add("edit.open", 1);
    EXPECT_FALSE(testRun->started());
    EXPECT_TRUE(testRun->counts().empty());

    auto usage = makeUsage();
    usage->start();
    usage->add("edit.open", 1);
    // Withdrawn while one count is still waiting: the next add is ignored and the flush drops what
    // is left.
    defaults.setBoolean("privacyConsent", false);
    usage->add("edit.open", 1);
    usage->flush();
    EXPECT_TRUE(usage->counts().empty()) << "counts made with consent are dropped once it is withdrawn";
    usage->flush();
    EXPECT_FALSE(requestsUnderWay()) << "nothing was sent";
    EXPECT_TRUE(service.requests().empty());
}

}  // namespace
}  // namespace velmora
