#pragma once

#include "edit/EditSettings.h"
#include "library/CatalogText.h"
#include "util/Json.h"

#include <memory>
#include <optional>

namespace velmora {

// An edit document as the catalog keeps it. Read from a catalog file it stays its stored JSON
// text until something reads it, and is decoded once then, on whichever thread asks first; a
// large catalog so holds the text of its documents once and decodes only those it shows.
// Copies share the text and the decoded settings; assigning settings replaces both.
class StoredSettings {
public:
    StoredSettings();  // the default document
    // Implicit: settings in memory are stored settings.
    StoredSettings(EditSettings settings);
    // The document that `text` holds, which must be a JSON object. `neutral` says whether it
    // decodes to the neutral document, when the reader could tell without decoding it.
    static StoredSettings fromText(StoredJson text, std::optional<bool> neutral = std::nullopt);

    const EditSettings& get() const;
    // Whether these are the neutral document (the photo is unedited), decoding only when the
    // reader could not tell.
    bool isNeutral() const;
    // The same when it is known without decoding.
    std::optional<bool> neutralWithoutDecoding() const;
    // The text the settings were read from, while they are those; none for settings in memory.
    const StoredJson* text() const;
    // Whether the text was decoded already, or the settings never were text.
    bool isDecoded() const;

    friend bool operator==(const StoredSettings& a, const StoredSettings& b);

private:
    struct Cell;
    explicit StoredSettings(std::shared_ptr<const Cell> cell) : m_cell(std::move(cell)) {}
    static std::shared_ptr<const Cell> decodedCell(EditSettings settings);

    std::shared_ptr<const Cell> m_cell;
};

}  // namespace velmora

namespace velmora::json {

// Read from a document in memory the settings are decoded at once; written, stored text is
// written as it was stored (unknown keys and all), settings in memory as any document.
template <>
struct Codec<StoredSettings> {
    static bool read(const Json& j, StoredSettings& out);
    static Json write(const StoredSettings& value);
};

}  // namespace velmora::json
