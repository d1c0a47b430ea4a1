#pragma once

#include "service/CredentialStore.h"

#include <map>
#include <string>
#include <utility>

namespace velmora::test {

// A credential store in memory; `reachable` false plays a desktop without a secret service.
class MemoryCredentialStore final : public CredentialStore {
public:
    bool reachable = true;
    std::map<std::pair<std::string, std::string>, std::string> items;

    Lookup read(const std::string& service, const std::string& account) override {
        if (!reachable) return {Status::Unavailable, {}};
        const auto found = items.find({service, account});
        if (found == items.end()) return {Status::NotFound, {}};
        return {Status::Ok, found->second};
    }
    Status write(const std::string& service, const std::string& account, const std::string& secret) override {
        if (!reachable) return Status::Unavailable;
        items[{service, account}] = secret;
        return Status::Ok;
    }
    Status remove(const std::string& service, const std::string& account) override {
        if (!reachable) return Status::Unavailable;
        items.erase({service, account});
        return Status::Ok;
    }
};

}  // namespace velmora::test
