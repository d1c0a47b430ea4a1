/*
 * Gives each test an uploader with its own folder and defaults, talking to the test service. SetUp
 * builds it without tokens; connect() obtains a pair from the service and installs it, skipping
 * the browser sign-in. The other helpers make files, wait for the queue and read back what the
 * service received.
 */
#include "GoogleFixture.h"

#include "TestEnvironment.h"
#include "WaitFor.h"

#include <gtest/gtest.h>
#include <QNetworkReply>
#include <QRandomGenerator>

#include <fstream>

namespace velmora::test {

void GoogleFixture::SetUp() {
    ServiceFixture::SetUp();
    folder = freshDirectory("google");
    defaults = std::make_unique<UserDefaults>("google-" + Uuid::random().string());
    google = std::make_unique<GoogleDrive>(dependencies());
}

void GoogleFixture::TearDown() {
    // The uploader holds a plain pointer to the defaults, so it goes before their keys are
    // removed.
    google.reset();
    for (const char* key : {kGoogleDriveRootKey, kGoogleDriveFoldersKey, kGoogleDriveFilesKey, kGoogleDrivePrintsKey,
                            kGooglePhotosAlbumsKey})
        defaults->remove(key);
}

// Each call points to the same stores and history file, so a second uploader built from it sees
// what the first one saved.
GoogleDrive::Dependencies GoogleFixture::dependencies() {
    GoogleDrive::Dependencies made;
    made.config = config();
    made.credentials = credentials;
    made.defaults = defaults.get();
    made.historyFile = folder / "history" / "googledrive-history.json";
    made.legacyTokenFile = folder / "googledrive.json";
    made.openURL = [](const QUrl&) { return false; };
    made.retryWait = std::chrono::milliseconds(20);
    made.chunkBytes = 256 << 10;
    return made;
}

void GoogleFixture::connect(const std::string& scopes) {
    const auto granted =
        service.call("POST", "/test/google/tokens", {{"email", "studio@example.test"}, {"scope", scopes}});
    // The expiry lies 3000 s ahead, so a renewal in a test comes from a refusal.
    google->install({granted["refresh"], granted["access"].get<std::string>(),
                     Date{Date::now().secondsSince2001 + 3000}, "studio@example.test", scopes});
}

std::vector<std::filesystem::path> GoogleFixture::makeFiles(int count, std::size_t bytes) {
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < count; ++i) {
        std::string data(bytes, '\0');
        for (char& c : data) c = char(QRandomGenerator::global()->bounded(256));
        // Names depend only on the index: calling again rewrites the same files with new random
        // bytes.
        const auto file = folder / ("IMG_" + std::to_string(i) + "_edit.jpg");
        std::ofstream(file, std::ios::binary) << data;
        files.push_back(file);
    }
    return files;
}

bool GoogleFixture::waitUntilIdle(int milliseconds) {
    return test::waitFor([&] { return !google->running(); }, milliseconds);
}

std::string GoogleFixture::content(const std::string& driveID) {
    // The content reply is bytes, not JSON: read it raw.
    QNetworkRequest request(QUrl(QString::fromStdString(service.baseURL() + "/test/drive/" + driveID + "/content")));
    QNetworkReply* reply = API::network().get(request);
    // ADD_FAILURE notes the timeout and carries on, since ASSERT macros cannot be used in a
    // function that returns a value.
    if (!test::waitFor([&] { return reply->isFinished(); }, 30000)) ADD_FAILURE() << "no content reply for " << driveID;
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    return body.toStdString();
}

nlohmann::json GoogleFixture::requestsTo(const std::string& method, const std::string& pathPrefix) {
    nlohmann::json found = nlohmann::json::array();
    // Paths match from their start, so "/drive/v3/files" does not also count requests to
    // "/upload/drive/v3/files".
    for (const auto& request : service.requests())
        if (request["method"] == method && request["path"].get<std::string>().starts_with(pathPrefix))
            found.push_back(request);
    return found;
}

}  // namespace velmora::test
