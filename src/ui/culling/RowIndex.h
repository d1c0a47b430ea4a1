#pragma once

#include "util/Uuid.h"

#include <optional>
#include <vector>

namespace velmora::ui {

// The row of each photo of a list, found by id. Built in one pass into one open-addressed table:
// a 50,000-photo list makes one allocation instead of a node per photo.
class RowIndex {
public:
    RowIndex() = default;
    explicit RowIndex(const std::vector<Uuid>& ids);

    std::optional<int> find(const Uuid& id) const;

private:
    struct Slot {
        Uuid id;
        int row = -1;  // -1: empty
    };
    std::vector<Slot> m_slots;  // a power of two, at most half full
};

}  // namespace velmora::ui
