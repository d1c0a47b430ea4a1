#pragma once

#include "community/CommunityStart.h"
#include "presets/CommunityItem.h"
#include "presets/CommunityStore.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>

#include <cstdint>
#include <vector>

namespace velmora::ui {

// The home screen's strip of popular community items: the first popular page, loaded once per
// signed-in account, without hidden items, at most ten. Rows have the community store's roles.
class CommunityStripState : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::AuthManager* auth READ auth WRITE setAuth NOTIFY authChanged)
    Q_PROPERTY(velmora::CommunityStore::Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(int count READ count NOTIFY itemsChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY itemsChanged)

public:
    static constexpr int kMaxTiles = 10;

    explicit CommunityStripState(QObject* parent = nullptr);
    ~CommunityStripState() override;

    AuthManager* auth() const { return m_auth; }
    void setAuth(AuthManager* auth);
    CommunityStore::Kind kind() const { return m_kind; }
    void setKind(CommunityStore::Kind kind);
    int count() const { return int(m_items.size()); }
    bool loaded() const { return m_loaded; }

    // The sheet's start for a tile, and for the see-all button; each counts its usage event.
    Q_INVOKABLE velmora::ui::CommunityStart openItem(int row);
    Q_INVOKABLE velmora::ui::CommunityStart seeAll();
    Q_INVOKABLE void countSeeAll();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void authChanged();
    void kindChanged();
    void itemsChanged();

private:
    void accountMaybeChanged();
    QCoro::Task<> load(std::uint64_t run);

    QPointer<AuthManager> m_auth;
    CommunityStore::Kind m_kind = CommunityStore::Kind::Preset;
    std::vector<CommunityItem> m_items;
    bool m_loaded = false;
    bool m_started = false;
    std::string m_accountKey;
    std::uint64_t m_run = 0;
};

}  // namespace velmora::ui
