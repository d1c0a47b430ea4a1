#include "workspace/RatingBarState.h"

#include "library/Culling.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoMarks.h"
#include "library/SelectionState.h"

#include <QVariantMap>

namespace velmora::ui {

QColor RatingBarState::color(int label) {
    const auto known = colorLabel(label);
    if (!known || *known == ColorLabel::None) return QColor(Qt::transparent);
    const LabelColor c = velmora::color(*known);
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.opacity));
}

void RatingBarState::setLibrary(Library* library) {
    if (!bindLibrary(m_library, library, this, {},
                     {.catalog = {&PhotoCatalog::itemsChanged}, .selectionState = {&SelectionState::currentIDChanged}},
                     [this] { refresh(); }))
        return;
    Q_EMIT libraryChanged();
    refresh();
}

void RatingBarState::refresh() {
    m_photo.follow(m_library, this, [this] { Q_EMIT changed(); });
    Q_EMIT changed();
}

bool RatingBarState::hasCurrent() const { return m_library && m_library->selectionState()->current(); }

bool RatingBarState::picked() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    return photo && photo->flag() == PhotoFlag::Pick;
}

bool RatingBarState::rejected() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    return photo && photo->flag() == PhotoFlag::Reject;
}

int RatingBarState::rating() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    return photo ? int(photo->rating()) : 0;
}

int RatingBarState::label() const {
    const PhotoRef photo = m_library ? m_library->selectionState()->current() : nullptr;
    return photo ? int(photo->label()) : 0;
}

QString RatingBarState::labelTitle() const {
    const auto known = colorLabel(label());
    return known ? QString::fromStdString(title(*known)) : QString();
}

RatingBarState::RatingBarState(QObject* parent) : LibraryView(parent) { m_swatches.setRows(swatches()); }

QVariantList RatingBarState::swatches() const {
    QVariantList swatches;
    for (ColorLabel label : kAllColorLabels) {
        if (label == ColorLabel::None) continue;
        const QString title = QString::fromStdString(velmora::title(label));
        // Red to blue have the keys 6 to 9; purple has none.
        const QString help = label == ColorLabel::Purple
                                 ? tr("%1 — bấm lần nữa để bỏ").arg(title)
                                 : tr("%1 (phím %2) — bấm lần nữa để bỏ").arg(title).arg(int(label) + 5);
        swatches.append(QVariantMap{{QStringLiteral("label"), int(label)},
                                    {QStringLiteral("color"), color(int(label))},
                                    {QStringLiteral("title"), title},
                                    {QStringLiteral("help"), help}});
    }
    return swatches;
}

void RatingBarState::pick() {
    if (m_library) m_library->culling()->setFlag(PhotoFlag::Pick, false);
}

void RatingBarState::reject() {
    if (m_library) m_library->culling()->setFlag(PhotoFlag::Reject, false);
}

void RatingBarState::star(int stars) {
    if (!m_library || stars < 1 || stars > 5) return;
    m_library->culling()->setRating(stars == rating() ? 0 : stars);
}

void RatingBarState::chooseLabel(int label) {
    const auto known = colorLabel(label);
    if (m_library && known) m_library->culling()->setLabel(*known);
}

}  // namespace velmora::ui
