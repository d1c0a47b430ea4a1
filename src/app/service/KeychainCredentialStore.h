#pragma once

#include "service/CredentialStore.h"

namespace velmora {

// The desktop's Secret Service (or KWallet) through QtKeychain. Each call waits for its job in a
// local event loop, so callers see the store as synchronous. Never falls back to a file.
class KeychainCredentialStore final : public CredentialStore {
public:
    Lookup read(const std::string& service, const std::string& account) override;
    Status write(const std::string& service, const std::string& account, const std::string& secret) override;
    Status remove(const std::string& service, const std::string& account) override;
};

}  // namespace velmora
