#pragma once

#include "delivery/Matcher.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>
#include <QUrl>

#include <set>
#include <string>
#include <vector>

namespace velmora::ui {

// One picked photo of the originals copy sheet and what the search found for it.
struct OriginalsRow {
    std::string name;  // as the client's album has it
    PickResult result;
    friend bool operator==(const OriginalsRow&, const OriginalsRow&) = default;
};

// A byte count as the file manager shows it (decimal units).
QString fileSizeText(std::int64_t bytes);

// The rows the sheet's list shows (the filtered ones), with what each line draws.
class OriginalsRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The sheet's state owns its rows")

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        FoundRole,
        CheckedRole,
        BadgeRole,      // "Trùng tên", "Tên đã sửa", "Theo số file" or ""
        BadgeKindRole,  // 0 exact, 1 renamed, 2 by number, 3 not found
        FileNameRole,   // the original's file name
        SidecarsRole,   // "+ xmp", or ""
        DetailRole,     // the note, else the original's folder with "~" for home
        HasNoteRole,
        SizeRole,       // the original's size as text
        ThumbURLRole,   // the album's thumbnail, when known
        LocalPathRole,  // the file whose own thumbnail shows otherwise
        OriginalPathRole,
    };

    explicit OriginalsRows(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The shown rows with their check state and the album thumbnails; one reset.
    void show(std::vector<OriginalsRow> rows, const std::set<std::string>& unchecked,
              const std::map<std::string, QUrl>& thumbs);
    // Only the check marks changed.
    void recheck(const std::set<std::string>& unchecked);
    const std::vector<OriginalsRow>& rows() const { return m_rows; }

private:
    std::vector<OriginalsRow> m_rows;
    std::set<std::string> m_unchecked;
    std::map<std::string, QUrl> m_thumbs;
};

}  // namespace velmora::ui
