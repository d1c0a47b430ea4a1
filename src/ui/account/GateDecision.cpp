/*
 * Decides from one set of inputs what the main window shows, without keeping any state. The launch
 * flags and the configuration are tested first, the sign-in status only after them, and the two
 * predicates then choose between the welcome and the terms sheet.
 */
#include "account/GateDecision.h"

#include <QString>

namespace velmora::ui {

bool needsOnboarding(const GateInputs& in) {
    if (in.account) {
        // Whole ids are compared: with "12,34" stored, account "1" still needs onboarding.
        const QStringList ids = QString::fromStdString(in.onboardedAccounts).split(u',', Qt::SkipEmptyParts);
        return !ids.contains(QString::fromStdString(in.account->id));
    }
    if (in.uiLevel.empty()) return true;
    return !in.consent;
}

bool needsTermsUpdate(const GateInputs& in) {
    // An account with no recorded version is not asked to accept an update.
    if (!in.account || !in.account->termsVersion) return false;
    // Plain equality, not a date order: any other version, a later one included, is outdated.
    if (*in.account->termsVersion == AuthManager::kTermsVersion) return false;
    return !needsOnboarding(in);
}

GateView decideGate(const GateInputs& in) {
    GateView view;
    if (in.arguments.contains(QLatin1String(kShowSignInFlag))) {
        view.root = GateView::Root::SignIn;
        return view;
    }
    if (!in.configured || in.arguments.contains(QLatin1String(kSnapshotFlag))) {
        view.root = GateView::Root::PassThrough;
        view.splash = in.arguments.contains(QLatin1String(kShowWarmUpFlag)) && in.showSplash;
        return view;
    }
    switch (in.status) {
    case AuthManager::Status::Checking: view.root = GateView::Root::Waiting; break;
    case AuthManager::Status::SignedOut: view.root = GateView::Root::SignIn; break;
    case AuthManager::Status::SignedIn:
        view.root = GateView::Root::Content;
        // The splash holds back the badge and both sheets; they can appear once it is gone.
        view.badge = in.warmingUp && !in.showSplash;
        view.splash = in.showSplash;
        view.chooser = needsOnboarding(in) && !in.showSplash;
        view.terms = needsTermsUpdate(in) && !in.showSplash;
        break;
    }
    return view;
}

}  // namespace velmora::ui
