#pragma once

#include "library/Browsing.h"
#include "library/PhotoRow.h"
#include "util/Dispatch.h"
#include "util/Uuid.h"

#include <QAbstractListModel>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace velmora {

class BrowsingState;
class PhotoCatalog;
class PhotoItem;

// The photos the grid browses, one row each, with named roles. It follows the library's source,
// filter and sort: the main thread takes the rows of the candidates (kept from one change to the
// next, remade only for a photo that changed), a background queue filters and sorts them, and the
// result comes back as one reset, or nothing when the order stayed. A change of one photo
// (rating, flag, label, edit, ...) is one `dataChanged` for its row. Changes arriving together
// start one ordering. Burst stacks are not folded here.
class PhotoListModel : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // A filter or sort is under way; the rows are those of the previous one until it ends.
    Q_PROPERTY(bool ordering READ ordering NOTIFY orderingChanged)

public:
    enum Role {
        PhotoIdRole = Qt::UserRole + 1,
        NameRole,
        RatingRole,
        FlagRole,
        LabelRole,
        EditedRole,
        ExportedRole,
        BlurryRole,
        ThumbnailKeyRole,
    };
    Q_ENUM(Role)

    // Orders what `browsing` shows of `catalog`; both outlive it.
    PhotoListModel(const PhotoCatalog& catalog, const BrowsingState& browsing, QObject* parent = nullptr);
    ~PhotoListModel() override;

    int count() const { return int(m_rows.size()); }
    bool ordering() const { return m_ordering; }
    const PhotoRow& row(int row) const { return *m_rows.at(std::size_t(row)); }
    std::optional<int> rowOf(const Uuid& id) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();
    void orderingChanged();

private:
    using RowRef = std::shared_ptr<const PhotoRow>;

    void scheduleOrdering();
    void startOrdering();
    void applyOrder(std::uint64_t generation, std::vector<Uuid> order);
    void photoChanged();
    RowRef rowFor(PhotoItem& photo);
    bool movesInOrder(const PhotoRow& before, const PhotoRow& after) const;
    void setOrdering(bool ordering);

    const BrowsingState& m_browsing;
    std::vector<RowRef> m_rows;
    std::unordered_map<Uuid, int> m_rowOf;
    // The rows of the current candidates, by id: kept while their photo does not change.
    std::unordered_map<Uuid, RowRef> m_cache;
    LibraryFilter m_filter;  // as the last ordering applied it
    bool m_orderingQueued = false;
    bool m_ordering = false;
    std::uint64_t m_generation = 0;
    // Last member: destroyed first, so that a running ordering ends while the model still stands.
    DispatchQueue m_queue{"velmora.photolist"};
};

}  // namespace velmora
