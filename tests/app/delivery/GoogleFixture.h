#pragma once

#include "../service/MemoryCredentialStore.h"
#include "../service/ServiceFixture.h"
#include "delivery/GoogleDrive.h"
#include "util/UserDefaults.h"

#include <QTest>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmora::test {

// Google delivery against the local test service: Drive and Photos endpoints, the token
// endpoint, a connection made through the service's test control, and files made on disk.
class GoogleFixture : public ServiceFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    GoogleDrive::Dependencies dependencies();
    // A connection as a finished sign-in leaves it, for these scopes.
    void connect(const std::string& scopes = GoogleDrive::scope);
    // `count` files of `bytes` random bytes each, named IMG_<n>_edit.jpg.
    std::vector<std::filesystem::path> makeFiles(int count, std::size_t bytes = 3000);
    bool waitUntilIdle(int milliseconds = 20000);
    std::string content(const std::string& driveID);
    // The service's requests of that method whose path starts with the prefix.
    nlohmann::json requestsTo(const std::string& method, const std::string& pathPrefix);

    std::filesystem::path folder;
    std::shared_ptr<MemoryCredentialStore> credentials = std::make_shared<MemoryCredentialStore>();
    std::unique_ptr<UserDefaults> defaults;
    ScopedEnvironment drive{"VELMORA_GDRIVE_API", service.baseURL()};
    ScopedEnvironment photos{"VELMORA_GPHOTOS_API", service.baseURL()};
    std::unique_ptr<GoogleDrive> google;
    const Uuid project = Uuid::random();
};

}  // namespace velmora::test
