#pragma once

#include "edit/EditSettings.h"

#include <QDateTime>
#include <QPointer>

#include <map>
#include <optional>
#include <set>
#include <string>

namespace velmora {

class AuthManager;

// The upload engine. So far its edit fingerprints, which Google delivery stores too (a short text
// standing for the edit settings a delivered copy was rendered with), the token rule every cloud
// album call follows, and the places where the client albums hand work to the engine.
class LiveShare {
public:
    static LiveShare& shared();

    // The token of every cloud album call: the override when present (the headless modes set one;
    // an empty text counts), else the signed-in account's session token, else none.
    std::optional<std::string> token() const;
    const std::optional<std::string>& tokenOverride() const { return m_tokenOverride; }
    void setTokenOverride(std::optional<std::string> token) { m_tokenOverride = std::move(token); }
    // Set by the application at start; the engine does not own it.
    void setAuth(AuthManager* auth);

    // When the engine last uploaded to each gallery (gallery id to time).
    const std::map<std::string, QDateTime>& lastUpload() const { return m_lastUpload; }

    // The face data pass of a gallery for the guests' selfie search. The engine that runs it is not
    // built yet: this is where the client albums start it, and it does nothing until then.
    void indexFaces(const std::string& gallery, bool force);
    // The watermarked previews pass that guest requests show; a no-op until the engine is built.
    void makePreviews(const std::string& gallery, bool force);
    // Drops the fingerprint of a copy sent to a gallery ("<gallery>/<uid>") and saves the upload
    // queue file. The engine keeps no fingerprints yet, so there is nothing to drop until then.
    void forgetPrint(const std::string& key);

    // "2:" and 24 hex digits of the settings' JSON, its key-value pair arrays put in key order,
    // so the order the encoder wrote a map in does not count.
    static std::string fingerprint(const EditSettings& settings);
    // The bare 24-digit forms earlier versions stored: one per order of the pair arrays; empty
    // when there would be more than 5040 orders.
    static std::set<std::string> legacyFingerprints(const EditSettings& settings);

private:
    std::optional<std::string> m_tokenOverride;
    QPointer<AuthManager> m_auth;
    std::map<std::string, QDateTime> m_lastUpload;
};

}  // namespace velmora
