/*
 * Summarises an album's settings as list rows. albumSettingsRows builds them from the album
 * record, the face-reading progress and the current time, in a fixed order: deletion date, PIN
 * state, then face search for live albums. show() stores them and resets the model when they
 * differ. albumDate, which formats the date here, also serves the labels of the deletion menu.
 */
#include "nimbra/AlbumSettingsSummaryModel.h"

#include "delivery/GalleryDates.h"

#include <QLocale>
#include <QRegularExpression>

namespace velmora::ui {

namespace {
// Strictly below counts: 6 days left gives the warning tone, 7 the secondary one.
constexpr int kWarningDays = 7;
}  // namespace

int AlbumSettingsSummaryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant AlbumSettingsSummaryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const AlbumSettingsRow& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case SymbolRole: return row.symbol;
    case TextRole: return row.text;
    case ToneRole: return QVariant::fromValue(row.tone);
    default: return {};
    }
}

QHash<int, QByteArray> AlbumSettingsSummaryModel::roleNames() const {
    return {{SymbolRole, "symbol"}, {TextRole, "text"}, {ToneRole, "tone"}};
}

void AlbumSettingsSummaryModel::show(std::vector<AlbumSettingsRow> rows) {
    if (rows == m_rows) return;
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

std::vector<AlbumSettingsRow> albumSettingsRows(const gallery::Remote& album,
                                                const std::map<std::string, LiveShare::PassProgress>& faceReading,
                                                const QDateTime& now) {
    using Tone = AlbumSettingsSummaryModel::Tone;
    std::vector<AlbumSettingsRow> rows;
    // An album whose date can't be read gets no deletion row; the PIN row is there either way.
    if (const auto expires = gallery::serviceDate(album.expiresAt)) {
        const int days = gallery::daysLeft(album.expiresAt, now);
        rows.push_back({QStringLiteral("calendar.badge.clock"),
                        AlbumSettingsSummaryModel::tr("Tự xoá ngày ") + albumDate(*expires),
                        days < kWarningDays ? Tone::Warning : Tone::Secondary});
    }
    if (album.pin)
        rows.push_back({QStringLiteral("lock.fill"),
                        AlbumSettingsSummaryModel::tr("PIN ") + QString::fromStdString(*album.pin), Tone::Accent});
    else rows.push_back({QStringLiteral("lock.open"), AlbumSettingsSummaryModel::tr("Không có PIN"), Tone::Secondary});
    if (album.live.value_or(false)) {
        // A running pass takes the place of the plain "on" row and shows without asking
        // album.faces; 12 done of 40 reads 12/40.
        if (const auto reading = faceReading.find(album.id); reading != faceReading.end())
            rows.push_back({QStringLiteral("face.smiling"),
                            AlbumSettingsSummaryModel::tr("Đang đọc khuôn mặt ") +
                                QString::number(reading->second.done) + u'/' + QString::number(reading->second.total),
                            Tone::Accent});
        else if (album.faces.value_or(false))
            rows.push_back(
                {QStringLiteral("face.smiling"), AlbumSettingsSummaryModel::tr("Tìm bằng selfie: bật"), Tone::Accent});
    }
    return rows;
}

// Rewrites the locale's short pattern instead of fixing one: each run of d, M or y is replaced
// whole, so dd/MM/yy becomes d/MM/yyyy and 5 March 2026 reads 5/03/2026. The day is the local one.
QString albumDate(const QDateTime& date) {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    format.replace(QRegularExpression(QStringLiteral("d+")), QStringLiteral("d"));
    format.replace(QRegularExpression(QStringLiteral("M+")), QStringLiteral("MM"));
    format.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    return QLocale().toString(date.toLocalTime().date(), format);
}

}  // namespace velmora::ui
