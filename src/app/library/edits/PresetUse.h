#pragma once

#include "edit/Preset.h"
#include "library/EditClipboard.h"
#include "library/PhotoItem.h"
#include "library/SettingsPart.h"
#include "util/Date.h"
#include "util/Uuid.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {

class Desktop;
class Editing;
class Navigation;
class Questions;
class SelectionState;
class UserDefaults;

// The presets and what photos do with them: applying one at a strength, taking it off, the
// user's own presets with their sync marks, and the copy, paste and sync of settings parts
// between photos. Edits go through the undo history.
class PresetUse : public QObject {
    Q_OBJECT

public:
    // The parts it edits through, asks and tells with, the store of the user presets, the clock
    // of their change dates and the library's desktop slot (tests fill it with their own); all
    // outlive it.
    struct Parts {
        const SelectionState& selection;
        Editing& editing;
        Navigation& navigation;
        Questions& questions;
        UserDefaults& store;
        std::function<Date()> clock;
        const std::shared_ptr<Desktop>& desktop;
    };
    explicit PresetUse(Parts parts);

    // The built-in presets, then the user's own in their stored order.
    const std::vector<Preset>& presets() const { return m_presets; }
    // The store the user presets live in (records about them sit beside them) and the clock of
    // their change dates.
    UserDefaults& store() const { return m_parts.store; }
    Date now() const { return m_parts.clock(); }
    // Reads the user presets of the store again after the built-in ones.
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
    // Asks for preset files and imports those of the given types ("cube", "xmp"), whatever else
    // the chooser let through. Returns at once.
    void chooseAndImportPresets(std::vector<std::string> extensions);
    // Asks for `.cube` files and hands `done` those chosen, whatever else the chooser let through;
    // `done` does not run when none was chosen. Returns at once.
    void chooseCubes(std::function<void(const std::vector<std::filesystem::path>&)> done);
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
    // A preset was deleted: settings that name it let it go.
    void presetDeleted(const velmora::Uuid& id);
    // The user confirmed moving the preset to the trash.
    void trashWanted(const velmora::Preset& preset);

private:
    // Restoring a trashed preset puts it back into the list.
    friend class TrashBin;

    // The chooser with `message` above its list; `done` gets the chosen files of the given types.
    void chooseFiles(const std::string& message, std::vector<std::string> extensions,
                     std::function<void(const std::vector<std::filesystem::path>&)> done);

    Parts m_parts;
    std::vector<Preset> m_presets;
    EditClipboard m_clipboard;
};

}  // namespace velmora
