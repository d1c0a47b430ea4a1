#pragma once

#include "delivery/GalleryRecords.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QUrl>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora::ui {

// The album manager's list: every cloud album of the account in the service's order, narrowed by
// one filter. A new list is one reset; a filter change moves rows in and out where they stand, a
// seen mark or a new selection changes only the rows it touches.
class AlbumListRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the album manager")

public:
    enum class Filter { All, Live, Edited, Pick, New };
    Q_ENUM(Filter)
    static constexpr std::array<Filter, 5> kFilters{Filter::All, Filter::Live, Filter::Edited, Filter::Pick,
                                                    Filter::New};
    enum Role {
        IdRole = Qt::UserRole + 1,
        TitleRole,
        KindRole,  // AlbumKinds::Kind
        CountRole,
        HeartsRole,
        FullRole,
        ThumbRole,  // empty unless the address is one the app may load
        IsNewRole,
        SelectedRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The albums and those with client picks not yet seen.
    void setAlbums(std::vector<gallery::Remote> albums, std::set<std::string> fresh);
    void setFresh(std::set<std::string> fresh);
    void setFilter(Filter filter);
    void setSelected(std::optional<std::string> id);

    Filter filter() const { return m_filter; }
    const std::vector<gallery::Remote>& albums() const { return m_albums; }
    const gallery::Remote* album(const std::string& id) const;
    // The albums of the whole list the filter keeps.
    int count(Filter filter) const;
    bool keeps(Filter filter, const gallery::Remote& album) const;
    static QString chipTitle(Filter filter);

private:
    std::vector<std::size_t> shownFor(Filter filter) const;
    int rowOf(const std::string& id) const;

    std::vector<gallery::Remote> m_albums;
    std::set<std::string> m_fresh;
    Filter m_filter = Filter::All;
    std::optional<std::string> m_selected;
    std::vector<std::size_t> m_shown;  // indexes into m_albums, in order
};

// The filter chips over the list: "all" always, the others while they keep an album.
class AlbumFilterChips : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the album manager")

public:
    enum Role { FilterRole = Qt::UserRole + 1, TextRole, CurrentRole };

    explicit AlbumFilterChips(const AlbumListRows& rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Reads the rows' counts and filter again; resets only when a chip changed.
    void update();

private:
    struct Chip {
        AlbumListRows::Filter filter;
        QString text;
        bool current;
        friend bool operator==(const Chip&, const Chip&) = default;
    };
    const AlbumListRows& m_rows;
    std::vector<Chip> m_chips;
};

}  // namespace velmora::ui
