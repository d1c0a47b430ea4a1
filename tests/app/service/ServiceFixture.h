#pragma once

#include "TestService.h"
#include "WaitFor.h"
#include "service/Api.h"
#include "service/AppConfig.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

#include <algorithm>

namespace velmora::test {

// A running local test service that API::baseURL() points at, and a configured build whose
// Google endpoints are the service's stand-ins.
class ServiceFixture : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(service.running()) << "the local test service did not start"; }

    AppConfig config() const {
        AppConfig config{service.baseURL(), "123-abc.apps.googleusercontent.com"};
        config.googleAuthURL = service.baseURL() + "/o/oauth2/v2/auth";
        config.googleTokenURL = service.baseURL() + "/token";
        return config;
    }

    // Waits for background requests (events, fire-and-forget refreshes) to reach the service.
    bool waitForRequests(const std::string& method, const std::string& path, std::size_t count) {
        return test::waitFor([&] { return service.requests(method, path).size() >= count; }, 30000);
    }

    // Whether a request of the process's HTTP session is on its way. Requests start when they
    // are made, so none under way right after a call means the call sent nothing.
    static bool requestsUnderWay() {
        const auto replies = API::network().findChildren<QNetworkReply*>();
        return std::any_of(replies.begin(), replies.end(),
                           [](const QNetworkReply* reply) { return reply->isRunning(); });
    }

    TestService service;
    ScopedEnvironment api{"VELMORA_API", service.baseURL()};
};

// A closed port on this machine: every request fails in the transport.
inline constexpr const char* kUnreachableService = "http://127.0.0.1:1";

}  // namespace velmora::test
