#include "delivery/LiveShare.h"

#include "service/AuthManager.h"

namespace velmora {

LiveShare& LiveShare::shared() {
    static LiveShare engine;
    return engine;
}

std::optional<std::string> LiveShare::token() const {
    if (m_tokenOverride) return m_tokenOverride;
    return m_auth ? m_auth->sessionToken() : std::nullopt;
}

void LiveShare::setAuth(AuthManager* auth) { m_auth = auth; }

void LiveShare::indexFaces(const std::string&, bool) {}

void LiveShare::makePreviews(const std::string&, bool) {}

void LiveShare::forgetPrint(const std::string&) {}

}  // namespace velmora
