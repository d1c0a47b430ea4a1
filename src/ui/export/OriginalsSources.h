/*
 * Declares a flat, read-only list model whose entries are prepared by its owner and handed over
 * complete through show(), so there is no call to change a single entry.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>

#include <filesystem>
#include <vector>

namespace velmora::ui {

// The places step 1 lists: every mounted card (on or off), then the chosen folders.
class OriginalsSources : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The sheet's state owns its sources")

public:
    // Starts above Qt::UserRole to stay clear of Qt's built-in roles.
    enum Role { PathRole = Qt::UserRole + 1, NameRole, DetailRole, OnRole, CardRole };
    struct Entry {
        std::filesystem::path path;
        QString name, detail;
        bool on = false;
        bool card = false;
    };

    explicit OriginalsSources(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    // A valid parent means a row was asked for its children, and rows of a flat list have none.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_entries.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override {
        return {{PathRole, "path"}, {NameRole, "name"}, {DetailRole, "detail"}, {OnRole, "on"}, {CardRole, "card"}};
    }
    void show(std::vector<Entry> entries);

private:
    std::vector<Entry> m_entries;
};

}  // namespace velmora::ui
