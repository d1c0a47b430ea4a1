/*
 * Read-only row access for two fixed lists; each lookup checks the index before it reaches the
 * vector, and an unknown role yields an empty variant.
 */
#include "phone/PhoneListModels.h"

#include <QCoreApplication>

namespace velmora::ui {

QVariant PhoneSliderList::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Slider) return {};
    return QVariant::fromValue(m_sliders[std::size_t(index.row())]);
}

QVariant PhoneSegments::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const Segment& segment = m_segments[std::size_t(index.row())];
    switch (role) {
    case Key: return segment.key;
    // The key doubles as the source text, so the label follows the translation while the key stays
    // comparable.
    case Label: return QCoreApplication::translate(segment.context, segment.key.toUtf8().constData());
    default: return {};
    }
}

}  // namespace velmora::ui
