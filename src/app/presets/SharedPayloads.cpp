/*
 * Builds the payloads that carry a preset or a LUT to another machine, and takes them in again on
 * arrival. On the way out, settings pass through `forSharing` and the LUT file is packed, or the
 * whole payload fails with a message for the user. On the way in, a LUT already in the shared
 * store is used as it is; otherwise its text must unpack and look like a LUT before it is added.
 */
#include "presets/SharedPayloads.h"

#include "edit/LUTStore.h"
#include "presets/PackedLUT.h"
#include "util/JsonFields.h"
#include "util/Localized.h"

namespace velmora {
namespace {

constexpr double kEmbeddedAbove = 0.5;  // percent: a weaker LUT is named but not carried

tl::expected<SharedLUT, API::Failure> sharedLUT(const LUTRef& ref) {
    const auto cube = packed::packLUT(ref.id);
    if (!cube)
        return tl::unexpected(API::Failure::described(localized(
            QT_TRANSLATE_NOOP("Velmora", "Không tìm thấy file LUT “%@” trên máy này. Nhập lại LUT rồi chia sẻ."),
            {ref.name})));
    // A text of exactly the maximum length still passes.
    if (cube->size() > packed::kMaxPackedLength)
        return tl::unexpected(API::Failure::described(localized(
            QT_TRANSLATE_NOOP("Velmora", "LUT “%@” quá lớn để chia sẻ. Dùng LUT 33 điểm hoặc nhỏ hơn."), {ref.name})));
    return SharedLUT{ref.id, ref.name, *cube};
}

}  // namespace

EditSettings forSharing(EditSettings settings) {
    settings.beauty.faceTags.clear();
    // The picture's path goes just below, so the mode cannot go on asking for a picture.
    if (settings.background.mode == BackgroundSettings::Mode::Image)
        settings.background.mode = BackgroundSettings::Mode::Original;
    settings.background.imagePath.reset();
    settings.manual = ManualRetouch{};
    settings.presetSource.reset();
    return settings;
}

std::optional<LUTRef> installLUT(const SharedLUT& lut) {
    LUTStore& store = LUTStore::shared();
    // The id comes from the payload, so its form is checked before the store is asked. The name is
    // the payload's, even for a stored LUT.
    if (LUTStore::isValidId(lut.id) && store.has(lut.id)) return LUTRef{lut.id, lut.name, 100};
    const auto text = packed::unpack(lut.cube);
    if (!text || !packed::plausibleLUT(*text)) return std::nullopt;
    return store.add(*text, lut.name);
}

tl::expected<SharedPresetPayload, API::Failure> SharedPresetPayload::make(std::string name,
                                                                          const EditSettings& settings) {
    SharedPresetPayload payload;
    payload.name = std::move(name);
    payload.settings = forSharing(settings);
    // At exactly 0.5 the file is left out, while the reference stays in the settings with its id,
    // name and amount.
    if (const auto& ref = payload.settings.basic.extra.lut; ref && ref->amount > kEmbeddedAbove) {
        auto lut = sharedLUT(*ref);
        if (!lut) return tl::unexpected(lut.error());
        payload.lut = std::move(*lut);
    }
    return payload;
}

EditSettings SharedPresetPayload::settingsInstallingLUT() const {
    // A decoded payload need not have been built by `make`, so its settings may still hold what
    // sharing removes.
    EditSettings cleaned = forSharing(settings);
    auto& ref = cleaned.basic.extra.lut;
    if (!ref || !lut) return cleaned;
    if (LUTStore::isValidId(ref->id) && LUTStore::shared().has(ref->id)) return cleaned;
    const auto text = packed::unpack(lut->cube);
    if (!text || !packed::plausibleLUT(*text)) return cleaned;
    // When the store refuses the file, the reference keeps the sender's id.
    if (const auto stored = LUTStore::shared().add(*text, lut->name)) ref->id = stored->id;
    return cleaned;
}

tl::expected<SharedLUTPayload, API::Failure> SharedLUTPayload::make(const LUTRef& ref) {
    auto lut = sharedLUT(ref);
    if (!lut) return tl::unexpected(lut.error());
    SharedLUTPayload payload;
    payload.lut = std::move(*lut);
    return payload;
}

// Unpacks the whole text on each call; none when it does not unpack.
std::optional<long long> SharedLUTPayload::size() const {
    const auto text = packed::unpack(lut.cube);
    return text ? packed::lutSize(*text) : std::nullopt;
}

void to_json(json::Json& j, const SharedLUT& r) { json::writeFields(j, r); }
void from_json(const json::Json& j, SharedLUT& r) { json::readFields(j, r); }
void to_json(json::Json& j, const SharedPresetPayload& r) { json::writeFields(j, r); }
void from_json(const json::Json& j, SharedPresetPayload& r) { json::readFields(j, r); }
void to_json(json::Json& j, const SharedLUTPayload& r) { json::writeFields(j, r); }
void from_json(const json::Json& j, SharedLUTPayload& r) { json::readFields(j, r); }

}  // namespace velmora
