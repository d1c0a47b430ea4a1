#pragma once

#include <QObject>

namespace velmora {

class BrowsingState;
class Culling;
class SelectionState;

// The flow behind each new visible list: the browsed candidates, their blurry burst frames, the
// filter and sort, the stacks folded, and the current photo and selection kept inside the list.
// It answers every `BrowsingState::refreshWanted`.
class VisibleRefresh : public QObject {
    Q_OBJECT

public:
    // All three outlive it.
    VisibleRefresh(BrowsingState& browsing, Culling& culling, SelectionState& selection);

    // keepCurrent: keep the current photo when it stays visible, else move to its nearest visible
    // neighbour; false always moves to the default photo of the list.
    void refresh(bool keepCurrent);

private:
    BrowsingState& m_browsing;
    Culling& m_culling;
    SelectionState& m_selection;
};

}  // namespace velmora
