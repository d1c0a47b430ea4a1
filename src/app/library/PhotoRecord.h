#pragma once

#include "edit/EditSettings.h"
#include "library/PhotoMarks.h"
#include "library/PhotoMeta.h"
#include "library/Snapshot.h"
#include "util/Date.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// One photo as the catalog stores it. `PhotoItem` converts to and from it.
struct PhotoRecord {
    Uuid id;
    std::string path;  // absolute path of the photo file
    EditSettings settings;
    long long rating = 0;
    PhotoFlag flag = PhotoFlag::None;
    ColorLabel label = ColorLabel::None;
    std::vector<std::string> keywords;
    Date added;
    bool fromCamera = false;
    std::optional<std::string> exported;  // path of the latest export
    std::optional<PhotoMeta> meta;
    std::optional<Uuid> importBatch;
    std::optional<Uuid> copyOf;
    std::optional<long long> copyNumber;
    std::optional<std::vector<Snapshot>> snapshots;  // left out when empty
    std::optional<Uuid> presetID;
    std::optional<EditSettings> presetBefore;
    std::optional<double> presetAmount;  // left out at full strength

    // Every field with its stored key, once, in declaration order; the catalog reads each strictly.
    template <class Self, class Visit>
    static void forEachField(Self& r, Visit&& visit) {
        visit("id", r.id);
        visit("path", r.path);
        visit("settings", r.settings);
        visit("rating", r.rating);
        visit("flag", r.flag);
        visit("label", r.label);
        visit("keywords", r.keywords);
        visit("added", r.added);
        visit("fromCamera", r.fromCamera);
        visit("exported", r.exported);
        visit("meta", r.meta);
        visit("importBatch", r.importBatch);
        visit("copyOf", r.copyOf);
        visit("copyNumber", r.copyNumber);
        visit("snapshots", r.snapshots);
        visit("presetID", r.presetID);
        visit("presetBefore", r.presetBefore);
        visit("presetAmount", r.presetAmount);
    }

    friend bool operator==(const PhotoRecord&, const PhotoRecord&) = default;
};

void to_json(json::Json&, const PhotoRecord&);
void from_json(const json::Json&, PhotoRecord&);

}  // namespace velmora
