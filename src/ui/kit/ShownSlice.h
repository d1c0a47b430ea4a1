#pragma once

#include <optional>
#include <utility>

namespace velmora::ui {

// The part of the current photo a view's state last showed (the fields it reads, the analysis it
// points at): a state rebuilds its rows and wakes its bindings only when that part changed, so an
// edit of a field it does not show costs it one comparison.
template <class Slice>
class ShownSlice {
public:
    // Remembers `now`; true when it differs from what was shown before, or nothing was.
    bool changedTo(Slice now) {
        if (m_shown && *m_shown == now) return false;
        m_shown = std::move(now);
        return true;
    }
    // Makes the next `changedTo` true, whatever it is given.
    void forget() { m_shown.reset(); }

private:
    std::optional<Slice> m_shown;
};

}  // namespace velmora::ui
