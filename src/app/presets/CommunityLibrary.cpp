/*
 * Turns community items into user presets and keeps a JSON map from community id to preset id in
 * the preset store. A download looks for the item there first, then fetches it, decodes the
 * payload by kind and hands it to one of the two save functions. Those compare it with the presets
 * already held, add one only if nothing matches, and record the map entry in both cases. The
 * download then repeats its first lookup to get the preset it returns, so recording has to come
 * before that lookup.
 */
#include "presets/CommunityLibrary.h"

#include "edit/LUTStore.h"
#include "library/Navigation.h"
#include "library/PresetUse.h"
#include "presets/CommunityAPI.h"
#include "presets/LUTChoices.h"
#include "service/Api.h"
#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <QNetworkReply>
#include <QPointer>

#include <algorithm>
#include <map>

#include <qcoro/qcorotask.h>

namespace velmora::community {
namespace {

using Downloads = std::map<std::string, std::string>;

// A missing or undecodable record reads as an empty map, which leaves downloaded() with its match
// by title.
Downloads storedDownloads(const PresetUse& presets) {
    const auto stored = presets.store().json(kDownloadsKey);
    if (!stored) return {};
    return json::fromJson<Downloads>(*stored).value_or(Downloads{});
}

// Reads the whole map, sets one entry and writes it back, so the other entries stay. A known id
// gets its entry replaced; without an id nothing is recorded.
void noteDownload(const PresetUse& presets, const std::optional<std::string>& communityID, const Preset& preset) {
    if (!communityID) return;
    Downloads downloads = storedDownloads(presets);
    downloads[*communityID] = preset.id.string();
    if (const auto encoded = json::toJson(downloads)) presets.store().setJson(kDownloadsKey, *encoded);
}

// The result points into the list it was given, so it holds only until that list changes; null
// when nothing matches.
const Preset* findPreset(const std::vector<Preset>& presets, const auto& matches) {
    const auto found = std::find_if(presets.begin(), presets.end(), matches);
    return found == presets.end() ? nullptr : &*found;
}

Preset addPreset(PresetUse& presets, const std::string& name, EditSettings settings, std::optional<Preset::Kind> kind) {
    // The LUT path arrives with fresh settings, so the mark is set here for both paths; groupOf()
    // reads it to put a LUT among the downloaded ones.
    settings.presetSource = "community";
    Preset preset(Uuid::random(), name, std::move(settings), false, kind, std::nullopt, presets.now());
    presets.editPresets([&](std::vector<Preset>& list) { list.push_back(preset); });
    presets.presetChanged(preset.id, false);
    return preset;
}

API::Error plainFailure(std::string text) { return API::Error{API::Failure::described(std::move(text))}; }

std::string unreadableLUT() { return localized(QT_TRANSLATE_NOOP("Velmora", "LUT này không đọc được")); }

}  // namespace

// Names are compared exactly, case included. The number always follows the original title: with
// "Film" and "Film (2)" taken, "Film" becomes "Film (3)", not "Film (2) (2)".
std::string uniqueName(const std::vector<Preset>& presets, const std::string& title) {
    const auto taken = [&](const std::string& name) {
        return std::any_of(presets.begin(), presets.end(), [&](const Preset& p) { return p.name == name; });
    };
    std::string name = title;
    for (long long number = 2; taken(name); ++number) name = title + " (" + std::to_string(number) + ")";
    return name;
}

std::optional<Preset> downloaded(const PresetUse& presetUse, const CommunityItem& item) {
    const auto& presets = presetUse.presets();
    const Downloads downloads = storedDownloads(presetUse);
    // The match by id still finds a preset the user has renamed. An entry whose preset is gone
    // from the list falls through to the title.
    if (const auto entry = downloads.find(item.id); entry != downloads.end())
        if (const Preset* preset = findPreset(presets, [&](const Preset& p) { return p.id.string() == entry->second; }))
            return *preset;
    // The source is tested too, so a preset of the user's own that happens to share the title does
    // not pass for the download.
    if (const Preset* preset = findPreset(
            presets, [&](const Preset& p) { return p.source() == Preset::Source::Community && p.name == item.title; }))
        return *preset;
    return std::nullopt;
}

QCoro::Task<tl::expected<Preset, API::Error>> download(PresetUse& presets, Navigation& navigation, CommunityItem item,
                                                       std::optional<std::string> token) {
    if (auto existing = downloaded(presets, item)) co_return std::move(*existing);
    // Both references may dangle once the coroutine has been suspended, so after the await only
    // these guarded pointers are used.
    QPointer<PresetUse> held(&presets);
    QPointer<Navigation> status(&navigation);
    auto call = CommunityAPI::item(item.id, std::move(token));
    const auto fetched = co_await std::move(call);
    // Reported as a cancelled transfer, before the reply is looked at, since there is nothing left
    // to save into.
    if (!held || !status)
        co_return tl::unexpected(API::Error{API::TransportError{QNetworkReply::OperationCanceledError, {}}});
    if (!fetched) co_return tl::unexpected(fetched.error());
    if (!fetched->payload)
        co_return tl::unexpected(plainFailure(localized(QT_TRANSLATE_NOOP("Velmora", "Preset trống"))));
    const auto unreadable = [] {
        return plainFailure(localized(
            QT_TRANSLATE_NOOP("Velmora", "Preset này không đọc được (có thể cần bản Velmora Photo mới hơn).")));
    };
    Saved saved;
    if (fetched->isLUT()) {
        const auto payload = json::decode<SharedLUTPayload>(*fetched->payload);
        if (!payload) co_return tl::unexpected(unreadable());
        // Title and id come from the listed item, not the fetched one, so the lookup at the end
        // searches for the same values that were recorded.
        saved = saveCommunityLUT(*held, *status, *payload, item.title, item.id);
    } else {
        const auto payload = json::decode<SharedPresetPayload>(*fetched->payload);
        if (!payload) co_return tl::unexpected(unreadable());
        saved = saveCommunityPreset(*held, *status, *payload, item.title, item.id);
    }
    // False both for a payload that matched an existing preset and for a LUT that did not install;
    // neither is counted.
    if (saved.added) {
        [[maybe_unused]] auto counting = CommunityAPI::countDownload(item.id);  // runs on; its result is not needed
    }
    // Saved carries only a name, so the preset is found again through the entry just recorded. If
    // the LUT did not install there may be no entry, and the status message set by the save
    // becomes the error text.
    if (auto preset = downloaded(*held, item)) co_return std::move(*preset);
    co_return tl::unexpected(plainFailure(status->lastMessage().value_or(unreadableLUT())));
}

Saved saveCommunityPreset(PresetUse& presets, Navigation& navigation, const SharedPresetPayload& payload,
                          const std::string& title, const std::optional<std::string>& communityID) {
    EditSettings settings = payload.settingsInstallingLUT();
    // Set before the comparison, so the settings are compared in the form addPreset() stores them.
    settings.presetSource = "community";
    if (const Preset* same = findPreset(presets.presets(), [&](const Preset& p) { return p.settings == settings; })) {
        // Copied because the pointer leads into the preset list.
        const Preset existing = *same;
        // Ties the item to the preset that was already there, so the next download finds it by id
        // even though its name may differ from the title.
        noteDownload(presets, communityID, existing);
        navigation.setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora", "Preset “%@” đã có trong mục Preset"), {existing.name}));
        return {existing.name, false};
    }
    const std::string name = uniqueName(presets.presets(), title);
    const Preset preset = addPreset(presets, name, std::move(settings), std::nullopt);
    noteDownload(presets, communityID, preset);
    navigation.setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã lưu preset “%@”"), {name}));
    return {name, true};
}

Saved saveCommunityLUT(PresetUse& presets, Navigation& navigation, const SharedLUTPayload& payload,
                       const std::string& title, const std::optional<std::string>& communityID) {
    const auto installed = installLUT(payload.lut);
    if (!installed) {
        navigation.setLastMessage(unreadableLUT());
        return {title, false};
    }
    // Equality here is the id of the installed LUT, not the whole settings, so the same LUT under
    // another title is not added twice.
    if (const Preset* same = findPreset(presets.presets(), [&](const Preset& p) {
            const auto lut = p.lutOnly();
            return lut && lut->id == installed->id;
        })) {
        const Preset existing = *same;
        noteDownload(presets, communityID, existing);
        navigation.setLastMessage(
            localized(QT_TRANSLATE_NOOP("Velmora", "LUT “%@” đã có trong mục LUT màu"), {existing.name}));
        return {existing.name, false};
    }
    const std::string name = uniqueName(presets.presets(), title);
    EditSettings settings;
    // The reference takes the unique name, not the payload's, so the LUT and its preset are called
    // the same.
    settings.basic.extra.lut = LUTRef{installed->id, name, 100};
    const Preset preset = addPreset(presets, name, std::move(settings), Preset::Kind::Color);
    noteDownload(presets, communityID, preset);
    navigation.setLastMessage(localized(QT_TRANSLATE_NOOP("Velmora", "Đã lưu LUT “%@”"), {name}));
    return {name, true};
}

// Adds no preset and sets no status message. The 100 passed on does not override a strength the
// photo already has: withLUT() keeps a stored 60 at 60. True means the LUT was installed, even if
// no photo is current.
bool applyCommunityLUT(const SelectionState& selection, Editing& editing, const SharedLUTPayload& payload) {
    const auto installed = installLUT(payload.lut);
    if (!installed) return false;
    applyLUT(selection, editing, LUTRef{installed->id, payload.lut.name, 100});
    return true;
}

}  // namespace velmora::community
