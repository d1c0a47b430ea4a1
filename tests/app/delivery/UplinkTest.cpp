// The soak's uplink counts what crossed it: a body the service reads is counted whole, one the
// service refuses before reading only as far as it got before the refusal reached the client.
#include "LiveRoadSoak.h"
#include "Uplink.h"

#include <gtest/gtest.h>

#include <httplib.h>

#include <thread>

namespace velmora {
namespace {

using namespace std::chrono_literals;

struct StoreBehindLink : ::testing::Test {
    httplib::Server server;
    std::thread serving;
    int port = 0;

    void SetUp() override {
        // A refusal before the body is read, as a failing storage answers.
        server.set_pre_routing_handler([](const httplib::Request& req, httplib::Response& res) {
            if (req.path != "/storage/refused") return httplib::Server::HandlerResponse::Unhandled;
            res.status = 503;
            res.set_header("Connection", "close");
            res.set_content("{}", "application/json");
            return httplib::Server::HandlerResponse::Handled;
        });
        server.Put("/storage/kept", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::to_string(req.body.size()), "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::thread([this] { server.listen_after_bind(); });  // bound and listening: no wait
    }
    void TearDown() override {
        server.stop();
        serving.join();
    }
};

std::vector<soak::LinkedRequest> settled(const soak::Uplink& link) {
    soak::turnEventsUntil([&] { return link.openConnections() == 0; }, 10s);
    return link.requests();
}

TEST_F(StoreBehindLink, CountsTheBodyThatCrossedNotTheOneDeclared) {
    constexpr double kRate = 2'500'000;  // 20 Mbit/s
    const soak::Uplink link(port, kRate);
    ASSERT_GT(link.port(), 0);
    {
        httplib::Client client("127.0.0.1", link.port());
        const auto kept = client.Put("/storage/kept", std::string(300'000, 'k'), "image/jpeg");
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->body, "300000") << "the body reaches the service whole, its reply the client";
    }
    {
        httplib::Client client("127.0.0.1", link.port());
        client.Put("/storage/refused", std::string(4'000'000, 'r'), "image/jpeg");  // cut off: no reply to check
    }
    const auto requests = settled(link);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[0].path, "/storage/kept");
    EXPECT_EQ(requests[0].declared, 300'000u);
    EXPECT_EQ(requests[0].carried, 300'000u);
    EXPECT_EQ(requests[1].path, "/storage/refused");
    EXPECT_EQ(requests[1].declared, 4'000'000u);
    // The refusal comes as the headers do; the link had carried a few chunks by then, and the
    // buffers on its two sides hold some tens of kilobytes more.
    EXPECT_LT(requests[1].carried, 400'000u) << "the client was not cut off by the refusal";
}

TEST_F(StoreBehindLink, KeepAliveRequestsAreFramedOneByOne) {
    const soak::Uplink link(port, 0);
    {
        httplib::Client client("127.0.0.1", link.port());
        client.set_keep_alive(true);
        for (const std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(70'000)})
            ASSERT_TRUE(client.Put("/storage/kept?x=1", std::string(size, 'k'), "image/jpeg"));
    }
    const auto requests = settled(link);
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& [request, size] : std::vector<std::pair<soak::LinkedRequest, std::uint64_t>>{
             {requests[0], 0}, {requests[1], 1}, {requests[2], 70'000}}) {
        EXPECT_EQ(request.path, "/storage/kept");
        EXPECT_EQ(request.declared, size);
        EXPECT_EQ(request.carried, size);
    }
}

}  // namespace
}  // namespace velmora
