#pragma once

#include "edit/EditSettings.h"
#include "edit/LUTRef.h"
#include "presets/CommunityItem.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QImage>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace velmora::ui {

// The cells of the looks grid: the "none" cell, then the folder's presets, LUTs or community
// items. A render cell carries the settings its picture is rendered with (what a tap would give
// the photo); a community cell shows the item's preview from its address.
class LookCellModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The looks panel makes its cells")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum class Kind { None, Preset, LUT, Community };
    struct Cell {
        Kind kind = Kind::None;
        std::string lookKey;  // "none", "lut:none", "p:<id>", "lut:<id>", "c:<item id>"
        QString name;
        bool on = false;
        bool downloaded = false;
        bool tether = false;
        bool busy = false;
        EditSettings settings;       // rendered: the photo after a tap
        std::optional<Uuid> preset;  // a preset cell's preset
        std::optional<LUTRef> lut;   // a LUT cell's LUT
        std::optional<CommunityItem> item;
        QString remoteURL;  // a community cell's preview (empty: none)
        bool operator==(const Cell&) const = default;
    };
    enum Role {
        LookKeyRole = Qt::UserRole + 1,
        NameRole,
        OnRole,
        NoneRole,
        DownloadedRole,
        TetherRole,
        BusyRole,
        RemoteRole,
        RemoteURLRole,
        PictureRole,
        HasPictureRole,
        LastRole,
    };

    using QAbstractListModel::QAbstractListModel;

    // A list of other cells resets the model; the same cells with new states change in place and
    // keep their pictures while the look key stays.
    void setCells(std::vector<Cell> cells);
    const std::vector<Cell>& cells() const { return m_cells; }
    const Cell& cell(int row) const { return m_cells.at(std::size_t(row)); }
    QImage picture(int row) const { return m_pictures.at(std::size_t(row)); }
    void setPicture(const std::string& lookKey, const QImage& picture);
    int count() const { return int(m_cells.size()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<Cell> m_cells;
    std::vector<QImage> m_pictures;
};

}  // namespace velmora::ui
