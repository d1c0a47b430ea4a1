/*
 * Turns the filtered search rows into what a QML list draws: data() derives each value on request
 * from the row's PickResult, while ticks and album thumbnails come from a separate set and map
 * keyed by the row's name. show() swaps all three inside one model reset; recheck() replaces just
 * the ticks and announces CheckedRole, so the list isn't rebuilt for a click. File name, size and
 * original path come back empty for a row without a match.
 */
#include "export/OriginalsRows.h"

#include "delivery/OriginalsFolders.h"

#include <QDir>
#include <QLocale>

namespace velmora::ui {

// SI units step by 1000, with one decimal in the default locale: 24500000 bytes reads "24.5 MB" in
// English.
QString fileSizeText(std::int64_t bytes) { return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat); }

int OriginalsRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QHash<int, QByteArray> OriginalsRows::roleNames() const {
    return {{NameRole, "name"},
            {FoundRole, "found"},
            {CheckedRole, "checked"},
            {BadgeRole, "badge"},
            {BadgeKindRole, "badgeKind"},
            {FileNameRole, "fileName"},
            {SidecarsRole, "sidecars"},
            {DetailRole, "detail"},
            {HasNoteRole, "hasNote"},
            {SizeRole, "sizeText"},
            {ThumbURLRole, "thumbURL"},
            {LocalPathRole, "localPath"},
            {OriginalPathRole, "originalPath"}};
}

QVariant OriginalsRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const OriginalsRow& row = m_rows[std::size_t(index.row())];
    const auto& match = row.result.match;
    switch (role) {
    case NameRole: return QString::fromStdString(row.name);
    case FoundRole: return match.has_value();
    // The set holds the exceptions, so a newly found match starts out ticked, and a row without a
    // match is never ticked. Rows with the same name share one tick.
    case CheckedRole: return match && !m_unchecked.contains(row.name);
    case BadgeKindRole: return int(row.result.how);
    case BadgeRole:
        switch (row.result.how) {
        case PickResult::How::Exact: return tr("Trùng tên");
        case PickResult::How::Renamed: return tr("Tên đã sửa");
        case PickResult::How::ByNumber: return tr("Theo số file");
        case PickResult::How::NotFound: return QString();
        }
        // Reached when `how` holds none of the four values; without it control would fall through
        // into FileNameRole.
        return QString();
    case FileNameRole: return match ? QString::fromStdString(match->url.filename().string()) : QString();
    case SidecarsRole: {
        QStringList exts;
        for (const auto& sidecar : row.result.sidecars) exts << QString::fromStdString(sidecar.ext);
        return exts.isEmpty() ? QString() : QStringLiteral("+ ") + exts.join(QStringLiteral(", "));
    }
    case DetailRole:
        // A note wins over the folder even when a match exists.
        if (row.result.note) return *row.result.note;
        return match ? homeShortened(QString::fromStdString(match->url.parent_path().string()), QDir::homePath())
                     : QString();
    case HasNoteRole: return row.result.note.has_value();
    case SizeRole: return match ? fileSizeText(match->size) : QString();
    case ThumbURLRole: {
        const auto thumb = m_thumbs.find(row.name);
        return thumb != m_thumbs.end() ? thumb->second : QUrl();
    }
    case LocalPathRole: {
        if (match) return QString::fromStdString(match->url.string());
        // With an error code, exists() reports a failed lookup as false instead of throwing, so an
        // unreadable path gives an empty text.
        std::error_code error;
        return std::filesystem::exists(row.result.pick, error) ? QString::fromStdString(row.result.pick.string())
                                                               : QString();
    }
    case OriginalPathRole: return match ? QString::fromStdString(match->url.string()) : QString();
    }
    return {};
}

void OriginalsRows::show(std::vector<OriginalsRow> rows, const std::set<std::string>& unchecked,
                         const std::map<std::string, QUrl>& thumbs) {
    beginResetModel();
    m_rows = std::move(rows);
    m_unchecked = unchecked;
    m_thumbs = thumbs;
    endResetModel();
}

void OriginalsRows::recheck(const std::set<std::string>& unchecked) {
    m_unchecked = unchecked;
    // An empty list has no last row to name: rowCount() - 1 would be -1.
    if (!m_rows.empty()) Q_EMIT dataChanged(index(0), index(rowCount() - 1), {CheckedRole});
}

}  // namespace velmora::ui
