/*
 * Supplies the background panel with fixed rows and with two values read from the current photo.
 * Modes and swatches are loaded into their models once, in the constructor, while the picture name
 * and the no-person flag are worked out on every call. When the photo changes in place, both are
 * compared with what was last announced, and changed is emitted only on a difference. A move to
 * another photo forgets the last values first, so it always emits.
 */
#include "looks/BackgroundState.h"

#include "edit/BackgroundSettings.h"
#include "library/EditOperations.h"
#include "library/SelectionState.h"

#include <QFileInfo>

namespace velmora::ui {
namespace {

const char* symbolOf(BackgroundSettings::Mode mode) {
    using Mode = BackgroundSettings::Mode;
    // Without a default label the compiler can point out a mode that has no case; the return below
    // covers a value outside the enum.
    switch (mode) {
    case Mode::Original: return "photo";
    case Mode::Blur: return "camera.filters";
    case Mode::Color: return "paintpalette";
    case Mode::Image: return "photo.on.rectangle.angled";
    case Mode::Transparent: return "square.dashed";
    }
    return "photo";
}

// Scans the enum's pairs of value and name; a mode that is not listed gives an empty string.
QString rawText(BackgroundSettings::Mode mode) {
    for (const auto& [value, name] : enumStrings(mode))
        if (value == mode) return QString::fromLatin1(name.data(), qsizetype(name.size()));
    return {};
}

QVariantList components(const QVariant& value) {
    return value.canConvert<QVariantList>() ? value.toList() : QVariantList();
}

}  // namespace

bool BackgroundState::sameColour(const QVariant& a, const QVariant& b) {
    const QVariantList left = components(a);
    const QVariantList right = components(b);
    // Two empty lists count as different, so a missing colour, or a value that is no list, matches
    // nothing.
    if (left.size() != right.size() || left.isEmpty()) return false;
    for (qsizetype i = 0; i < left.size(); ++i) {
        bool leftOk = false, rightOk = false;
        // A value that is not a number converts to 0, so without the two flags it would equal a
        // real 0.
        if (left[i].toDouble(&leftOk) != right[i].toDouble(&rightOk) || !leftOk || !rightOk) return false;
    }
    return true;
}

void BackgroundState::currentPhotoChanged() {
    if (m_shown.changedTo({imageName(), noPerson()})) Q_EMIT changed();
}

void BackgroundState::currentPhotoMoved() {
    // Needed because two photos can share the same name and flag, and the comparison would then
    // keep changed from being emitted.
    m_shown.forget();
    currentPhotoChanged();
}

BackgroundState::BackgroundState(QObject* parent) : SelectedPhotoView(parent) {
    m_modes.setRows(modes());
    QVariantList swatchList;
    for (const QVariant& swatch : swatches()) {
        const QVariantList rgb = swatch.toList();
        // The place is the list's size before the append, so the six swatches are numbered 0 to 5.
        swatchList.append(QVariantMap{{QStringLiteral("place"), swatchList.size()},
                                      {QStringLiteral("red"), rgb[0]},
                                      {QStringLiteral("green"), rgb[1]},
                                      {QStringLiteral("blue"), rgb[2]}});
    }
    m_swatches.setRows(swatchList);
}

void BackgroundState::setEditOperations(EditOperations* operations) {
    if (operations == m_operations) return;
    m_operations = operations;
    Q_EMIT editOperationsChanged();
}

QVariantList BackgroundState::modes() const {
    QVariantList list;
    for (BackgroundSettings::Mode mode : kBackgroundModes)
        list.append(QVariantMap{{QStringLiteral("mode"), rawText(mode)},
                                {QStringLiteral("title"), QString::fromStdString(title(mode))},
                                {QStringLiteral("symbol"), QString::fromLatin1(symbolOf(mode))}});
    return list;
}

QVariantList BackgroundState::swatches() const {
    static const double kSwatches[][3] = {{1.0, 1.0, 1.0},    {0.93, 0.93, 0.93}, {0.2, 0.45, 0.85},
                                          {0.75, 0.86, 0.98}, {0.85, 0.15, 0.2},  {0.1, 0.1, 0.1}};
    QVariantList list;
    // The QVariant wrapper keeps each colour as one element; appending the bare list would join
    // its three numbers onto the outer list.
    for (const auto& swatch : kSwatches) list.append(QVariant(QVariantList{swatch[0], swatch[1], swatch[2]}));
    return list;
}

QString BackgroundState::imageName() const {
    const PhotoRef photo = current();
    // A path that is absent and one that is empty both count as no picture.
    if (!photo || !photo->settings().background.imagePath || photo->settings().background.imagePath->empty())
        return tr("Chưa chọn ảnh");
    return QFileInfo(QString::fromStdString(*photo->settings().background.imagePath)).fileName();
}

bool BackgroundState::noPerson() const {
    const PhotoRef photo = current();
    // False also while there is no photo or no analysis yet, so the panel reports a missing person
    // only once an analysis is there without a mask.
    return photo && photo->analysis && !photo->analysis->personMask;
}

void BackgroundState::chooseImage() {
    // The QPointer turns null when the operations object is destroyed, and the request is then
    // dropped.
    if (m_operations) m_operations->chooseBackgroundImageOfCurrent();
}

}  // namespace velmora::ui
