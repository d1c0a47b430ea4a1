/*
 * Shows the current photo's crop as panel values and turns the panel's buttons into edits of it.
 * The getters read the photo's settings afresh, while a remembered slice of crop and photo size
 * decides when changed() goes out, which also refills the aspect rows. The buttons that alter the
 * crop go through change(), which edits a copy of the settings and hands it to Editing. Levelling
 * is left to EditOperations, whose answer comes back through a callback and is shown as a note.
 */
#include "basic/CropPanelState.h"

#include "library/CropGeometry.h"
#include "library/EditOperations.h"
#include "library/Editing.h"
#include "library/SelectionState.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <array>
#include <cstdio>
#include <optional>

namespace velmora::ui {
namespace {

struct AspectChoice {
    const char* label;
    std::optional<double> ratio;  // none: free; negative: the photo's own
};

// The position in this table is both the row order of aspects() and the index chooseAspect()
// takes, so a reordering shifts both together. The labels are only marked for translation here;
// aspects() translates them each time it builds the rows.
const std::array<AspectChoice, 10>& aspectChoices() {
    static const std::array<AspectChoice, 10> choices{{
        {QT_TRANSLATE_NOOP("CropPanel", "Tự do"), std::nullopt},
        {QT_TRANSLATE_NOOP("CropPanel", "Gốc"), -1.0},
        {"1:1", 1.0},
        {"4:5", 0.8},
        {"5:4", 1.25},
        {"2:3", 2.0 / 3},
        {"3:2", 1.5},
        {"3:4", 0.75},
        {"16:9", 16.0 / 9},
        {"9:16", 9.0 / 16},
    }};
    return choices;
}

CropSettings shownCrop(const PhotoRef& photo) { return photo ? photo->settings().crop : CropSettings{}; }

}  // namespace

CropPanelState::CropPanelState(QObject* parent) : SelectedPhotoView(parent) {
    connect(this, &CropPanelState::changed, this, [this] { m_aspects.setRows(aspects()); });
    // Filled once by hand, since no changed() has gone out yet and the rows would stay empty until
    // the first one.
    m_aspects.setRows(aspects());
}

void CropPanelState::currentPhotoChanged() {
    const PhotoRef photo = current();
    // The full size belongs to the slice because the selected aspect and photoRatio() depend on it
    // as well as on the crop. Without a photo an empty slice is compared.
    if (m_shown.changedTo(photo ? Shown{photo->settings().crop, photo->fullSize.width, photo->fullSize.height}
                                : Shown{}))
        Q_EMIT changed();
}

void CropPanelState::currentPhotoMoved() {
    // Forget before comparing, so that the values of the photo shown before take no part in the
    // decision.
    m_shown.forget();
    currentPhotoChanged();
}

void CropPanelState::setEditing(Editing* editing) {
    if (editing == m_editing) return;
    m_editing = editing;
    Q_EMIT partsChanged();
}

void CropPanelState::setEditOperations(EditOperations* operations) {
    if (operations == m_operations) return;
    m_operations = operations;
    Q_EMIT partsChanged();
}

QVariantList CropPanelState::aspects() const {
    const PhotoRef photo = current();
    const CropSettings crop = shownCrop(photo);
    const double width = photo ? photo->fullSize.width : 0, height = photo ? photo->fullSize.height : 0;
    QVariantList rows;
    for (const AspectChoice& choice : aspectChoices()) {
        rows.append(
            QVariantMap{{QStringLiteral("label"), QCoreApplication::translate("CropPanel", choice.label)},
                        {QStringLiteral("selected"), crop::aspectSelected(choice.ratio, crop.aspect, width, height)}});
    }
    return rows;
}

bool CropPanelState::flipH() const { return shownCrop(current()).flipH; }
bool CropPanelState::flipV() const { return shownCrop(current()).flipV; }
bool CropPanelState::hasTransform() const { return shownCrop(current()).hasTransform(); }
bool CropPanelState::isIdentity() const { return shownCrop(current()).isIdentity(); }

// The remainder keeps the sign in C++, hence the second step: -1 gives -1, then 3; 5 gives 1, then
// 5, then 1 again.
int CropPanelState::quarterTurns() const { return ((shownCrop(current()).quarterTurns % 4) + 4) % 4; }

double CropPanelState::photoRatio() const {
    const PhotoRef photo = current();
    return photo ? crop::photoRatio(photo->fullSize.width, photo->fullSize.height) : crop::photoRatio(0, 0);
}

// Hands the edit a copy of the settings, so the photo itself changes only through Editing. With no
// photo or no Editing the edit is not called at all.
template <class Change>
void CropPanelState::change(Change&& edit) {
    const PhotoRef photo = current();
    if (!photo || !m_editing) return;
    EditSettings settings = photo->settings();
    edit(settings.crop, *photo);
    m_editing->setSettings(settings, photo, true);
}

void CropPanelState::chooseAspect(int index) {
    if (index < 0 || index >= int(aspectChoices().size())) return;
    change([&](CropSettings& crop, const PhotoItem& photo) {
        crop = crop::withAspect(crop, aspectChoices()[std::size_t(index)].ratio, photo.fullSize.width,
                                photo.fullSize.height);
    });
}

void CropPanelState::turn(int quarters) {
    change([&](CropSettings& crop, const PhotoItem&) { crop.turn(quarters); });
}

void CropPanelState::toggleFlip(bool horizontal) {
    change([&](CropSettings& crop, const PhotoItem&) {
        bool& flip = horizontal ? crop.flipH : crop.flipV;
        flip = !flip;
    });
}

void CropPanelState::resetTransform() {
    change([](CropSettings& crop, const PhotoItem&) {
        // Copied field by field from a default crop, because assigning the whole would also lose
        // the rectangle, aspect, turns and flips.
        const CropSettings neutral;
        crop.vertical = neutral.vertical;
        crop.horizontal = neutral.horizontal;
        crop.stretch = neutral.stretch;
        crop.scale = neutral.scale;
        crop.offsetX = neutral.offsetX;
        crop.offsetY = neutral.offsetY;
    });
}

void CropPanelState::clear() {
    change([](CropSettings& crop, const PhotoItem&) { crop = CropSettings{}; });
    // Runs even when change() had no photo to write to, so the note goes away in every case.
    setLevelNote({});
}

void CropPanelState::autoLevel() {
    if (!m_operations) return;
    setLevelNote(QCoreApplication::translate("CropPanel", "Đang tìm đường chân trời…"));
    // The answer may arrive after the panel is destroyed; the QPointer then reads null and the
    // callback leaves without touching it.
    m_operations->autoLevel([self = QPointer<CropPanelState>(this)](std::optional<double> angle) {
        if (!self) return;
        if (!angle) {
            self->setLevelNote(QCoreApplication::translate("CropPanel", "Không tìm thấy đường chân trời trong ảnh."));
            return;
        }
        char degrees[32];
        // The plus flag shows the direction for both signs: 1.5 reads +1.5 and -0.52 reads -0.5.
        std::snprintf(degrees, sizeof degrees, "%+.1f", *angle);
        self->setLevelNote(QCoreApplication::translate("CropPanel", "Đã cân bằng: %1°").arg(QLatin1String(degrees)));
    });
}

void CropPanelState::setLevelNote(const QString& note) {
    if (note == m_levelNote) return;
    m_levelNote = note;
    Q_EMIT levelNoteChanged();
}

}  // namespace velmora::ui
