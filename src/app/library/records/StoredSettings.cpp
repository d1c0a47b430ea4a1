/*
 * Keeps an edit document as stored JSON text, as decoded EditSettings or as both, in a Cell behind
 * a shared pointer. Text is decoded on the first call that needs the settings, and both are kept
 * from then on. Neutrality and equality are answered from facts already at hand where possible,
 * with decoding as the last resort.
 */
#include "library/StoredSettings.h"

#include "util/Log.h"

#include <atomic>
#include <mutex>

namespace velmora {

struct StoredSettings::Cell {
    StoredJson text;
    std::optional<bool> told;  // neutral or not, known when the cell was made
    mutable std::once_flag decoding;
    mutable std::unique_ptr<const EditSettings> settings;  // none until the text is decoded
    mutable bool decodedNeutral = false;
    mutable std::atomic<bool> ready = false;

    const EditSettings& decoded() const {
        // Threads that arrive together wait for a single decoding; afterwards the settings no
        // longer change, and the returned reference is valid while the cell lives.
        if (text) std::call_once(decoding, [this] { decode(); });
        return *settings;
    }

    void decode() const {
        auto read = json::decode<EditSettings>(text.text);
        // The reader checked the text before it kept it: failing here is a fault of ours, logged.
        if (!read) Log::error("catalog", "a stored edit document does not read: " + read.error().message);
        // An unreadable document becomes the default settings, so get() still has something to
        // return; the text stays as it was.
        settings = std::make_unique<const EditSettings>(read ? std::move(*read) : EditSettings{});
        decodedNeutral = *settings == EditSettings::neutral();
        // Set last, because neutralWithoutDecoding() reads decodedNeutral without the once flag as
        // soon as it sees ready.
        ready = true;
    }
};

std::shared_ptr<const StoredSettings::Cell> StoredSettings::decodedCell(EditSettings settings) {
    auto cell = std::make_shared<Cell>();
    cell->told = settings == EditSettings::neutral();
    cell->settings = std::make_unique<const EditSettings>(std::move(settings));
    cell->ready = true;
    return cell;
}

StoredSettings::StoredSettings() {
    // Default-constructed values share this cell, so comparing two of them ends at the pointer
    // check.
    static const std::shared_ptr<const Cell> defaults = decodedCell(EditSettings{});
    m_cell = defaults;
}

StoredSettings::StoredSettings(EditSettings settings) : m_cell(decodedCell(std::move(settings))) {}

StoredSettings StoredSettings::fromText(StoredJson text, std::optional<bool> neutral) {
    auto cell = std::make_shared<Cell>();
    cell->text = std::move(text);
    // A given value is later returned without a look at the text; nullopt makes isNeutral()
    // decode.
    cell->told = neutral;
    return StoredSettings(std::move(cell));
}

const EditSettings& StoredSettings::get() const { return m_cell->decoded(); }

bool StoredSettings::isNeutral() const {
    if (m_cell->told) return *m_cell->told;
    m_cell->decoded();
    return m_cell->decodedNeutral;
}

std::optional<bool> StoredSettings::neutralWithoutDecoding() const {
    if (m_cell->told) return m_cell->told;
    if (m_cell->ready) return m_cell->decodedNeutral;
    return std::nullopt;
}

const StoredJson* StoredSettings::text() const { return m_cell->text ? &m_cell->text : nullptr; }

bool StoredSettings::isDecoded() const { return m_cell->ready; }

bool operator==(const StoredSettings& a, const StoredSettings& b) {
    if (a.m_cell == b.m_cell) return true;
    // Equal text is an equal document, decoded or not.
    if (a.m_cell->text && b.m_cell->text && a.m_cell->text.text == b.m_cell->text.text) return true;
    // Different texts can still hold equal documents, for example with keys in another order, so
    // this decodes where needed.
    return a.get() == b.get();
}

}  // namespace velmora

namespace velmora::json {

bool Codec<StoredSettings>::read(const Json& j, StoredSettings& out) {
    EditSettings settings;
    if (!Codec<EditSettings>::read(j, settings)) return false;
    // The new value has no text, so it is later written by encoding its settings.
    out = StoredSettings(std::move(settings));
    return true;
}

Json Codec<StoredSettings>::write(const StoredSettings& value) {
    if (const StoredJson* text = value.text()) {
        // A Json tree needs the text parsed; encodePhotoRecord avoids this by inserting the text
        // itself.
        auto stored = parse(text->text);
        if (!stored) throw WriteError(stored.error().message);
        return std::move(*stored);
    }
    return Codec<EditSettings>::write(value.get());
}

}  // namespace velmora::json
