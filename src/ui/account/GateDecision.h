#pragma once

#include "service/Account.h"
#include "service/AuthManager.h"

#include <QStringList>

#include <optional>
#include <string>

namespace velmora::ui {

// What decides the main window's root: the launch flags, the build's configuration, the sign-in,
// the onboarding settings and the warm-up.
struct GateInputs {
    QStringList arguments;
    bool configured = true;  // neither built-in service address nor Google client id starts with "REPLACE"
    AuthManager::Status status = AuthManager::Status::Checking;
    std::optional<Account> account;  // the signed-in account
    std::string uiLevel;             // "uiLevel"
    bool consent = false;            // "privacyConsent"
    std::string onboardedAccounts;   // "onboardedAccounts": ids joined by ","
    bool showSplash = false;
    bool warmingUp = false;  // a warm-up step is running
};

// What the window shows. Sheets are never both true: the terms wait for onboarding.
struct GateView {
    enum class Root { SignIn, PassThrough, Waiting, Content };
    Root root = Root::Waiting;
    bool splash = false;
    bool badge = false;
    bool chooser = false;
    bool terms = false;
    friend bool operator==(const GateView&, const GateView&) = default;
};

inline constexpr const char* kShowSignInFlag = "--show-signin";
inline constexpr const char* kSnapshotFlag = "--snapshot";
inline constexpr const char* kShowWarmUpFlag = "--show-warmup";

bool needsOnboarding(const GateInputs& in);
bool needsTermsUpdate(const GateInputs& in);
GateView decideGate(const GateInputs& in);

}  // namespace velmora::ui
