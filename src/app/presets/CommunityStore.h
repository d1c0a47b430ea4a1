#pragma once

#include "presets/CommunityAPI.h"
#include "presets/CommunityItem.h"
#include "service/AuthManager.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// One paged list of community items for the current kind, order, search text and own-items
// filter: `reload` loads the first page again, `loadMore` appends the next one (new ids only) as
// rows inserted after the others. A reply that comes back after a newer reload began is dropped.
// The views set the filter properties, then reload; the store never reloads by itself. Main
// thread.
class CommunityStore : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(Sort sort READ sort WRITE setSort NOTIFY sortChanged)
    Q_PROPERTY(QString query READ queryText WRITE setQueryText NOTIFY queryChanged)
    Q_PROPERTY(bool mine READ mine WRITE setMine NOTIFY mineChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY hasMoreChanged)
    // The message of the last failed load; empty when none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    // The account whose session token `reload()` and `loadMore()` send; none: signed out.
    Q_PROPERTY(velmora::AuthManager* auth READ auth WRITE setAuth NOTIFY authChanged)

public:
    enum class Kind { Preset, LUT };  // CommunityKind, for QML
    Q_ENUM(Kind)
    enum class Sort { New, Popular };  // CommunitySort, for QML
    Q_ENUM(Sort)

    enum Role {
        IdRole = Qt::UserRole + 1,
        KindRole,
        TitleRole,
        DescriptionRole,
        TagsRole,
        ThumbnailURLRole,
        DownloadsRole,
        LikesRole,
        CreatedRole,  // a date-time; invalid when createdAt does not read
        AuthorNameRole,
        AuthorPictureRole,
        LikedRole,
        MineRole,
        HiddenRole,  // status "hidden"
        CompareBeforeRole,
        CompareAfterRole,
    };
    Q_ENUM(Role)

    explicit CommunityStore(QObject* parent = nullptr);
    ~CommunityStore() override;

    const std::vector<CommunityItem>& items() const { return m_items; }
    int count() const { return int(m_items.size()); }
    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    Sort sort() const { return m_sort; }
    void setSort(Sort sort);
    const std::string& query() const { return m_query; }
    void setQuery(std::string query);
    bool mine() const { return m_mine; }
    void setMine(bool mine);
    bool loading() const { return m_loading; }
    bool hasMore() const { return m_hasMore; }
    const std::optional<std::string>& error() const { return m_error; }
    std::uint64_t generation() const { return m_generation; }
    AuthManager* auth() const { return m_auth; }
    void setAuth(AuthManager* auth);

    // The first page again; items and hasMore stay as they were until it arrives.
    QCoro::Task<> reload(std::optional<std::string> token);
    // The next page, from the number of items listed now, unless a load is under way or the
    // service said there is no more.
    QCoro::Task<> loadMore(std::optional<std::string> token);
    // The two with the token of `auth`.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void loadMore();
    // Replaces the listed item of the same id, without its payload; an unlisted id changes nothing.
    void update(CommunityItem item);
    // Removes every listed item with that id.
    Q_INVOKABLE void remove(const QString& id);
    void remove(const std::string& id);
    // The views report their own failures (a deletion, a report) in the list's error line too.
    void setError(std::optional<std::string> error);
    // One role of an item, as `data` gives it; the strips list items the same way.
    static QVariant itemData(const CommunityItem& item, int role);
    static QHash<int, QByteArray> itemRoleNames();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();
    void kindChanged();
    void sortChanged();
    void queryChanged();
    void mineChanged();
    void loadingChanged();
    void hasMoreChanged();
    void errorChanged();
    void authChanged();

private:
    QCoro::Task<API::Reply<CommunityAPI::Page>> page(long long offset, std::optional<std::string> token) const;
    std::optional<std::string> token() const;
    QString queryText() const { return QString::fromStdString(m_query); }
    void setQueryText(const QString& query) { setQuery(query.toStdString()); }
    QString errorText() const { return m_error ? QString::fromStdString(*m_error) : QString(); }
    void setLoading(bool loading);
    void setHasMore(bool hasMore);

    std::vector<CommunityItem> m_items;
    Kind m_kind = Kind::Preset;
    Sort m_sort = Sort::New;
    std::string m_query;
    bool m_mine = false;
    bool m_loading = false;
    bool m_hasMore = false;
    std::optional<std::string> m_error;
    std::uint64_t m_generation = 0;  // counts reloads; a reply applies only under its own
    QPointer<AuthManager> m_auth;
};

}  // namespace velmora
