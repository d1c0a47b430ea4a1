/*
 * Works out a horizontal page swipe and, separately, filters a page model down to the pages around
 * the current one. drag() turns travel into an offset, release() returns the page to go to without
 * storing it, and settle() returns the offset to zero.
 */
#include "camera/SwipePagerState.h"

#include <algorithm>
#include <cmath>

namespace velmora::ui {

SwipePagerState::SwipePagerState(QObject* parent) : QObject(parent) {}

void SwipePagerState::setCount(int count) {
    if (count == m_count) return;
    m_count = count;
    Q_EMIT changed();
}

void SwipePagerState::setIndex(int index) {
    if (index == m_index) return;
    m_index = index;
    Q_EMIT changed();
}

void SwipePagerState::setWidth(double width) {
    if (width == m_width) return;
    m_width = width;
    Q_EMIT changed();
}

void SwipePagerState::setLocked(bool locked) {
    if (locked == m_locked) return;
    m_locked = locked;
    // Locking in the middle of a drag brings the page home, because drag() ignores further
    // movement while locked.
    if (locked) setOffset(0);
    Q_EMIT changed();
}

void SwipePagerState::setOffset(double offset) {
    if (offset == m_offset) return;
    m_offset = offset;
    Q_EMIT offsetChanged();
}

double SwipePagerState::rubberBand(double dx, int index, int count) {
    const bool pastEnd = (dx > 0 && index == 0) || (dx < 0 && index >= count - 1);
    return pastEnd ? dx * kRubberBand : dx;
}

// At width 400 the limits are 100 travelled and 200 predicted: a drag of -120 gives 1, -40
// predicted to reach -250 also gives 1, and -40 reaching -90 gives 0. Tests for the next page come
// first, so they win when travel and prediction disagree.
int SwipePagerState::releaseStep(double dx, double predictedEnd, double width) {
    const double quarter = width / 4, half = width / 2;
    if (dx < -quarter) return 1;
    if (predictedEnd < -half) return 1;
    if (dx > quarter) return -1;
    if (predictedEnd > half) return -1;
    return 0;
}

void SwipePagerState::drag(double dx) {
    if (m_locked || !std::isfinite(dx)) return;
    setOffset(rubberBand(dx, m_index, m_count));
}

int SwipePagerState::release(double dx, double velocity) {
    if (m_locked || !std::isfinite(dx)) return m_index;
    // A velocity that is not finite counts as zero, leaving the distance alone to decide.
    const double predicted = dx + (std::isfinite(velocity) ? velocity : 0) * kProjection;
    const int step = releaseStep(dx, predicted, m_width);
    // The inner maximum keeps the clamp range valid with no pages, where the result is 0.
    return std::clamp(m_index + step, 0, std::max(m_count - 1, 0));
}

void SwipePagerState::settle() { setOffset(0); }

PagerWindowModel::PagerWindowModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void PagerWindowModel::setCurrent(int current) {
    if (current == m_current) return;
    m_current = current;
    // Moving from page 4 to 5 drops row 3 and adds row 6, while rows 4 and 5 stay in the model.
    invalidateRowsFilter();
    Q_EMIT currentChanged();
}

bool PagerWindowModel::filterAcceptsRow(int row, const QModelIndex&) const { return std::abs(row - m_current) <= 1; }

QVariant PagerWindowModel::data(const QModelIndex& index, int role) const {
    // Proxy rows start at 0 within the window, so with page 5 current, proxy row 0 reports page 4.
    if (role == PageIndexRole) return mapToSource(index).row();
    return QSortFilterProxyModel::data(index, role);
}

QHash<int, QByteArray> PagerWindowModel::roleNames() const {
    QHash<int, QByteArray> names = QSortFilterProxyModel::roleNames();
    names.insert(PageIndexRole, "pageIndex");
    return names;
}

}  // namespace velmora::ui
