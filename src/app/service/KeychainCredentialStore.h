#pragma once

#include "service/CredentialStore.h"

namespace velmora {

// The desktop's Secret Service (or KWallet) through QtKeychain: each call starts one job and
// completes when the job reports back. Never falls back to a file.
class KeychainCredentialStore final : public CredentialStore {
public:
    QCoro::Task<Lookup> read(std::string service, std::string account) override;
    QCoro::Task<Status> write(std::string service, std::string account, std::string secret) override;
    QCoro::Task<Status> remove(std::string service, std::string account) override;
};

}  // namespace velmora
