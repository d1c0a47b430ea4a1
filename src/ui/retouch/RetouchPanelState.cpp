/*
 * Feeds the spot-heal panel and carries its changes back. Brush size and marks live in
 * EditToolState; feather, visualisation and the selected id live in EditOperations; the spots
 * themselves belong to the photo's manual layer. The selected spot is looked up by id on every
 * read and again inside every write, so no pointer to a spot is kept while the layer is replaced.
 */
#include "retouch/RetouchPanelState.h"

#include "library/EditOperations.h"
#include "library/EditToolState.h"

#include <algorithm>

namespace velmora::ui {

// A stored 0.02 is shown as 20, which is also the fallback without the tool state.
double RetouchPanelState::brushSize() const { return editTools() ? editTools()->healSize() * 1000 : 20; }

double RetouchPanelState::brushFeather() const { return editOperations() ? editOperations()->healFeather() * 100 : 50; }

bool RetouchPanelState::marks() const { return editTools() && editTools()->healOverlay(); }

bool RetouchPanelState::visualize() const { return editOperations() && editOperations()->healVisualize(); }

double RetouchPanelState::sensitivity() const {
    return editOperations() ? editOperations()->healVisualizeLevel() * 100 : 50;
}

std::optional<HealSpot> RetouchPanelState::selectedSpot() const {
    const auto id = editOperations() ? editOperations()->healSelectedID() : std::nullopt;
    // No id and an id that no spot of this photo carries both end in nullopt, so getters need a
    // single test.
    if (!id) return std::nullopt;
    for (const auto& spot : manual().heal)
        if (spot.id == *id) return spot;
    return std::nullopt;
}

bool RetouchPanelState::selectionIsAI() const {
    const auto spot = selectedSpot();
    return spot && spot->mode == HealSpot::Mode::AI;
}

// The member pointer picks the field, so the three spot sliders share one lookup. Without a
// selected spot the value is 0.
double RetouchPanelState::spotValue(double HealSpot::*field, double scale) const {
    const auto spot = selectedSpot();
    return spot ? (*spot).*field * scale : 0;
}

void RetouchPanelState::setSpotValue(double HealSpot::*field, double scale, double shown) {
    const auto id = editOperations() ? editOperations()->healSelectedID() : std::nullopt;
    if (id) {
        changeManual([&](ManualRetouch& m) {
            const auto spot =
                std::find_if(m.heal.begin(), m.heal.end(), [&](const HealSpot& s) { return s.id == *id; });
            // The spot is changed in the copy that changeManual() stores. The scale must be the
            // one the getter uses: a feather shown as 40 is stored as 0.4.
            if (spot != m.heal.end()) (*spot).*field = shown / scale;
        });
    }
    // Only a change of the radius shows the brush, and in the stored unit: 25 shown gives 0.025.
    // It does not depend on a spot being selected.
    if (field == &HealSpot::radius && editTools()) editTools()->showBrush(shown / scale);
}

void RetouchPanelState::setBrushSize(double shown) {
    if (editTools()) editTools()->setHealSize(shown / 1000);
}

void RetouchPanelState::setBrushFeather(double shown) {
    if (editOperations()) editOperations()->setHealFeather(shown / 100);
}

void RetouchPanelState::setMarks(bool on) {
    if (editTools()) editTools()->setHealOverlay(on);
}

void RetouchPanelState::setVisualize(bool on) {
    if (!editOperations()) return;
    editOperations()->setHealVisualize(on);
    // Comes after the switch is set, so that the refresh runs with the new value.
    editOperations()->refreshVisualize();
}

void RetouchPanelState::setSensitivity(double shown) {
    if (editOperations()) editOperations()->setHealVisualizeLevel(shown / 100);  // re-renders the view
}

void RetouchPanelState::removeLast() {
    changeManual([](ManualRetouch& m) {
        if (!m.heal.empty()) m.heal.pop_back();
    });
}

void RetouchPanelState::removeAll() {
    changeManual([](ManualRetouch& m) { m.heal.clear(); });
    // The selected id would otherwise outlive its spot.
    if (editOperations()) editOperations()->setHealSelectedID(std::nullopt);
}

void RetouchPanelState::redoWithAI() {
    const auto id = editOperations() ? editOperations()->healSelectedID() : std::nullopt;
    if (!id) return;
    changeManual([&](ManualRetouch& m) {
        const auto spot = std::find_if(m.heal.begin(), m.heal.end(), [&](const HealSpot& s) { return s.id == *id; });
        // Only the mode changes; the spot keeps its id and so stays selected.
        if (spot != m.heal.end()) spot->mode = HealSpot::Mode::AI;
    });
}

void RetouchPanelState::findSourceAgain() {
    if (editOperations()) editOperations()->refreshHealSource();
}

void RetouchPanelState::deleteSelected() {
    if (editOperations()) editOperations()->deleteSelectedHealSpot();
}

// The scales here must match those of the getters in the header, or a slider would jump after each
// write.
void RetouchPanelState::setSpotSize(double shown) { setSpotValue(&HealSpot::radius, 1000, shown); }
void RetouchPanelState::setSpotFeather(double shown) { setSpotValue(&HealSpot::feather, 100, shown); }
void RetouchPanelState::setSpotOpacity(double shown) { setSpotValue(&HealSpot::opacity, 100, shown); }

}  // namespace velmora::ui
