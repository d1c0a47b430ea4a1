/*
 * Checks the parts of the live test that need neither a service nor a second process: listing a
 * folder's photos, taking the guest code from a link, and keeping the session in a state file. A
 * state is written, compared byte for byte and read back as an equal value. After that the reader
 * gets damaged or unsuitable texts and has to answer with no session, never with half of one.
 */
#include "LiveTestRecords.h"
#include "Scenario.h"
#include "TestEnvironment.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;

TEST(LiveTestPhotos, OnlyJpgFilesOfAnyCaseInNameOrder) {
    const fs::path folder = test::freshDirectory("live-test-photos");
    // The names cover both sides of the rule: .jpg counts in any case and even in a hidden file,
    // while .jpeg does not.
    for (const char* name : {"b.jpg", "A.JPG", "c.jpeg", "d.png", "e.Jpg", "live-test.json", ".hidden.jpg"})
        std::ofstream(folder / name) << "x";
    // A folder with a photo's name must not be listed, and the nested photo below shows that the
    // search stays on one level.
    fs::create_directory(folder / "folder.jpg");
    fs::create_directory(folder / "inner");
    std::ofstream(folder / "inner" / "nested.jpg") << "x";

    std::vector<std::string> names;
    for (const auto& photo : scenario::jpegPhotos(folder)) names.push_back(photo.filename().string());
    EXPECT_THAT(names, testing::ElementsAre(".hidden.jpg", "A.JPG", "b.jpg", "e.Jpg"));
    // A missing folder gives an empty list and no exception.
    EXPECT_TRUE(scenario::jpegPhotos(folder / "missing").empty());
}

TEST(LiveTestPhotos, TheGuestCodeIsTheLinksLastPart) {
    // Slashes at the end are ignored and the text after the last remaining one is the code:
    // "/g//x//" shrinks to "/g//x" and gives "x". Text without a slash is the code itself, and
    // slashes alone give nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"http://127.0.0.1:5000/g/u7", "u7"},
        {"http://127.0.0.1:5000/g/u7/", "u7"},
        {"u7", "u7"},
        {"", ""},
        {"///", ""},
        {"/g//x//", "x"},
    };
    for (const auto& [link, code] : cases) EXPECT_EQ(scenario::lastLinkPart(link), code) << link;
}

// The last field is empty on purpose: the text expected below has no "pin" key, so an absent value
// is left out and not written as null.
livetest::State sampleState() {
    return {"tok.en.sig", LiveGallery{"u3", "http://127.0.0.1:9/c/u3", "http://127.0.0.1:9/g/u3",
                                      "2027-01-30T00:00:00.000Z", true, false, std::nullopt}};
}

TEST(LiveTestState, WrittenCompactInFieldOrderAndPrivate) {
    const fs::path file = test::freshDirectory("live-test-state") / "live-test.json";
    // The file already exists with default permissions, so the test shows that writing replaces
    // its text and also narrows the access of an older file.
    std::ofstream(file) << "an earlier run";
    ASSERT_TRUE(livetest::writeState(file, sampleState()));

    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, R"({"token":"tok.en.sig","gallery":{"id":"u3","link":"http://127.0.0.1:9/c/u3",)"
                    R"("guestLink":"http://127.0.0.1:9/g/u3","expiresAt":"2027-01-30T00:00:00.000Z",)"
                    R"("on":true,"full":false}})");
    // The mask keeps the nine read, write and execute bits, and the result has to be 0600: the
    // owner alone may read the token.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(livetest::readState(file), sampleState());
}

TEST(LiveTestState, AnythingButAStateReadsAsNoSession) {
    const fs::path folder = test::freshDirectory("live-test-bad-state");
    // Each text breaks one thing: no JSON, no object, no gallery, a number for the token, no
    // expiry. The missing "full" is not among the reasons, since the text accepted below lacks it
    // too.
    const char* texts[] = {
        "",
        "not json",
        "null",
        R"({"token":"t"})",
        R"({"token":5,"gallery":{"id":"u","link":"l","guestLink":"g","expiresAt":"e","on":true}})",
        R"({"token":"t","gallery":{"id":"u","link":"l","guestLink":"g","on":true}})",
    };
    for (const char* text : texts) {
        std::ofstream(folder / "live-test.json", std::ios::trunc) << text;
        EXPECT_FALSE(livetest::readState(folder / "live-test.json")) << text;
    }
    EXPECT_FALSE(livetest::readState(folder / "missing.json"));
    std::ofstream(folder / "live-test.json", std::ios::trunc)
        << R"({"token":"t","extra":1,"gallery":{"id":"u","link":"l","guestLink":"g","expiresAt":"e","on":false,"pin":null}})";
    // An unknown key is skipped and a null pin reads as no pin.
    const auto state = livetest::readState(folder / "live-test.json");
    ASSERT_TRUE(state);
    EXPECT_EQ(state->token, "t");
    EXPECT_FALSE(state->gallery.pin);
}

TEST(LiveTestState, ATokenThatCouldAddAHeaderReadsAsNoSession) {
    const fs::path folder = test::freshDirectory("live-test-token");
    // In these raw strings the backslashes reach the file as they are, so the line breaks and the
    // zero character appear only once the JSON is decoded. The check has to look at the decoded
    // token, not at the file's text.
    const char* tokens[] = {R"(t\r\nX-Injected: 1)", R"(t\nX: y)", "t u", R"(t\u0000)"};
    for (const char* token : tokens) {
        SCOPED_TRACE(token);
        std::ofstream(folder / "live-test.json", std::ios::trunc)
            << R"({"token":")" << token
            << R"(","gallery":{"id":"u","link":"l","guestLink":"g","expiresAt":"e","on":true}})";
        EXPECT_FALSE(livetest::readState(folder / "live-test.json"));
        EXPECT_FALSE(json::decode<livetest::R>(std::string(R"({"token":")") + token + R"("})"))
            << "nor is it taken from the dev login";
    }
}

}  // namespace
}  // namespace velmora
