#pragma once

#include "edit/EditSettings.h"
#include "io/RgbImage.h"
#include "library/PhotoCatalog.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace velmora::ui {

// What the community views start outside themselves; tests put their own in.
struct CommunityHooks {
    // Starts the account's sign-in (nothing is awaited).
    std::function<void()> signIn;
    // The photo rendered with the settings at most `maxSide` pixels long.
    std::function<QCoro::Task<std::optional<RgbImage>>(EditSettings, PhotoRef, int)> render;
};

}  // namespace velmora::ui

#include "library/Editing.h"
#include "library/Navigation.h"
#include "library/PresetUse.h"
#include "library/SelectionState.h"
#include "presets/CommunityStore.h"
#include "service/AuthManager.h"

#include <QPointer>

namespace velmora::ui {

// The library's parts the community screens work with; each null once it has gone.
struct CommunityParts {
    QPointer<PresetUse> presets;
    QPointer<Navigation> navigation;
    QPointer<SelectionState> selection;
    QPointer<Editing> editing;
};

// What a share form works with.
struct CommunityFormContext {
    CommunityParts parts;
    QPointer<AuthManager> auth;
    CommunityHooks hooks;
};

// What an item's detail works with: the sheet's store gets the changed counts.
struct CommunityDetailContext {
    CommunityParts parts;
    QPointer<AuthManager> auth;
    QPointer<CommunityStore> store;
    CommunityHooks hooks;
};

}  // namespace velmora::ui
