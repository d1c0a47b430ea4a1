#pragma once

#include "../service/ServiceFixture.h"
#include "presets/CommunityAPI.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::test {

// The local test service with a signed-in user and a way to put items in its community store.
class CommunityFixture : public ServiceFixture {
protected:
    void SetUp() override {
        ServiceFixture::SetUp();
        token = service.createUser("community@example.test")["token"].get<std::string>();
    }

    // An item as the service stores it: every required field, the rest from `extra`.
    std::string seed(const std::string& title, const std::string& kind = "photo_preset",
                     const nlohmann::json& extra = nlohmann::json::object()) {
        nlohmann::json item{{"kind", kind},
                            {"title", title},
                            {"description", ""},
                            {"tags", nlohmann::json::array()},
                            {"downloads", 0},
                            {"likes", 0},
                            {"createdAt", "2024-05-01T10:20:30Z"},
                            {"author", {{"name", "Lan"}}}};
        item.update(extra);
        return service.call("POST", "/test/community/items", {{"item", item}})["id"].get<std::string>();
    }

    // A fault of the next request of method and path: {"status", "body", "delayMs", "dropAfterBytes", ...}.
    void fault(const std::string& method, const std::string& path, nlohmann::json script) {
        script["method"] = method;
        script["path"] = path;
        if (!script.contains("status")) script["status"] = 200;
        service.call("POST", "/test/script", script);
    }

    // The list request with exactly this query waits until release(name), then gets its usual
    // reply: two lists in flight at once reach the service in either order.
    void holdList(const std::string& name, const std::string& query) {
        service.call("POST", "/test/script",
                     {{"method", "GET"},
                      {"path", "/v1/community/items"},
                      {"target", "/v1/community/items?" + query},
                      {"passOn", true},
                      {"hold", name}});
    }

    std::string token;
};

}  // namespace velmora::test
