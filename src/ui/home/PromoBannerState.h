#pragma once

#include "service/Promo.h"
#include "service/PromoStore.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace velmora::ui {

// The announcement a banner's slot shows, and what its card does: the view, click and close
// events through the store, the host's screens and web pages for the action.
class PromoBannerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString slot READ slot WRITE setSlot NOTIFY slotChanged)
    // Null: the application's store.
    Q_PROPERTY(velmora::PromoStore* store READ store WRITE setStore NOTIFY storeChanged)
    // The announcement's fields for the card; empty when the slot shows none.
    Q_PROPERTY(QVariantMap promo READ promo NOTIFY promoChanged)
    // The shown announcement's id, or nothing: a new id starts a new card.
    Q_PROPERTY(QStringList cardIds READ cardIds NOTIFY cardIdsChanged)

public:
    using UrlOpener = std::function<void(const QUrl&)>;

    explicit PromoBannerState(QObject* parent = nullptr);

    // The system's browser by default; tests install their own.
    void setUrlOpener(UrlOpener opener) { m_openUrl = std::move(opener); }

    QString slot() const;
    void setSlot(const QString& slot);
    PromoStore* store() const { return m_store; }
    void setStore(PromoStore* store);
    QVariantMap promo() const;
    QStringList cardIds() const;
    const std::optional<Promo>& shown() const { return m_promo; }

    // The card came on screen (the store reports the first time per run only).
    Q_INVOKABLE void viewed();
    Q_INVOKABLE void dismiss();
    // The click is always counted first; then a screen for the host, or a web page over http or
    // https. Any other link is dropped.
    Q_INVOKABLE void act();

Q_SIGNALS:
    void slotChanged();
    void storeChanged();
    void promoChanged();
    void cardIdsChanged();
    void openScreen(const QString& target);

private:
    void refresh();

    PromoStore::Slot m_slot = PromoStore::Slot::Home;
    QPointer<PromoStore> m_store;
    QMetaObject::Connection m_watch;
    std::optional<Promo> m_promo;
    UrlOpener m_openUrl;
};

}  // namespace velmora::ui
