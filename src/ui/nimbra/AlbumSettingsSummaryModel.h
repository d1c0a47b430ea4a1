#pragma once

#include "delivery/GalleryRecords.h"
#include "delivery/LiveShare.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QDateTime>
#include <QString>

#include <map>
#include <string>
#include <vector>

namespace velmora::ui {

struct AlbumSettingsRow;

// An album's guest-facing settings at a glance, as rows of a symbol and a text in one tone: when
// the service deletes it, its PIN, and for a live album its selfie search.
class AlbumSettingsSummaryModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the panel that shows the album")

public:
    enum class Tone { Secondary, Warning, Accent };
    Q_ENUM(Tone)
    enum Role { SymbolRole = Qt::UserRole + 1, TextRole, ToneRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Resets only when the rows changed.
    void show(std::vector<AlbumSettingsRow> rows);
    const std::vector<AlbumSettingsRow>& rows() const { return m_rows; }

private:
    std::vector<AlbumSettingsRow> m_rows;
};

struct AlbumSettingsRow {
    QString symbol;
    QString text;
    AlbumSettingsSummaryModel::Tone tone = AlbumSettingsSummaryModel::Tone::Secondary;
    friend bool operator==(const AlbumSettingsRow&, const AlbumSettingsRow&) = default;
};

// The deletion date (in the warning tone under 7 days left), the PIN, and for a live album the
// face reading under way or else selfie search when it is on.
std::vector<AlbumSettingsRow> albumSettingsRows(const gallery::Remote& album,
                                                const std::map<std::string, LiveShare::PassProgress>& faceReading,
                                                const QDateTime& now);

// The day, the month as two digits and the year, in the locale's order and separators (15/12/2026).
QString albumDate(const QDateTime& date);

}  // namespace velmora::ui
