#pragma once

#include <qcoro/qcorotask.h>

#include <string>

namespace velmora {

// The system's secure credential store, behind an interface so the account code can be tested
// with a store of its own. `Unavailable` means no secret service could be reached at all.
// Every call is a job that completes later on the calling thread: nothing waits in a nested
// event loop, so no other event can run inside a call.
class CredentialStore {
public:
    enum class Status { Ok, NotFound, Unavailable, Failed };
    struct Lookup {
        Status status = Status::NotFound;
        std::string secret;
    };

    virtual ~CredentialStore() = default;
    virtual QCoro::Task<Lookup> read(std::string service, std::string account) = 0;
    virtual QCoro::Task<Status> write(std::string service, std::string account, std::string secret) = 0;
    // Removing a missing item is Ok.
    virtual QCoro::Task<Status> remove(std::string service, std::string account) = 0;
};

}  // namespace velmora
