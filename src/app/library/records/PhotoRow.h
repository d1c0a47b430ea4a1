#pragma once

#include "library/PhotoMarks.h"
#include "util/Date.h"
#include "util/Uuid.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class PhotoItem;

// What the photo list shows and orders by of one photo: a value copy taken on the main thread,
// safe to read on any thread.
struct PhotoRow {
    Uuid id;
    QString name;            // as shown, virtual copies named as such
    std::string searchName;  // the same, for the text filter
    long long rating = 0;
    PhotoFlag flag = PhotoFlag::None;
    ColorLabel label = ColorLabel::None;
    bool edited = false;
    bool exported = false;
    bool blurry = false;
    std::vector<std::string> keywords;
    std::optional<std::string> camera;
    std::optional<std::string> lens;
    Date captured;  // the capture date, else when it was added
    Date added;

    static PhotoRow of(const PhotoItem& photo);
    // As PhotoItem::matches: the text in the name, a keyword, the camera or the lens.
    bool matches(std::string_view text) const;
    // The thumbnail a cell asks for: "<UUID>_e" once edited, else "<UUID>_q".
    QString thumbnailKey() const;

    friend bool operator==(const PhotoRow&, const PhotoRow&) = default;
};

}  // namespace velmora
