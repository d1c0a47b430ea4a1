/*
 * Reads the current photo's marks for the rating bar and passes the user's marks on to the culling
 * object. The getters ask the photo each time and fall back to false or 0 without one. The two
 * overridden photo hooks decide when changed is emitted, by comparing the five marks with those
 * last shown.
 */
#include "workspace/RatingBarState.h"

#include "library/PhotoMarks.h"

#include <QVariantMap>

namespace velmora::ui {

QColor RatingBarState::color(int label) {
    const auto known = colorLabel(label);
    // Numbers that are no label and the None label both give a transparent colour.
    if (!known || *known == ColorLabel::None) return QColor(Qt::transparent);
    const LabelColor c = velmora::color(*known);
    return QColor::fromRgbF(float(c.red), float(c.green), float(c.blue), float(c.opacity));
}

void RatingBarState::setCulling(Culling* culling) {
    if (culling == m_culling) return;
    m_culling = culling;
    Q_EMIT cullingChanged();
}

void RatingBarState::currentPhotoChanged() {
    if (m_shown.changedTo({hasCurrent(), picked(), rejected(), rating(), label()})) Q_EMIT changed();
}

void RatingBarState::currentPhotoMoved() {
    // Dropped before the comparison, so that another photo is not measured against the marks of
    // the one shown before.
    m_shown.forget();
    currentPhotoChanged();
}

bool RatingBarState::hasCurrent() const { return current() != nullptr; }

bool RatingBarState::picked() const {
    const PhotoRef photo = current();
    return photo && photo->flag() == PhotoFlag::Pick;
}

bool RatingBarState::rejected() const {
    const PhotoRef photo = current();
    return photo && photo->flag() == PhotoFlag::Reject;
}

int RatingBarState::rating() const {
    const PhotoRef photo = current();
    return photo ? int(photo->rating()) : 0;
}

int RatingBarState::label() const {
    const PhotoRef photo = current();
    return photo ? int(photo->label()) : 0;
}

QString RatingBarState::labelTitle() const {
    const auto known = colorLabel(label());
    return known ? QString::fromStdString(title(*known)) : QString();
}

// The rows are filled once, here, which fits the CONSTANT swatches property.
RatingBarState::RatingBarState(QObject* parent) : SelectedPhotoView(parent) { m_swatches.setRows(swatches()); }

QVariantList RatingBarState::swatches() const {
    QVariantList swatches;
    for (ColorLabel label : kAllColorLabels) {
        if (label == ColorLabel::None) continue;
        // The key in the help text is the label's number plus 5: label 1 gives key 6 and label 4
        // gives key 9.
        const QString title = QString::fromStdString(velmora::title(label));
        // Red to blue have the keys 6 to 9; purple has none.
        const QString help = label == ColorLabel::Purple
                                 ? tr("%1 — bấm lần nữa để bỏ").arg(title)
                                 : tr("%1 (phím %2) — bấm lần nữa để bỏ").arg(title).arg(int(label) + 5);
        // The row model reads color and help from these maps under the roles labelColour and
        // labelHelp, so the key names must match its declaration.
        swatches.append(QVariantMap{{QStringLiteral("label"), int(label)},
                                    {QStringLiteral("color"), color(int(label))},
                                    {QStringLiteral("title"), title},
                                    {QStringLiteral("help"), help}});
    }
    return swatches;
}

void RatingBarState::pick() {
    if (m_culling) m_culling->setFlag(PhotoFlag::Pick, false);
}

void RatingBarState::reject() {
    if (m_culling) m_culling->setFlag(PhotoFlag::Reject, false);
}

void RatingBarState::star(int stars) {
    if (!m_culling || stars < 1 || stars > 5) return;
    // With a shown rating of 3, star 3 sends 0 and star 4 sends 4. Without a current photo the
    // rating reads 0, so the star is sent as it is.
    m_culling->setRating(stars == rating() ? 0 : stars);
}

void RatingBarState::chooseLabel(int label) {
    const auto known = colorLabel(label);
    if (m_culling && known) m_culling->setLabel(*known);
}

}  // namespace velmora::ui
