#pragma once

#include "library/CatalogFile.h"
#include "library/CatalogText.h"
#include "util/Error.h"
#include "util/Uuid.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

// A catalog file's text split into its parts, so a large catalog can be read piece by piece: the
// catalog without its photos, then the photos in runs. Splitting looks only at brackets, commas
// and strings (JsonOutline); each photo is then parsed on its own, side by side, and its light
// fields decoded straight into the record through the JSON rules of every field. Edit documents
// are checked but stay text until read (StoredSettings). The parts are views into `text`.
class CatalogReader {
public:
    // Most containers nested in one photo record; a deeper record makes the file unreadable, as
    // any document nested beyond what the JSON helper parses.
    static constexpr int kDeepestRecord = 64;

    // Finds the parts; fails when the text is no JSON object.
    static Result<CatalogReader> open(std::shared_ptr<const CatalogText> text);

    // Everything but the photos. Albums, folders and trash entries that do not read are left out
    // and named in `skipped`; a missing or mistyped top-level key fails.
    Result<CatalogFile> head(std::vector<std::string>& skipped) const;

    std::size_t photoCount() const { return m_photos.size(); }
    // Photos [begin, end) in file order, decoded side by side. A photo that does not read is left
    // out and named in `skipped`; one that is not even JSON fails the run. The pages of the run's
    // text go back to the page cache afterwards.
    Result<PhotoRun> photos(std::size_t begin, std::size_t end, std::vector<std::string>& skipped) const;
    // The same for photos [begin, end) in runs of `perRun`, each handed to `take` in file order
    // once all of it is read, while the photos after it are read on. Before each run, a stop
    // requested ends the reading: Stopped. Fails as `photos` does, after the runs before.
    //
    // A list needs no edit document, so the photos go out with theirs unchecked: once the last
    // run is taken, `listed` hears it and the documents are checked, side by side. A document
    // that is no JSON then fails the read as it would have failed its run; a photo that turns
    // out not to read is named in `skipped` and in `withdrawn`, for the receiver to drop.
    enum class RunsEnd { Done, Stopped };
    Result<RunsEnd> runs(std::size_t begin, std::size_t end, std::size_t perRun, std::vector<std::string>& skipped,
                         std::stop_token stop, const std::function<void(PhotoRun)>& take,
                         const std::function<void()>& listed = {}) const;
    // The photos handed over that the check of their documents left out, by id.
    const std::vector<Uuid>& withdrawn() const { return m_withdrawn; }

    // Reads newer texts in place of some photos (by position) and keys, before anything is read:
    // the photos' bytes lie in `source`. Read by the same rules, they are decoded once, side by
    // side with the rest.
    void overlay(std::shared_ptr<const CatalogText> source,
                 const std::vector<std::pair<std::size_t, std::string_view>>& photos,
                 std::vector<std::pair<std::string, json::Json>> keys);
    // Puts the file's own keys back, when the overlaid ones do not read as a catalog.
    void dropOverlaidKeys();
    // Overlaid photos that did not read, each read from the file instead.
    const std::vector<std::string>& overlayFailures() const { return m_overlayFailures; }

private:
    std::shared_ptr<const CatalogText> m_text;
    json::Json m_head = json::Json::object();
    std::vector<std::string_view> m_photos;
    // Where overlaid photos' texts lie, which they are, and the file's own texts (whose pages a
    // read gives back).
    std::shared_ptr<const CatalogText> m_overlaySource;
    std::vector<bool> m_overlaid;
    std::vector<std::string_view> m_filePhotos;
    std::map<std::string, std::optional<json::Json>> m_headBefore;  // the keys overlaid, as the file had them
    mutable std::vector<std::string> m_overlayFailures;
    mutable std::vector<Uuid> m_withdrawn;
};

// Takes the photos of `withdrawn` out of the run.
void dropWithdrawn(PhotoRun& run, const std::vector<Uuid>& withdrawn);

}  // namespace velmora
