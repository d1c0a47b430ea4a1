#include "retouch/RetouchPanelState.h"

#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Library.h"

#include <algorithm>

namespace velmora::ui {

double RetouchPanelState::brushSize() const { return lib() ? lib()->editTools()->healSize() * 1000 : 20; }

double RetouchPanelState::brushFeather() const { return operations() ? operations()->healFeather() * 100 : 50; }

bool RetouchPanelState::marks() const { return lib() && toolState().healOverlay(); }

bool RetouchPanelState::visualize() const { return operations() && operations()->healVisualize(); }

double RetouchPanelState::sensitivity() const { return operations() ? operations()->healVisualizeLevel() * 100 : 50; }

std::optional<HealSpot> RetouchPanelState::selectedSpot() const {
    const auto id = operations() ? operations()->healSelectedID() : std::nullopt;
    if (!id) return std::nullopt;
    for (const auto& spot : manual().heal)
        if (spot.id == *id) return spot;
    return std::nullopt;
}

bool RetouchPanelState::selectionIsAI() const {
    const auto spot = selectedSpot();
    return spot && spot->mode == HealSpot::Mode::AI;
}

double RetouchPanelState::spotValue(double HealSpot::*field, double scale) const {
    const auto spot = selectedSpot();
    return spot ? (*spot).*field * scale : 0;
}

void RetouchPanelState::setSpotValue(double HealSpot::*field, double scale, double shown) {
    const auto id = operations() ? operations()->healSelectedID() : std::nullopt;
    if (!lib()) return;
    if (id) {
        changeManual([&](ManualRetouch& m) {
            const auto spot =
                std::find_if(m.heal.begin(), m.heal.end(), [&](const HealSpot& s) { return s.id == *id; });
            if (spot != m.heal.end()) (*spot).*field = shown / scale;
        });
    }
    if (field == &HealSpot::radius) lib()->editTools()->showBrush(shown / scale);
}

void RetouchPanelState::setBrushSize(double shown) {
    if (lib()) lib()->editTools()->setHealSize(shown / 1000);
}

void RetouchPanelState::setBrushFeather(double shown) {
    if (operations()) operations()->setHealFeather(shown / 100);
}

void RetouchPanelState::setMarks(bool on) {
    if (lib()) lib()->editTools()->setHealOverlay(on);
}

void RetouchPanelState::setVisualize(bool on) {
    if (!operations()) return;
    operations()->setHealVisualize(on);
    operations()->refreshVisualize();
}

void RetouchPanelState::setSensitivity(double shown) {
    if (operations()) operations()->setHealVisualizeLevel(shown / 100);  // re-renders the view
}

void RetouchPanelState::removeLast() {
    changeManual([](ManualRetouch& m) {
        if (!m.heal.empty()) m.heal.pop_back();
    });
}

void RetouchPanelState::removeAll() {
    changeManual([](ManualRetouch& m) { m.heal.clear(); });
    if (operations()) operations()->setHealSelectedID(std::nullopt);
}

void RetouchPanelState::redoWithAI() {
    const auto id = operations() ? operations()->healSelectedID() : std::nullopt;
    if (!id) return;
    changeManual([&](ManualRetouch& m) {
        const auto spot = std::find_if(m.heal.begin(), m.heal.end(), [&](const HealSpot& s) { return s.id == *id; });
        if (spot != m.heal.end()) spot->mode = HealSpot::Mode::AI;
    });
}

void RetouchPanelState::findSourceAgain() {
    if (operations()) operations()->refreshHealSource();
}

void RetouchPanelState::deleteSelected() {
    if (operations()) operations()->deleteSelectedHealSpot();
}

void RetouchPanelState::setSpotSize(double shown) { setSpotValue(&HealSpot::radius, 1000, shown); }
void RetouchPanelState::setSpotFeather(double shown) { setSpotValue(&HealSpot::feather, 100, shown); }
void RetouchPanelState::setSpotOpacity(double shown) { setSpotValue(&HealSpot::opacity, 100, shown); }

}  // namespace velmora::ui
