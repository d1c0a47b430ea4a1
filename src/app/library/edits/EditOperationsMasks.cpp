// Local masks of the current photo: adding, changing, duplicating and removing masks and their
// components, each as one settings change with undo, with the mask selection kept consistent.
#include "library/EditOperations.h"

#include "library/Desktop.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/MaskKinds.h"
#include "library/SelectionState.h"
#include "render/EditRenderer.h"
#include "util/Localized.h"

#include <QPointer>
#include <algorithm>

#include <cctype>
#include <filesystem>

namespace velmora {
namespace {

// Gives the extension as the list of image extensions is asked for it: without the dot and in
// lower case, so "Photo.JPG" gives "jpg". A name without an extension gives an empty string, and
// the check before erase keeps that case from being touched. The cast to unsigned char matters
// because tolower is undefined for negative char values.
std::string lowerExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension;
}

// Returns a pointer into the vector passed in, usually a copy of the photo's settings. It holds
// only until that vector grows, shrinks or goes away, and a change made through it reaches the
// photo only once the copy is handed to setSettings. An empty id and an id that matches no mask
// both give null.
LocalAdjustment* findMask(std::vector<LocalAdjustment>& local, const std::optional<Uuid>& id) {
    if (!id) return nullptr;
    const auto found = std::find_if(local.begin(), local.end(), [&](const LocalAdjustment& a) { return a.id == *id; });
    return found == local.end() ? nullptr : &*found;
}

// The tone values whose change hides the overlay, so the photographer sees the effect.
bool toneDiffers(const LocalAdjustment& a, const LocalAdjustment& b) {
    // Exposure and amount are compared by name and the other sliders through the key table, the
    // same split setMaskValue makes. Changes to the name, the flags or the components do not count
    // as tone here. The comparison is exact, so the smallest slider move counts.
    if (a.exposure != b.exposure || a.amount != b.amount) return true;
    const auto& keys = LocalAdjustment::adjustmentKeys();
    return std::any_of(keys.begin(), keys.end(), [&](const auto& key) { return a.*key.field != b.*key.field; });
}

// Taking the first component is how a newly selected mask gets its component selection. A mask
// without components gives no id, which clears that selection instead of leaving one from another
// mask.
std::optional<Uuid> firstComponent(const LocalAdjustment& mask) {
    if (mask.components.empty()) return std::nullopt;
    return mask.components.front().id;
}

}  // namespace

void EditOperations::addMask(MaskComponent::Kind kind) {
    const PhotoRef item = m_parts.selection.current();
    if (!item) return;
    // A copy of the photo's settings; the photo itself stays as it was until setSettings stores
    // the copy.
    EditSettings settings = item->settings();
    LocalAdjustment mask(kind);
    // The number is the count of masks already there plus one: with two masks present, the new one
    // is numbered 3.
    mask.name = localized(QT_TRANSLATE_NOOP("Velmora", "Mặt nạ %lld"), {std::to_string(settings.local.size() + 1)});
    // Both ids are read before the mask is moved into the list, since the moved-from object can no
    // longer be relied on for them.
    const Uuid id = mask.id;
    const std::optional<Uuid> component = firstComponent(mask);
    settings.local.push_back(std::move(mask));
    m_parts.editing.setSettings(settings, item, true);
    // The selection changes only after the settings are stored, so whatever reacts to the new
    // selection finds the mask on the photo.
    m_parts.editTools.setSelectedLocalID(id);
    m_parts.editTools.setSelectedComponentID(component);
    m_parts.editTools.setShowMask(true);
}

// The common path for edits of the selected mask. The change runs at once on a copy of the
// settings, so callers may capture their locals by reference. Without a current photo or a
// selected mask on it, the change is never called and nothing is stored.
void EditOperations::updateMask(const std::function<void(LocalAdjustment&)>& change) {
    const PhotoRef item = m_parts.selection.current();
    if (!item) return;
    EditSettings settings = item->settings();
    LocalAdjustment* mask = findMask(settings.local, m_parts.editTools.selectedLocalID());
    if (!mask) return;
    // Kept by value because the change edits the mask in place; a reference would compare the mask
    // with itself and find no difference.
    const LocalAdjustment before = *mask;
    change(*mask);
    // Only a tone change hides the overlay. Inverting the mask or editing its components leaves it
    // showing, because those alter the very area the overlay displays.
    if (toneDiffers(before, *mask) && m_parts.editTools.showMask()) m_parts.editTools.setShowMask(false);
    m_parts.editing.setSettings(settings, item, true);
}

void EditOperations::setMaskValue(std::string_view key, double value) {
    // A pointer to member lets one setter serve all the sliders: the key picks the field, and the
    // field is then written on whichever mask is selected.
    double LocalAdjustment::*field = nullptr;
    if (key == "exposure") field = &LocalAdjustment::exposure;
    else if (key == "amount") field = &LocalAdjustment::amount;
    for (const auto& slider : LocalAdjustment::adjustmentKeys())
        if (slider.key == key) field = slider.field;
    // An unknown key ends here, before any settings are copied or stored.
    if (!field) return;
    updateMask([field, value](LocalAdjustment& mask) { mask.*field = value; });
}

void EditOperations::setMaskInvert(bool invert) {
    updateMask([invert](LocalAdjustment& mask) { mask.invert = invert; });
}

void EditOperations::resetMaskValues() {
    updateMask([](LocalAdjustment& mask) { mask.resetAdjustments(); });
}

void EditOperations::updateComponent(const std::optional<Uuid>& id, const std::function<void(MaskComponent&)>& change) {
    updateMask([&](LocalAdjustment& mask) {
        // With no id, or an id the mask does not hold, the mask stays unchanged. updateMask still
        // passes the settings on, but equal settings change nothing, so no empty undo step
        // appears.
        if (!id) return;
        const auto part = std::find_if(mask.components.begin(), mask.components.end(),
                                       [&](const MaskComponent& c) { return c.id == *id; });
        if (part != mask.components.end()) change(*part);
    });
}

void EditOperations::addComponent(MaskComponent::Kind kind, MaskComponent::Op op) {
    const PhotoRef item = m_parts.selection.current();
    if (!item) return;
    EditSettings settings = item->settings();
    // updateMask would return silently without a selected mask, and the lines after it would then
    // select a component that exists nowhere. This check stops that.
    if (!findMask(settings.local, m_parts.editTools.selectedLocalID())) return;
    MaskComponent component(kind, op);
    const Uuid id = component.id;
    updateMask([&component](LocalAdjustment& mask) { mask.components.push_back(component); });
    m_parts.editTools.setSelectedComponentID(id);
    // Set after updateMask; adding a component changes no tone value, so updateMask does not turn
    // the overlay off by itself.
    m_parts.editTools.setShowMask(true);
}

void EditOperations::removeComponent(const Uuid& component) {
    const Uuid id = component;  // the caller's may live in the settings replaced below
    const PhotoRef item = m_parts.selection.current();
    if (!item) return;
    EditSettings settings = item->settings();
    const LocalAdjustment* mask = findMask(settings.local, m_parts.editTools.selectedLocalID());
    if (!mask) return;
    // A mask is not left without components: taking the last one away removes the whole mask, and
    // removeMask then settles the selection.
    if (mask->components.size() <= 1) {
        removeMask(mask->id);
        return;
    }
    const Uuid maskID = mask->id;
    updateMask(
        [&id](LocalAdjustment& m) { std::erase_if(m.components, [&](const MaskComponent& c) { return c.id == id; }); });
    // If another component is selected, its selection stays valid and is left alone.
    if (m_parts.editTools.selectedComponentID() != id) return;
    // Read afresh from the photo, because updateMask worked on its own copy and the settings
    // copied above still hold the removed component. The last remaining component becomes
    // selected: with A, B and C and C removed, that is B.
    EditSettings stored = item->settings();
    const LocalAdjustment* now = findMask(stored.local, maskID);
    m_parts.editTools.setSelectedComponentID(now && !now->components.empty() ? std::optional(now->components.back().id)
                                                                             : std::nullopt);
}

void EditOperations::removeMask(const Uuid& mask) {
    // Copied for the same reason as in removeComponent: the reference may point into the settings
    // that setSettings replaces, and the id is needed again afterwards.
    const Uuid id = mask;
    const PhotoRef item = m_parts.selection.current();
    if (!item) return;
    EditSettings settings = item->settings();
    std::erase_if(settings.local, [&](const LocalAdjustment& a) { return a.id == id; });
    m_parts.editing.setSettings(settings, item, true);
    // Removing a mask that is not selected leaves both selections as they are.
    if (m_parts.editTools.selectedLocalID() != id) return;
    const auto& left = item->settings().local;
    if (left.empty()) {
        m_parts.editTools.setSelectedLocalID(std::nullopt);
        m_parts.editTools.setSelectedComponentID(std::nullopt);
        return;
    }
    // The last mask left takes over, with its first component. With masks A, B and C, removing a
    // selected B selects C, and removing a selected C selects B.
    const std::optional<Uuid> component = firstComponent(left.back());
    m_parts.editTools.setSelectedLocalID(left.back().id);
    m_parts.editTools.setSelectedComponentID(component);
}

void EditOperations::duplicateMask(const Uuid& mask) {
    const Uuid id = mask;
    const PhotoRef item = m_parts.selection.current();
    if (!item) return;
    EditSettings settings = item->settings();
    const auto source = std::find_if(settings.local.begin(), settings.local.end(),
                                     [&](const LocalAdjustment& a) { return a.id == id; });
    if (source == settings.local.end()) return;
    LocalAdjustment copy = *source;
    // The copy and each of its components get new ids. Masks and components are found by id, so
    // shared ones would send edits of the copy to the original.
    copy.id = Uuid::random();
    for (MaskComponent& component : copy.components) component.id = Uuid::random();
    // An unnamed mask borrows the title of its area kind, so the copy always has a base for its
    // name.
    const std::string base = source->name ? *source->name : MaskComponent::title(source->area());
    copy.name = localized(QT_TRANSLATE_NOOP("Velmora", "%@ (bản sao)"), {base});
    const Uuid copyID = copy.id;
    const std::optional<Uuid> component = firstComponent(copy);
    // Goes in right after its source instead of at the end. The insertion may move the list's
    // storage, so the source iterator must not be used after this line.
    settings.local.insert(source + 1, std::move(copy));
    m_parts.editing.setSettings(settings, item, true);
    m_parts.editTools.setSelectedLocalID(copyID);
    m_parts.editTools.setSelectedComponentID(component);
}

namespace {

// Flips one flag of a mask of the current photo, as one undoable change.
void flipMaskFlag(const SelectionState& selection, Editing& editing, const Uuid& id, bool LocalAdjustment::*flag) {
    // Works on the mask with the given id, selected or not, and changes neither the selection nor
    // the overlay. An id that is not on the current photo stores nothing.
    const PhotoRef item = selection.current();
    if (!item) return;
    EditSettings settings = item->settings();
    LocalAdjustment* found = findMask(settings.local, id);
    if (!found) return;
    found->*flag = !(found->*flag);
    editing.setSettings(settings, item, true);
}

}  // namespace

void EditOperations::flipMaskHidden(const Uuid& id) {
    flipMaskFlag(m_parts.selection, m_parts.editing, id, &LocalAdjustment::hidden);
}

void EditOperations::flipMaskInvert(const Uuid& id) {
    flipMaskFlag(m_parts.selection, m_parts.editing, id, &LocalAdjustment::invert);
}

bool EditOperations::maskKindAvailable(MaskComponent::Kind kind) const {
    const PhotoRef item = m_parts.selection.current();
    // The namespace is spelled out because this method hides the free function of the same name.
    // Without a photo the check gets a null analysis.
    return velmora::maskKindAvailable(kind, item ? item->analysis.get() : nullptr);
}

bool EditOperations::maskPeopleAvailable() const {
    const PhotoRef item = m_parts.selection.current();
    return item && item->analysis && item->analysis->personMask != nullptr;
}

void EditOperations::setMaskBrushFeather(double feather) {
    // The brush values belong to the tool, not to a photo: they go through no setSettings and
    // leave no undo step. Out-of-range input is pulled to the nearest end, so 1.4 becomes 1.0, and
    // the signal goes out even when the value stays the same.
    m_maskBrushFeather = std::clamp(feather, 0.0, 1.0);
    Q_EMIT maskBrushChanged();
}

void EditOperations::setMaskBrushFlow(double flow) {
    m_maskBrushFlow = std::clamp(flow, 0.0, 1.0);
    Q_EMIT maskBrushChanged();
}

void EditOperations::setMaskBrushAuto(bool on) {
    m_maskBrushAuto = on;
    Q_EMIT maskBrushChanged();
}

void EditOperations::setMaskBrushErase(bool on) {
    m_maskBrushErase = on;
    Q_EMIT maskBrushChanged();
}

void EditOperations::chooseBackgroundImage() {
    m_parts.desktop->chooseFilesOrFolders({.prompt = localized(QT_TRANSLATE_NOOP("Velmora", "Chọn")),
                                           .message = localized(QT_TRANSLATE_NOOP("Velmora", "Chọn ảnh nền"))},
                                          [self = QPointer<EditOperations>(this)](Desktop::Chosen chosen) {
                                              // The answer can come after this object is gone,
                                              // which empties the guarded pointer. A cancelled
                                              // dialog and an empty choice end here as well.
                                              if (!self || !chosen || chosen->empty()) return;
                                              // One image file; folders and other files are not a background.
                                              const std::filesystem::path& file = chosen->front();
                                              std::string extension = file.extension().string();
                                              if (!extension.empty()) extension.erase(0, 1);
                                              std::transform(extension.begin(), extension.end(), extension.begin(),
                                                             [](unsigned char c) { return char(std::tolower(c)); });
                                              // Passing an error code makes the file check answer
                                              // false for a path that cannot be read, instead of
                                              // throwing out of the callback.
                                              std::error_code ignored;
                                              if (!std::filesystem::is_regular_file(file, ignored) ||
                                                  !EditRenderer::imageExtensions().contains(extension))
                                                  return;
                                              // The current photo is looked up when the answer
                                              // arrives, not when the dialog opens.
                                              const PhotoRef item = self->m_parts.selection.current();
                                              if (!item) return;
                                              EditSettings settings = item->settings();
                                              settings.background.imagePath = file.string();
                                              // Path and mode go into the same settings change, so
                                              // one undo takes both back.
                                              settings.background.mode = BackgroundSettings::Mode::Image;
                                              self->m_parts.editing.setSettings(settings, item, true);
                                          });
}

void EditOperations::chooseBackgroundImageOfCurrent() {
    const PhotoRef photo = m_parts.selection.current();
    if (!photo) return;
    m_parts.desktop->chooseFilesOrFolders(
        {.prompt = localized(QT_TRANSLATE_NOOP("Velmora", "Chọn")),
         .message = localized(QT_TRANSLATE_NOOP("Velmora", "Chọn ảnh nền"))},
        [self = QPointer<EditOperations>(this), id = photo->id](Desktop::Chosen chosen) {
            const PhotoRef target = self ? self->m_parts.selection.current() : nullptr;
            // The image is used only if exactly one file was chosen and the same photo is still
            // current. A non-null target also proves that self is alive, which the last line of
            // this callback relies on.
            if (!chosen || chosen->size() != 1 || !target || target->id != id) return;
            const std::filesystem::path& file = chosen->front();
            if (!EditRenderer::imageExtensions().contains(lowerExtension(file))) return;
            EditSettings settings = target->settings();
            settings.background.imagePath = file.string();
            settings.background.mode = BackgroundSettings::Mode::Image;
            self->m_parts.editing.setSettings(settings, target, true);
        });
}

}  // namespace velmora
