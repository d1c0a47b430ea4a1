/*
 * Offers the spot-heal panel to QML as read-only properties with invokable setters, all values in
 * slider units. The properties share the signal changed, so one emission makes QML read them all
 * again. The values of the selected spot go through one private getter and one private setter,
 * which take the field and its scale.
 */
#pragma once

#include "edit/HealSpot.h"
#include "retouch/RetouchToolState.h"

#include <optional>

namespace velmora::ui {

// The spot-heal panel: the heal brush, the count of spots with their removal, the marks and
// skin-marks switches, and the sliders of the selected spot. Sizes are shown ×1000 (fractions of
// the photo's width), feathers, opacity and the sensitivity ×100.
class RetouchPanelState : public velmora::ui::RetouchToolState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(double brushSize READ brushSize NOTIFY changed)
    Q_PROPERTY(double brushFeather READ brushFeather NOTIFY changed)
    Q_PROPERTY(bool marks READ marks NOTIFY changed)
    Q_PROPERTY(bool visualize READ visualize NOTIFY changed)
    Q_PROPERTY(double sensitivity READ sensitivity NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
    Q_PROPERTY(bool selectionIsAI READ selectionIsAI NOTIFY changed)
    Q_PROPERTY(double spotSize READ spotSize NOTIFY changed)
    Q_PROPERTY(double spotFeather READ spotFeather NOTIFY changed)
    Q_PROPERTY(double spotOpacity READ spotOpacity NOTIFY changed)

public:
    using RetouchToolState::RetouchToolState;

    // Cast from the list's unsigned size to the int of the property.
    int count() const { return int(manual().heal.size()); }
    double brushSize() const;
    double brushFeather() const;
    bool marks() const;
    bool visualize() const;
    double sensitivity() const;
    // True only when the selected id belongs to a spot of the current photo, since selectedSpot()
    // searches that photo's list.
    bool hasSelection() const { return selectedSpot().has_value(); }
    bool selectionIsAI() const;
    // A radius of 0.015 is shown as 15; with no spot selected the result is 0, so hasSelection
    // tells a real 0 from none.
    double spotSize() const { return spotValue(&HealSpot::radius, 1000); }
    double spotFeather() const { return spotValue(&HealSpot::feather, 100); }
    double spotOpacity() const { return spotValue(&HealSpot::opacity, 100); }

    Q_INVOKABLE void setBrushSize(double shown);
    Q_INVOKABLE void setBrushFeather(double shown);
    Q_INVOKABLE void setMarks(bool on);
    Q_INVOKABLE void setVisualize(bool on);
    Q_INVOKABLE void setSensitivity(double shown);
    Q_INVOKABLE void removeLast();
    Q_INVOKABLE void removeAll();
    // Acts on the selected spot and does nothing without one.
    Q_INVOKABLE void redoWithAI();
    Q_INVOKABLE void findSourceAgain();
    Q_INVOKABLE void deleteSelected();
    Q_INVOKABLE void setSpotSize(double shown);
    Q_INVOKABLE void setSpotFeather(double shown);
    Q_INVOKABLE void setSpotOpacity(double shown);

private:
    // Returns a copy, so the result stays valid when the layer is replaced; changing it does not
    // change the photo.
    std::optional<HealSpot> selectedSpot() const;
    double spotValue(double HealSpot::*field, double scale) const;
    // Divides by the scale that spotValue() multiplies by, so a pair of calls must pass the same
    // number.
    void setSpotValue(double HealSpot::*field, double scale, double shown);
};

}  // namespace velmora::ui
