#pragma once

#include "service/CredentialStore.h"

#include <qcoro/qcorotimer.h>

#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

// A credential store in memory; `reachable` false plays a desktop without a secret service.
// With a `delay` every job completes that much later, through the event loop, like a real one;
// `calls` lists the jobs in the order they reached the store ("read", "write <secret>", "remove").
class MemoryCredentialStore final : public CredentialStore {
public:
    bool reachable = true;
    std::chrono::milliseconds delay{0};
    std::map<std::pair<std::string, std::string>, std::string> items;
    std::vector<std::string> calls;

    QCoro::Task<Lookup> read(std::string service, std::string account) override {
        co_await wait();
        calls.push_back("read");
        if (!reachable) co_return Lookup{Status::Unavailable, {}};
        const auto found = items.find({service, account});
        if (found == items.end()) co_return Lookup{Status::NotFound, {}};
        co_return Lookup{Status::Ok, found->second};
    }
    QCoro::Task<Status> write(std::string service, std::string account, std::string secret) override {
        co_await wait();
        calls.push_back("write " + secret);
        if (!reachable) co_return Status::Unavailable;
        items[{service, account}] = secret;
        co_return Status::Ok;
    }
    QCoro::Task<Status> remove(std::string service, std::string account) override {
        co_await wait();
        calls.push_back("remove");
        if (!reachable) co_return Status::Unavailable;
        items.erase({service, account});
        co_return Status::Ok;
    }

private:
    QCoro::Task<> wait() {
        if (delay.count() > 0) co_await QCoro::sleepFor(delay);
    }
};

}  // namespace velmora::test
