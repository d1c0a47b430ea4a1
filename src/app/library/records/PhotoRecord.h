#pragma once

#include "edit/EditSettings.h"
#include "library/PhotoMarks.h"
#include "library/PhotoMeta.h"
#include "library/Snapshot.h"
#include "library/StoredSettings.h"
#include "util/Date.h"
#include "util/Fields.h"
#include "util/Json.h"
#include "util/Uuid.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// One photo as the catalog stores it. `PhotoItem` converts to and from it. Read from a catalog
// file, its edit documents stay text until read (StoredSettings).
struct PhotoRecord {
    Uuid id;
    std::string path;  // absolute path of the photo file
    StoredSettings settings;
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
    std::optional<StoredSettings> presetBefore;
    std::optional<double> presetAmount;  // left out at full strength

    // Every field with its stored key, once, in declaration order; the catalog reads each strictly.
    static constexpr fields::Reading kReading = fields::Reading::Strict;
    template <class Visit>
    static void forEachField(Visit&& visit) {
        visit("id", &PhotoRecord::id);
        visit("path", &PhotoRecord::path);
        visit("settings", &PhotoRecord::settings);
        visit("rating", &PhotoRecord::rating);
        visit("flag", &PhotoRecord::flag);
        visit("label", &PhotoRecord::label);
        visit("keywords", &PhotoRecord::keywords);
        visit("added", &PhotoRecord::added);
        visit("fromCamera", &PhotoRecord::fromCamera);
        visit("exported", &PhotoRecord::exported);
        visit("meta", &PhotoRecord::meta);
        visit("importBatch", &PhotoRecord::importBatch);
        visit("copyOf", &PhotoRecord::copyOf);
        visit("copyNumber", &PhotoRecord::copyNumber);
        visit("snapshots", &PhotoRecord::snapshots);
        visit("presetID", &PhotoRecord::presetID);
        visit("presetBefore", &PhotoRecord::presetBefore);
        visit("presetAmount", &PhotoRecord::presetAmount);
    }

    friend bool operator==(const PhotoRecord&, const PhotoRecord&) = default;
};

void to_json(json::Json&, const PhotoRecord&);
void from_json(const json::Json&, PhotoRecord&);

}  // namespace velmora
