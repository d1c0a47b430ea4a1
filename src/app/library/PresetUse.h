#pragma once

#include "edit/Preset.h"
#include "library/EditClipboard.h"
#include "library/PhotoItem.h"
#include "library/SettingsPart.h"
#include "util/Uuid.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

class Library;

// The presets and what photos do with them: applying one at a strength, taking it off, the
// user's own presets with their sync marks, and the copy, paste and sync of settings parts
// between photos. Edits go through the library's undoable setSettings.
class PresetUse : public QObject {
    Q_OBJECT

public:
    // Edits the targets of `library`, which outlives it, and keeps the user presets in its store.
    explicit PresetUse(Library& library);

    // The built-in presets, then the user's own in their stored order.
    const std::vector<Preset>& presets() const { return m_presets; }
    // Reads the user presets of the library's store again after the built-in ones.
    void restorePresets();

    void apply(const Preset& preset);
    // The current photo's preset strength in percent; 100 without a current photo.
    double presetAmountPercent() const;
    void setPresetAmountPercent(double percent) { setPresetAmount(percent / 100); }
    void setPresetAmount(double amount);
    void removePreset();
    void saveCurrentAsPreset(const std::string& name);
    void updatePreset(const Preset& preset);
    void renamePreset(const Preset& preset, const std::string& name);
    void deletePreset(const Preset& preset);
    void deletePresetAsking(const Preset& preset);
    // `.cube` files become LUT presets, other files are read as XMP presets.
    void importPresets(const std::vector<std::filesystem::path>& files);
    void saveUserPresets() const;
    // After every change of a user preset: its change date or tombstone, the stored list, the sync.
    void presetChanged(const Uuid& id, bool deleted);
    // Changes the preset list in place (the preset sync and community downloads do), then
    // announces it; the caller reports changes of user presets through presetChanged.
    void editPresets(const std::function<void(std::vector<Preset>&)>& change);

    // The last copy, kept on the system clipboard: the whole document, the parts a paste takes
    // and the photo it came from.
    std::optional<EditClipboard::Entry> clipboard() const { return m_clipboard.entry().value_or(std::nullopt); }
    void copySettings(const std::set<SettingsPart>& parts);
    void pasteSettings();
    void sync(const std::set<SettingsPart>& parts, const std::vector<PhotoRef>& photos);
    // The photo's settings with a preset applied, and with its linked preset taken out.
    EditSettings settingsApplying(const Preset& preset, const PhotoItem& photo) const;
    EditSettings settingsWithoutPreset(const PhotoItem& photo) const;

Q_SIGNALS:
    void presetsChanged();
    // A user preset changed: the preset sync schedules a run.
    void presetSyncRequested();
    void clipboardChanged();

private:
    // Restoring a trashed preset puts it back into the list.
    friend class TrashBin;

    Library& m_library;
    std::vector<Preset> m_presets;
    EditClipboard m_clipboard;
};

}  // namespace velmora
