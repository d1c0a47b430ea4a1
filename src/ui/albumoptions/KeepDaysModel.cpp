/*
 * Turns the outcome of albumKeep::choices into rows of day counts; labels are worked out on
 * request and not stored. The constructor and setLimit both go through rebuild, which alone fills
 * m_days, so the rows, the count and the lookups in both directions agree. A new limit is stored
 * before the rebuild, which reads it, and announced afterwards.
 */
#include "albumoptions/KeepDaysModel.h"

namespace velmora::ui {

KeepDaysModel::KeepDaysModel(QObject* parent) : QAbstractListModel(parent) { rebuild(); }

int KeepDaysModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant KeepDaysModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const int days = m_days[std::size_t(index.row())];
    switch (role) {
    case DaysRole: return days;
    case LabelRole: return label(days);
    default: return {};
    }
}

QHash<int, QByteArray> KeepDaysModel::roleNames() const { return {{DaysRole, "days"}, {LabelRole, "label"}}; }

void KeepDaysModel::setLimit(const QDateTime& limit) {
    if (limit == m_limit) return;
    m_limit = limit;
    rebuild();
    Q_EMIT limitChanged();
}

int KeepDaysModel::rowOf(int days) const {
    for (std::size_t i = 0; i < m_days.size(); ++i)
        if (m_days[i] == days) return int(i);
    return -1;
}

int KeepDaysModel::daysAt(int row) const { return row >= 0 && row < count() ? m_days[std::size_t(row)] : 0; }

QString KeepDaysModel::label(int days) { return QString::fromStdString(albumKeep::label(days)); }

void KeepDaysModel::rebuild() {
    std::optional<Date> limit;
    // Dividing as double keeps the fraction: 1500 ms becomes 1.5 s, not 1.
    if (m_limit.isValid()) limit = Date::fromUnix(double(m_limit.toMSecsSinceEpoch()) / 1000);
    const albumKeep::Fit fit = albumKeep::choices(limit, Date::now());
    std::vector<int> days = fit.fit;
    if (fit.longest) days.push_back(*fit.longest);
    // The same choices again cause no reset, so views keep their state.
    if (days == m_days) return;
    beginResetModel();
    m_days = std::move(days);
    endResetModel();
    Q_EMIT countChanged();
}

}  // namespace velmora::ui
