/*
 * Holds the announcement the store gives for one slot and offers it to QML as a map of fields and
 * a list of at most one card id. A new slot, a new store and the store's promosChanged all lead to
 * refresh, the one place that replaces m_promo and signals it. Views, dismissals and clicks go
 * back to the store with the slot.
 */
#include "home/PromoBannerState.h"

#include <QDesktopServices>

#include <algorithm>
#include <array>

namespace velmora::ui {

namespace {

// slotNamed searches only this list, so a slot left out of it can't be chosen by name.
constexpr std::array kSlots{PromoStore::Slot::Home, PromoStore::Slot::Me, PromoStore::Slot::Cloud,
                            PromoStore::Slot::Pick};

std::optional<PromoStore::Slot> slotNamed(const QString& text) {
    for (const auto slot : kSlots)
        if (PromoStore::slotText(slot) == text.toStdString()) return slot;
    return std::nullopt;
}

QString text(const std::string& value) { return QString::fromStdString(value); }

}  // namespace

PromoBannerState::PromoBannerState(QObject* parent)
    : QObject(parent), m_openUrl([](const QUrl& url) { QDesktopServices::openUrl(url); }) {
    setStore(nullptr);
}

QString PromoBannerState::slot() const { return text(PromoStore::slotText(m_slot)); }

void PromoBannerState::setSlot(const QString& slot) {
    const auto named = slotNamed(slot);
    // An unknown name keeps the current slot.
    if (!named || *named == m_slot) return;
    m_slot = *named;
    Q_EMIT slotChanged();
    refresh();
}

void PromoBannerState::setStore(PromoStore* store) {
    PromoStore* chosen = store ? store : &PromoStore::shared();
    if (!chosen || chosen == m_store) return;
    // The former store is dropped first, or its changes would still cause a refresh here.
    disconnect(m_watch);
    m_store = chosen;
    m_watch = connect(chosen, &PromoStore::promosChanged, this, &PromoBannerState::refresh);
    Q_EMIT storeChanged();
    refresh();
}

void PromoBannerState::refresh() {
    auto next = m_store ? m_store->promo(m_slot) : std::nullopt;
    if (next == m_promo) return;
    // Presence is compared as well because a missing announcement is treated as an empty id. Going
    // from id a to b signals both the card and its fields; a new title under the same id signals
    // only the fields, so the card stays.
    const bool newCard = (next ? next->id : std::string()) != (m_promo ? m_promo->id : std::string()) ||
                         next.has_value() != m_promo.has_value();
    m_promo = std::move(next);
    // The old card goes first, so it never sees the fields of another announcement.
    if (newCard) Q_EMIT cardIdsChanged();
    Q_EMIT promoChanged();
}

QVariantMap PromoBannerState::promo() const {
    if (!m_promo) return {};
    const Promo& p = *m_promo;
    QVariantMap fields{{QStringLiteral("id"), text(p.id)},
                       {QStringLiteral("notice"), p.kind == "notice"},
                       {QStringLiteral("title"), text(p.title)},
                       {QStringLiteral("subtitle"), text(p.subtitle)},
                       {QStringLiteral("button"), text(p.button)},
                       {QStringLiteral("alt"), text(p.alt)},
                       {QStringLiteral("hasMedia"), p.media.has_value()}};
    if (p.media) {
        fields.insert(QStringLiteral("mediaType"), text(p.media->type));
        fields.insert(QStringLiteral("mediaUrl"), text(p.media->url));
        // Only the aspect ratio counts; a zero side counts as one.
        fields.insert(QStringLiteral("aspect"), double(std::max(p.media->w, 1LL)) / double(std::max(p.media->h, 1LL)));
    }
    return fields;
}

// QML gets one id or none, and cardIdsChanged is emitted only when that list differs.
QStringList PromoBannerState::cardIds() const {
    if (!m_promo) return {};
    return {text(m_promo->id)};
}

void PromoBannerState::viewed() {
    if (m_store && m_promo) m_store->viewed(*m_promo, m_slot);
}

void PromoBannerState::dismiss() {
    if (!m_store || !m_promo) return;
    const Promo closed = *m_promo;  // dismiss republishes, which replaces m_promo
    m_store->dismiss(closed, m_slot);
}

void PromoBannerState::act() {
    if (!m_store || !m_promo) return;
    // A copy, since what follows may lead to a refresh that replaces m_promo.
    const Promo promo = *m_promo;
    // The click is sent before the action is looked at, so it is reported even when there is no
    // screen or page to open.
    [[maybe_unused]] auto task = m_store->send(promo, "click", m_slot);
    if (promo.action.type == "screen") {
        Q_EMIT openScreen(text(promo.action.target.value_or("")));
    } else if (const auto page = promo.webTarget()) {
        // Strict parsing makes a malformed address an invalid URL instead of repairing it.
        m_openUrl(QUrl(text(*page), QUrl::StrictMode));
    }
}

}  // namespace velmora::ui
