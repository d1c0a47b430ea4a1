/*
 * Works out which deletion dates an existing album can be moved to and lists them for a picker.
 * albumKeepMenu turns the album's dates and the current time into entries, and show() puts such a
 * list into the model, which maps between rows and day counts. Day count 0 stands for no change,
 * sits in row 0 of a built menu, and is what both lookups fall back to.
 */
#include "nimbra/AlbumKeepMenu.h"

#include "delivery/AlbumKeep.h"
#include "delivery/GalleryDates.h"
#include "nimbra/AlbumSettingsSummaryModel.h"

namespace velmora::ui {

std::vector<AlbumKeepEntry> albumKeepMenu(const gallery::Remote& album, const QDateTime& now) {
    std::vector<AlbumKeepEntry> entries;
    const auto expires = gallery::serviceDate(album.expiresAt);
    entries.push_back({expires ? AlbumKeepMenu::tr("ngày ") + albumDate(*expires) + AlbumKeepMenu::tr(" (giữ nguyên)")
                               : AlbumKeepMenu::tr("giữ nguyên"),
                       0});
    // A missing or unreadable limit becomes nullopt, which also rules out the last entry below.
    const auto limit = album.keepUntil ? gallery::serviceDate(*album.keepUntil) : std::nullopt;
    const albumKeep::Fit fit = albumKeep::choices(
        limit ? std::optional(Date::fromUnix(double(limit->toMSecsSinceEpoch()) / 1000)) : std::nullopt,
        Date::fromUnix(double(now.toMSecsSinceEpoch()) / 1000));
    for (const int days : fit.fit)
        entries.push_back({AlbumKeepMenu::tr("sau ") + QString::fromStdString(albumKeep::label(days)) +
                               AlbumKeepMenu::tr(" tính từ hôm nay"),
                           days});
    // Compared as local calendar days, since the labels show days: a deletion at 09:00 and a limit
    // at 21:00 on one day would put the same date in the menu twice.
    const bool sameDay = expires && limit && expires->toLocalTime().date() == limit->toLocalTime().date();
    if (fit.longest && limit && !sameDay)
        entries.push_back({AlbumKeepMenu::tr("lâu nhất: đến ngày ") + albumDate(*limit), *fit.longest});
    return entries;
}

int AlbumKeepMenu::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_entries.size()); }

QVariant AlbumKeepMenu::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const AlbumKeepEntry& entry = m_entries[std::size_t(index.row())];
    switch (role) {
    case LabelRole: return entry.label;
    case DaysRole: return entry.days;
    default: return {};
    }
}

QHash<int, QByteArray> AlbumKeepMenu::roleNames() const { return {{LabelRole, "label"}, {DaysRole, "days"}}; }

void AlbumKeepMenu::show(std::vector<AlbumKeepEntry> entries) {
    // An equal list returns before the reset, so an open picker is not rebuilt for nothing.
    if (entries == m_entries) return;
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int AlbumKeepMenu::rowOf(int days) const {
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].days == days) return int(i);
    return 0;
}

int AlbumKeepMenu::daysAt(int row) const { return row >= 0 && row < rowCount() ? m_entries[std::size_t(row)].days : 0; }

}  // namespace velmora::ui
