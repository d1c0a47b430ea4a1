#pragma once

#include "canvas/OverlayState.h"

namespace velmora::ui {

// The height band over the drawn photo: its top and bottom lines drag up and down, each at
// least 0.03 of the photo's height from the other. The band shown is the library's (the stored
// one, or one proposed from the analysis until the first write); every drag event stores it.
class HeightOverlayState : public velmora::ui::OverlayState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double top READ top NOTIFY changed)  // points from the photo's top
    Q_PROPERTY(double bottom READ bottom NOTIFY changed)

public:
    static constexpr double kGap = 0.03;

    using OverlayState::OverlayState;

    double top() const;
    double bottom() const;

    // The pointer of a line's drag at y points.
    Q_INVOKABLE void moveTop(double y);
    Q_INVOKABLE void moveBottom(double y);

private:
    HeightStretch band() const;
    void store(const std::function<void(HeightStretch&, double)>& change, double y);
};

}  // namespace velmora::ui
