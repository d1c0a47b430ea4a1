// Runs "--live-test" as a developer would from a shell, against the local test service: separate
// processes sharing a photo folder's state file and the upload queue beside the catalog.

#include "TestEnvironment.h"
#include "TestService.h"
#include "io/Jpeg.h"
#include "io/RgbImage.h"

#include <gmock/gmock.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::HasSubstr;

struct Outcome {
    // Stays at -1 for a process that crashed or was killed, which no expected exit code here
    // equals.
    int exitCode = -1;
    std::string out;
};

json readJson(const fs::path& file) {
    std::ifstream in(file);
    // With exceptions turned off, a missing or damaged file gives a discarded value. Callers check
    // is_object() before they rely on the content.
    return json::parse(in, nullptr, false);
}

// A 1600 × 1067 photo whose content depends on its index, so no two are alike.
void writePhoto(const fs::path& file, int index) {
    RgbImage picture(1600, 1067);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            std::uint8_t* p = picture.row(y) + x * 3;
            // Integer arithmetic keeps the ramp within a byte: the last column gives 1599 × 255 /
            // 1600 = 254.
            p[0] = std::uint8_t(x * 255 / picture.width);
            p[1] = std::uint8_t(y * 255 / picture.height);
            // Squares of 40 pixels whose starting value moves by 37 with each index and wraps at
            // 256: index 401 starts at 245, index 402 at 26. As 37 is odd, a starting value
            // returns only after 256 indexes.
            p[2] = std::uint8_t((x / 40 + y / 40 + index * 37) & 0xFF);
        }
    ASSERT_TRUE(jpeg::writeFile(picture, file, 85)) << file;
}

class LiveTestScenario : public testing::Test {
protected:
    fs::path root = test::freshDirectory("live-test-scenario");
    // Shared by all runs of one test. The upload queue lies beside it, which is how a later
    // process finds what an earlier one left.
    fs::path catalog = root / "catalog.json";

    fs::path photoFolder(const std::string& name, const std::string& prefix, int count) {
        const fs::path folder = root / name;
        fs::create_directories(folder);
        for (int i = 1; i <= count; ++i) {
            char file[64];
            std::snprintf(file, sizeof file, "%s-%02d.jpg", prefix.c_str(), i);
            // The prefix length separates the folders' indexes: wed-01 gets 301 and late-01 gets
            // 401. Prefixes of equal length share indexes and therefore pictures, under different
            // names.
            writePhoto(folder / file, i + int(prefix.size()) * 100);
        }
        return folder;
    }

    QProcessEnvironment environment(const std::string& api) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("VELMORA_API", QString::fromStdString(api));
        environment.insert("VELMORA_CATALOG", QString::fromStdString(catalog.string()));
        // Without these variables the program finds no display even on a developer's desktop, so a
        // mode that needed a screen would fail here.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
        return environment;
    }

    void start(QProcess& process, const fs::path& folder, const std::string& step, const QProcessEnvironment& env) {
        process.setProcessEnvironment(env);
        // Error output goes straight to the test's own, so the text that is collected and compared
        // is standard output alone.
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(VELMORA_EXECUTABLE,
                      {"--live-test", QString::fromStdString(folder.string()), QString::fromStdString(step)});
    }

    Outcome run(const fs::path& folder, const std::string& step, const std::string& api) {
        // Building the environment is the only difference between the two overloads. Tests that
        // need further variables call the other one.
        return run(folder, step, environment(api));
    }

    Outcome run(const fs::path& folder, const std::string& step, const QProcessEnvironment& env) {
        QProcess process;
        start(process, folder, step, env);
        EXPECT_TRUE(process.waitForFinished(180'000)) << step;  // the drain's own limit is 120 s
        // exitCode() has no meaning after a crash, so that case is turned into -1.
        Outcome outcome{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                        process.readAllStandardOutput().toStdString()};
        // Repeats the program's output in the test log, where the order of the steps can be
        // followed after a failure.
        std::cout << "--live-test " << step << ":\n" << outcome.out;
        return outcome;
    }

    static std::string albumOf(const fs::path& folder) {
        const json state = readJson(folder / "live-test.json");
        // An empty text means that no session was saved. Callers assert on it before they build a
        // feed address from it.
        return state.is_object() ? state["gallery"].value("id", "") : "";
    }

    // The file names the guest feed lists, repeats included.
    static std::multiset<std::string> feed(test::TestService& service, const std::string& album) {
        std::multiset<std::string> names;
        // Asks the service directly and not through the program, so the program's own count of
        // what guests see is checked independently.
        const json reply = service.call("GET", "/v1/q/" + album + "?after=0");
        for (const auto& photo : reply["photos"]) names.insert(photo["n"].get<std::string>());
        return names;
    }

    // Only .jpg files count, which leaves out the state file that the program keeps in the same
    // folder. The result has the same type as feed(), so a photo uploaded twice makes the two
    // unequal.
    static std::multiset<std::string> namesIn(const fs::path& folder) {
        std::multiset<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".jpg") names.insert(entry.path().filename().string());
        return names;
    }
};

TEST_F(LiveTestScenario, SendThenQueueWhileTheServiceIsDownThenResume) {
    // Held in an optional so that the test can shut the service down with reset() and later start
    // another one on the same state.
    std::optional<test::TestService> service(std::in_place);
    ASSERT_TRUE(service->running());
    // Copied while the service is alive, since the path is needed after that object is gone.
    const fs::path state = service->stateFolder();

    const fs::path first = photoFolder("first", "wed", 20);
    const auto sent = run(first, "send", service->baseURL());
    EXPECT_EQ(sent.exitCode, 0);
    EXPECT_THAT(sent.out, HasSubstr("20 ảnh trong hàng đợi"));
    EXPECT_THAT(sent.out, testing::ContainsRegex("PASS 20 ảnh lên trong [0-9.]+ s \\([0-9.]+ s/ảnh\\), "
                                                 "trang khách mời thấy 20"));
    EXPECT_THAT(sent.out, testing::Not(HasSubstr(readJson(first / "live-test.json").value("token", "?"))))
        << "the session token is never printed";
    const std::string album = albumOf(first);
    ASSERT_FALSE(album.empty());
    EXPECT_EQ(feed(*service, album), namesIn(first));

    // The same session and album, five new photos, and no service.
    const fs::path second = photoFolder("second", "late", 5);
    // The copied state file is what joins the second folder to the first: it carries the session
    // token and the album id, so no new album is made.
    fs::copy_file(first / "live-test.json", second / "live-test.json");
    // The address is read before the reset. Afterwards the service behind it has stopped, which
    // serves as the lost network.
    const std::string goneURL = service->baseURL();
    service.reset();
    const auto queued = run(second, "queue", goneURL);
    // For this step success means that nothing was sent and nothing lost, so photos still waiting
    // give exit code 0.
    EXPECT_EQ(queued.exitCode, 0);
    EXPECT_THAT(queued.out, HasSubstr("PASS mất mạng: 5/5 ảnh còn trong hàng đợi ("));
    // Read after the process has ended, so the jobs are proven to be on disk and not merely in
    // memory.
    const json queueFile = readJson(catalog.parent_path() / "nimbra-queue.json");
    ASSERT_TRUE(queueFile.is_object());
    std::multiset<std::string> queuedNames;
    for (const auto& job : queueFile["queue"]) {
        EXPECT_EQ(job["gallery"], album);
        queuedNames.insert(job["name"].get<std::string>());
    }
    EXPECT_EQ(queuedNames, namesIn(second));

    // Started again on its state folder, on another port: the album and the session are still there.
    service.emplace(state);
    ASSERT_TRUE(service->running());
    // The jobs were queued under the old address. That they arrive now shows that the address
    // comes from the present run and not from the queue.
    const auto resumed = run(second, "resume", service->baseURL());
    EXPECT_EQ(resumed.exitCode, 0);
    EXPECT_THAT(resumed.out, HasSubstr("5 ảnh trong hàng đợi"));
    // The first number counts this run's photos and the second the whole album: 20 from before and
    // 5 now make 25.
    EXPECT_THAT(resumed.out, testing::ContainsRegex("PASS 5 ảnh lên trong .*trang khách mời thấy 25"));
    std::multiset<std::string> all = namesIn(first);
    all.merge(namesIn(second));
    EXPECT_EQ(feed(*service, album), all);
}

TEST_F(LiveTestScenario, ASendKilledWhileUploadingIsFinishedByResume) {
    test::TestService service;
    ASSERT_TRUE(service.running());
    const fs::path folder = photoFolder("killed", "kill", 20);
    // The first album of a fresh service; its first completion waits, the other uploads go on.
    service.hold("done", "POST", "/v1/gallery/u1/done");

    QProcess send;
    start(send, folder, "send", environment(service.baseURL()));
    // The hold bears the name "done". Once the service lists it as held, one photo has been
    // uploaded and its completion is waiting for an answer.
    const auto holding = [&] {
        const json names = service.call("GET", "/test/held");
        return std::find(names.begin(), names.end(), "done") != names.end();
    };
    const bool held = QTest::qWaitFor(holding, 120'000);
    // The result of the wait is kept and asserted only after the kill, so that a failed wait does
    // not leave the program running.
    send.kill();
    ASSERT_TRUE(send.waitForFinished(30'000));
    ASSERT_TRUE(held) << send.readAllStandardOutput().toStdString();
    // The run never finished, so the album id must have been saved before the uploads were
    // through. Without it resume would have no album to continue.
    EXPECT_EQ(albumOf(folder), "u1");
    service.release("done");  // the service completes the photo the killed run never heard about

    const auto resumed = run(folder, "resume", service.baseURL());
    EXPECT_EQ(resumed.exitCode, 0);
    EXPECT_THAT(resumed.out, HasSubstr("PASS"));
    // The photo whose completion was held is the risky one: the service has it, while the killed
    // run had no answer. Sending it again as a new photo would make a second entry and break the
    // equality.
    EXPECT_EQ(feed(service, "u1"), namesIn(folder)) << "every photo once";
}

TEST_F(LiveTestScenario, AResumeWhosePhotosNeverReachTheFeedFails) {
    std::optional<test::TestService> service(std::in_place);
    ASSERT_TRUE(service->running());
    const fs::path state = service->stateFolder();
    const fs::path first = photoFolder("sent", "early", 3);
    ASSERT_EQ(run(first, "send", service->baseURL()).exitCode, 0);
    const std::string album = albumOf(first);
    ASSERT_FALSE(album.empty());

    // The feed already lists three photos: as many as each resume queued.
    const struct {
        const char* why;
        int status;
        const char* body;
    } cases[] = {
        {"the service refuses every photo", 400, R"({"message":"không nhận"})"},
        {"the album is gone", 404, R"({"message":"không có album"})"},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The round goes into both the folder and the file names, as in later-0/late0-01.jpg,
        // because both rounds share one album and one catalog.
        const fs::path later = photoFolder("later-" + std::to_string(round), "late" + std::to_string(round), 3);
        fs::copy_file(first / "live-test.json", later / "live-test.json");
        const std::string goneURL = service->baseURL();
        service.reset();
        // Run without a service, so the photos wait in the queue and the resume below is the first
        // run that can offer them.
        ASSERT_EQ(run(later, "queue", goneURL).exitCode, 0);
        service.emplace(state);
        ASSERT_TRUE(service->running());
        // Scripted after the restart, since the replies belong to the new service object, and
        // before resume begins to send. The 3 equals the number of queued photos.
        service->script("POST", "/v1/gallery/" + album + "/add", c.status, c.body, 3);
        // The feed lacks the photos whenever it is read: no need to let it settle.
        QProcessEnvironment env = environment(service->baseURL());
        env.insert("VELMORA_SCENARIO_PAUSE_LIMIT", "0.05");
        const auto resumed = run(later, "resume", env);
        EXPECT_EQ(resumed.exitCode, 1);
        // The loss is reported three times over: photos dropped from the queue, photos missing
        // from the feed, and the closing summary.
        EXPECT_THAT(resumed.out, HasSubstr("FAIL 3 ảnh bị bỏ khỏi hàng đợi"));
        EXPECT_THAT(resumed.out, HasSubstr("FAIL trang khách mời thiếu 3 ảnh"));
        EXPECT_THAT(resumed.out, HasSubstr("FAIL 3 ảnh lên trong"));
        ++round;
    }
}

TEST_F(LiveTestScenario, FailuresEndWithTheirLineAndCode) {
    test::TestService service;
    ASSERT_TRUE(service.running());
    // A folder without photos checks that sending nothing counts as a failure and not as an empty
    // success.
    const fs::path empty = root / "empty";
    fs::create_directories(empty);
    const fs::path one = photoFolder("one", "solo", 1);

    // One failing run: the folder and step to start, an optional change to the service beforehand,
    // and the exit code and text that must result.
    struct Case {
        const char* what;
        fs::path folder;
        std::string step;
        std::optional<std::string> api;  // none: VELMORA_API unset
        std::function<void()> arrange;
        int exitCode;
        std::string line;
    };
    // The order matters, since the cases share a service, a catalog and mostly one folder. Resume
    // without a session comes before a run that saves one there, and the refused album comes
    // before the first one really made, so that one is u1. The foreign address has "localhost" in
    // its path only, so the host is what counts. A feed reply without a photo list shows as -1,
    // which tells it from an empty list.
    const Case cases[] = {
        {"no VELMORA_API",
         one,
         "send",
         std::nullopt,
         {},
         2,
         "FAIL cần VELMORA_API=http://localhost:… và VELMORA_CATALOG"},
        {"a service elsewhere",
         one,
         "send",
         "http://example.test/localhost",
         {},
         2,
         "FAIL cần VELMORA_API=http://localhost:… và VELMORA_CATALOG"},
        {"no saved session", one, "resume", service.baseURL(), {}, 1, "FAIL chưa có phiên (chạy create trước)"},
        {"dev login refused", one, "create", service.baseURL(),
         [&] { service.script("POST", "/v1/crew/auth/dev", 500, R"({"message":"down"})"); }, 1, "FAIL dev login"},
        {"dev login without a token", one, "create", service.baseURL(),
         [&] { service.script("POST", "/v1/crew/auth/dev", 200, "null"); }, 1, "FAIL dev login"},
        {"album refused", one, "send", service.baseURL(),
         [&] { service.script("POST", "/v1/gallery", 503, R"({"message":"bảo trì"})"); }, 1,
         "FAIL tạo phiên: Máy chủ báo lỗi (503): bảo trì"},
        // The first album the service makes.
        {"a feed without photos", one, "send", service.baseURL(),
         [&] { service.script("GET", "/v1/q/u1", 200, R"({"seq":1})"); }, 1, "trang khách mời thấy -1"},
        {"no photos", empty, "send", service.baseURL(), {}, 1, "FAIL 0 ảnh lên trong"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty function means that the service answers as usual; calling it would throw.
        if (c.arrange) c.arrange();
        QProcessEnvironment env = environment(c.api.value_or(""));
        // environment() has already set the variable, if only to an empty text, so it is removed
        // to test the unset case.
        if (!c.api) env.remove("VELMORA_API");
        env.insert("VELMORA_SCENARIO_PAUSE_LIMIT", "0.05");  // each verdict holds however soon the feed is read
        const auto outcome = run(c.folder, c.step, env);
        EXPECT_EQ(outcome.exitCode, c.exitCode);
        EXPECT_THAT(outcome.out, HasSubstr(c.line));
    }
    // The one photo still reached its album: only the feed's reply was wrong.
    EXPECT_EQ(feed(service, "u1").size(), 1u);
    // The same 0600 as in the direct test of the state file, here on one left behind by real runs
    // of the program.
    EXPECT_EQ(fs::status(one / "live-test.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace velmora
