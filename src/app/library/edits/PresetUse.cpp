// Presets on photos: apply at a strength, take off, and the user's own presets.
#include "library/PresetUse.h"

#include "library/Desktop.h"
#include "library/Editing.h"
#include "library/Questions.h"
#include "library/SelectionState.h"
#include "library/StandardDefaults.h"

#include "edit/LUTStore.h"
#include "edit/XMPPreset.h"
#include "library/Navigation.h"
#include "service/Usage.h"
#include "util/FileIO.h"
#include "util/Localized.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include <QPointer>

namespace velmora {
namespace {

std::string lowercase(std::string text) {
    // Works byte by byte, through unsigned char because tolower is undefined for negative values.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Puts the separator before each name but the first, so "a" and "b" give "a, b" and an empty list
// gives an empty string.
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

// What a preset saved from a photo keeps of it: no crop, no hand retouching, no source.
EditSettings presetSettings(EditSettings settings, std::optional<std::string> source) {
    // The settings come in by value, so clearing these parts leaves the photo's own crop and
    // retouching alone. The caller decides the source: none for a newly saved preset, the earlier
    // one for an update.
    settings.crop = CropSettings{};
    settings.manual = ManualRetouch{};
    settings.presetSource = std::move(source);
    return settings;
}

}  // namespace

PresetUse::PresetUse(Parts parts) : m_parts(std::move(parts)) {
    // Passes changes of the clipboard on as this object's own signal, so listeners need not know
    // the clipboard.
    connect(&m_clipboard, &EditClipboard::changed, this, &PresetUse::clipboardChanged);
}

void PresetUse::restorePresets() {
    // Assigning replaces the whole list, so a second call does not double it. Built-in presets
    // come first and the user's own follow; with nothing stored, only the built-in ones remain.
    m_presets = Preset::builtIns();
    if (const auto stored = loadStored<std::vector<Preset>>("userPresets", m_parts.store))
        m_presets.insert(m_presets.end(), stored->begin(), stored->end());
}

void PresetUse::apply(const Preset& preset) {
    // Counted once per use, however many photos are targeted.
    Usage::shared().add(preset.builtIn ? "preset.builtin" : "preset.own", 1);
    Preset working = preset;
    working.settings.presetSource.reset();
    // The working copy no longer says where it came from, so strip here what must not travel.
    if (preset.fromElsewhere()) working.settings = withoutLocalPaths(std::move(working.settings));
    const std::vector<PhotoRef> photos = m_parts.selection.targets();
    for (const PhotoRef& item : photos) {
        // The state before the preset is taken only when no complete preset record exists.
        // Applying A and then B keeps the state from before A, so taking B off does not bring A
        // back.
        if (!item->presetID || !item->presetBefore) item->presetBefore = item->settings();
        item->presetID = preset.id;
        // A newly applied preset starts at full strength, even if the one before it had been
        // turned down.
        item->presetAmount = 1;
        m_parts.editing.setSettings(settingsApplying(working, *item), item, true);
    }
    m_parts.navigation.setLastMessage(
        localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Áp preset “%@” cho %n ảnh"), photos.size(), {preset.name}));
}

double PresetUse::presetAmountPercent() const {
    const PhotoRef item = m_parts.selection.current();
    // The amount is kept as a fraction and shown as a percentage: 0.5 gives 50. Without a photo
    // the answer is 100, the full strength.
    return item ? item->presetAmount * 100 : 100;
}

void PresetUse::setPresetAmount(double amount) {
    for (const PhotoRef& item : m_parts.selection.targets()) {
        // Targets without a preset are passed over, so a mixed selection changes only the photos
        // that have one.
        if (!item->presetID || !item->presetBefore) continue;
        const auto preset =
            std::find_if(m_presets.begin(), m_presets.end(), [&](const Preset& p) { return p.id == *item->presetID; });
        // A preset that is no longer in the list cannot be worked out again; the photo then keeps
        // its present look and amount.
        if (preset == m_presets.end()) continue;
        item->presetAmount = amount;
        // Both ends of the blend are worked out anew on each call, not taken from the last blended
        // result. Going from 1 to 0.5 and back to 1 therefore does not pile one blend on another.
        const EditSettings base = settingsWithoutPreset(*item);
        const EditSettings full = settingsApplying(*preset, *item);
        m_parts.editing.setSettings(EditSettings::blend(base, full, amount), item, true);
    }
}

void PresetUse::removePreset() {
    std::size_t count = 0;
    for (const PhotoRef& item : m_parts.selection.targets()) {
        if (!item->presetBefore || !item->presetID) continue;
        // The settings without the preset are worked out while the preset record is still on the
        // photo; the fields are cleared only afterwards.
        m_parts.editing.setSettings(settingsWithoutPreset(*item), item, true);
        item->presetID.reset();
        item->presetBefore.reset();
        item->presetAmount = 1;
        ++count;
    }
    // The count covers only photos that had a preset; with none, the status line keeps its earlier
    // message.
    if (count > 0)
        m_parts.navigation.setLastMessage(
            localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã bỏ preset cho %n ảnh"), count));
}

void PresetUse::saveCurrentAsPreset(const std::string& name) {
    const PhotoRef item = m_parts.selection.current();
    if (!item) return;
    Preset preset(Uuid::random(), name, presetSettings(item->settings(), std::nullopt), false, std::nullopt,
                  std::nullopt, m_parts.clock());
    // The preset must be in the list before presetChanged runs, which looks it up by id to stamp
    // its time and then saves the list.
    m_presets.push_back(std::move(preset));
    Q_EMIT presetsChanged();
    presetChanged(m_presets.back().id, false);
}

void PresetUse::updatePreset(const Preset& preset) {
    const PhotoRef item = m_parts.selection.current();
    const auto stored =
        std::find_if(m_presets.begin(), m_presets.end(), [&](const Preset& p) { return p.id == preset.id; });
    // Needs a photo to read from and a user preset still in the list. The argument only identifies
    // the preset and gives its source; the entry in the list is the one that changes.
    if (!item || stored == m_presets.end() || preset.builtIn) return;
    // Replaces the preset's settings as a whole instead of merging them. Photos that already use
    // the preset are not touched here.
    stored->settings = withoutAIResults(presetSettings(item->settings(), preset.settings.presetSource));
    Q_EMIT presetsChanged();
    presetChanged(preset.id, false);
}

void PresetUse::renamePreset(const Preset& preset, const std::string& name) {
    const auto stored =
        std::find_if(m_presets.begin(), m_presets.end(), [&](const Preset& p) { return p.id == preset.id; });
    // Built-in presets keep their names, and a preset that has left the list is ignored.
    if (stored == m_presets.end() || preset.builtIn) return;
    stored->name = name;
    Q_EMIT presetsChanged();
    presetChanged(preset.id, false);
}

void PresetUse::deletePreset(const Preset& preset) {
    if (preset.builtIn) return;
    std::erase_if(m_presets, [&](const Preset& p) { return p.id == preset.id; });
    Q_EMIT presetsChanged();
    Q_EMIT presetDeleted(preset.id);
    presetChanged(preset.id, true);
}

void PresetUse::deletePresetAsking(const Preset& preset) {
    if (preset.builtIn) return;
    // Whether the preset holds an imported LUT decides only the wording of the question and its
    // note; the confirmed step is the same for both.
    const bool lut = preset.importedLUT().has_value();
    const std::string title = lut ? localized(QT_TRANSLATE_NOOP("Velmora", "Xóa LUT “%@”?"), {preset.name})
                                  : localized(QT_TRANSLATE_NOOP("Velmora", "Xóa preset “%@”?"), {preset.name});
    const std::string note = lut ? localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh đang dùng LUT này vẫn giữ màu của nó."))
                                 : localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh đã áp vẫn giữ chỉnh sửa."));
    m_parts.questions.ask(
        {.title = title,
         .message = localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác, khôi phục được trong 30 ngày.")) +
                    " " + note,
         .confirmButton = localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển vào Thùng rác")),
         .cancelButton = localized(QT_TRANSLATE_NOOP("Velmora", "Hủy")),
         .textField = std::nullopt,
         .warning = true,
         .confirmed = [this, preset](const std::string&) { Q_EMIT trashWanted(preset); }});
}

void PresetUse::chooseAndImportPresets(std::vector<std::string> extensions) {
    // The file dialog may answer after this object is gone, so the callback checks a guarded
    // pointer before importing.
    chooseFiles(localized(QT_TRANSLATE_NOOP("Velmora", "Chọn file preset")), std::move(extensions),
                [self = QPointer<PresetUse>(this)](const std::vector<std::filesystem::path>& files) {
                    if (self) self->importPresets(files);
                });
}

void PresetUse::chooseCubes(std::function<void(const std::vector<std::filesystem::path>&)> done) {
    chooseFiles(localized(QT_TRANSLATE_NOOP("Velmora", "Chọn file .cube")), {"cube"}, std::move(done));
}

void PresetUse::chooseFiles(const std::string& message, std::vector<std::string> extensions,
                            std::function<void(const std::vector<std::filesystem::path>&)> done) {
    Desktop::FileChoice choice;
    choice.prompt = localized(QT_TRANSLATE_NOOP("Velmora", "Nhập"));
    choice.message = message;
    // The choice is filtered after the dialog closes. Both the filter and the callback are moved
    // into the handler because this function may return before the user answers.
    m_parts.desktop->chooseFilesOrFolders(
        choice, [extensions = std::move(extensions), done = std::move(done)](Desktop::Chosen chosen) {
            if (!chosen) return;
            std::vector<std::filesystem::path> files;
            for (const auto& file : *chosen) {
                // The file's extension is lowered and loses its dot, while the wanted ones are
                // compared as given. Callers must therefore pass them as "cube", not ".cube" or
                // "CUBE"; a file named "Look.CUBE" then matches.
                std::string extension = lowercase(file.extension().string());
                if (!extension.empty()) extension.erase(0, 1);
                if (std::find(extensions.begin(), extensions.end(), extension) != extensions.end())
                    files.push_back(file);
            }
            // The callback runs only with at least one matching file; a cancelled dialog or a
            // choice with no match ends silently.
            if (!files.empty()) done(files);
        });
}

void PresetUse::importPresets(const std::vector<std::filesystem::path>& files) {
    long long imported = 0;
    // Failures are gathered instead of ending the import, so one bad file does not hold back the
    // rest. The skipped names are a set, so a part missing from five files is named once in the
    // message.
    std::vector<std::string> unreadable;
    std::set<std::string> skipped;
    const auto add = [&](std::string name, EditSettings settings) {
        // Marks where the settings came from, for both kinds of file, before they become a preset.
        settings.presetSource = "imported";
        m_presets.emplace_back(Uuid::random(), std::move(name), std::move(settings), false, Preset::Kind::Color,
                               std::nullopt, m_parts.clock());
        Q_EMIT presetsChanged();
        // Runs for each preset, so importing three files stamps, saves and asks for a sync three
        // times; the presets already added stay stored if a later file fails.
        presetChanged(m_presets.back().id, false);
        ++imported;
    };
    // Each unreadable file with why, so the user knows what to fix.
    const auto refuse = [&](const std::filesystem::path& file, const std::string& why) {
        unreadable.push_back(file.filename().string() + " (" + why + ")");
    };
    const auto unreadableFile = [&](const std::string& why) { unreadable.push_back(why); };  // it names the file
    for (const std::filesystem::path& file : files) {
        const std::string stem = file.stem().string();
        // Here the dot stays, as the path returns it, unlike in chooseFiles. Every file that is
        // not a .cube is tried as an XMP preset.
        if (lowercase(file.extension().string()) == ".cube") {
            // The read has an upper size, so an oversized file is reported as unreadable instead
            // of being loaded whole.
            const auto text = files::readAtMost(file, LUTStore::kMaxFileBytes);
            if (!text) {
                unreadableFile(text.error().message);
                continue;
            }
            const auto lut = LUTStore::shared().addText(*text, stem);
            if (!lut) {
                refuse(file, lut.error().message);
                continue;
            }
            EditSettings settings;
            // The preset starts from default settings and carries only what the LUT store returned
            // for this text.
            settings.basic.extra.lut = *lut;
            add(stem, std::move(settings));
        } else {
            const auto text = files::readAtMost(file, files::kMaxDocumentBytes);
            if (!text) {
                unreadableFile(text.error().message);
                continue;
            }
            // The file's stem is handed to the parser, but the preset takes its name from the
            // parsed result.
            const auto result = XMPPreset::parse(*text, stem);
            if (!result) {
                refuse(file, localized(QT_TRANSLATE_NOOP("Velmora", "không phải preset XMP")));
                continue;
            }
            EditSettings settings;
            settings.basic = result->basic;
            add(result->name, std::move(settings));
            skipped.insert(result->skipped.begin(), result->skipped.end());
        }
    }
    // Reached even when no file could be imported, so the message can then report zero presets
    // together with the reasons.
    Usage::shared().add("preset.import", imported);
    std::string message = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đã nhập %n preset"), imported);
    if (!unreadable.empty())
        message += " · " + localized(QT_TRANSLATE_NOOP("Velmora", "không đọc được: %@"), {joined(unreadable)});
    if (!skipped.empty())
        message += " · " + localized(QT_TRANSLATE_NOOP("Velmora", "bỏ qua phần Velmora chưa có: %@"),
                                     {joined({skipped.begin(), skipped.end()})});
    m_parts.navigation.setLastMessage(message);
}

void PresetUse::saveUserPresets() const {
    // Built-in presets are left out because restorePresets adds them itself; storing them would
    // make them appear twice after the next load.
    std::vector<Preset> own;
    std::copy_if(m_presets.begin(), m_presets.end(), std::back_inserter(own),
                 [](const Preset& p) { return !p.builtIn; });
    saveStored(own, "userPresets", m_parts.store);
}

void PresetUse::editPresets(const std::function<void(std::vector<Preset>&)>& change) {
    // The caller changes the list directly, and only the signal follows. Nothing is stamped or
    // saved and no sync is asked for, which sets this apart from the paths that end in
    // presetChanged.
    change(m_presets);
    Q_EMIT presetsChanged();
}

// The last step of a change to the user's presets: record the time, save, then ask for a sync. The
// order matters, since saving first would store the old time and a sync asked for earlier could
// meet the old list.
void PresetUse::presetChanged(const Uuid& id, bool deleted) {
    const Date now = m_parts.clock();
    if (deleted) {
        // The stored map is loaded and extended, so records of earlier deletions stay. With
        // nothing stored yet it starts empty.
        std::map<std::string, double> tombstones =
            loadStored<std::map<std::string, double>>("presetTombstones", m_parts.store)
                .value_or(std::map<std::string, double>{});
        // The deletion time is kept in whole milliseconds since 1970: 1700000000.1234 seconds
        // becomes 1700000000123. Deleting the same id again overwrites its time.
        tombstones[id.string()] = std::round(now.unixSeconds() * 1000);
        saveStored(tombstones, "presetTombstones", m_parts.store);
    } else {
        const auto stored =
            std::find_if(m_presets.begin(), m_presets.end(), [&](const Preset& p) { return p.id == id; });
        // An id not in the list gets no stamp, but the list is still saved and the sync still
        // requested.
        if (stored != m_presets.end()) stored->updatedAt = now;
    }
    saveUserPresets();
    Q_EMIT presetSyncRequested();
}

}  // namespace velmora
