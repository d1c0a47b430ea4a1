#pragma once

#include <string>

namespace velmora {

// The system's secure credential store, behind an interface so the account code can be tested
// with a store of its own. `Unavailable` means no secret service could be reached at all.
class CredentialStore {
public:
    enum class Status { Ok, NotFound, Unavailable, Failed };
    struct Lookup {
        Status status = Status::NotFound;
        std::string secret;
    };

    virtual ~CredentialStore() = default;
    virtual Lookup read(const std::string& service, const std::string& account) = 0;
    virtual Status write(const std::string& service, const std::string& account, const std::string& secret) = 0;
    // Removing a missing item is Ok.
    virtual Status remove(const std::string& service, const std::string& account) = 0;
};

}  // namespace velmora
