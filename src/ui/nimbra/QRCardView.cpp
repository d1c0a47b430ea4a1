/*
 * Holds the card's fields as QML properties and redraws when one changes. Each setter goes through
 * set, which stores the value, emits the shared signal and schedules a repaint; the scene graph
 * later calls paint, which passes the whole record to QRCard::paint.
 */
#include "nimbra/QRCardView.h"

#include <QPainter>

namespace velmora::ui {

// The date starts as the current time, so a card whose date is never set still shows a valid one.
QRCardView::QRCardView(QQuickItem* parent) : QQuickPaintedItem(parent) {
    m_card.date = QDateTime::currentDateTime();
    setImplicitSize(QRCard::kWidth, QRCard::kHeight);
    setAntialiasing(true);
}

template <class T>
void QRCardView::set(T QRCardFields::*field, T value) {
    // An equal value stops here, so a binding that writes the same value again causes neither a
    // signal nor a repaint.
    if (m_card.*field == value) return;
    m_card.*field = std::move(value);
    Q_EMIT cardChanged();
    update();
}

void QRCardView::setTitle(const QString& title) { set(&QRCardFields::title, title); }
void QRCardView::setLink(const QString& link) { set(&QRCardFields::link, link); }
void QRCardView::setDate(const QDateTime& date) { set(&QRCardFields::date, date); }
void QRCardView::setFaces(bool on) { set(&QRCardFields::faces, on); }
void QRCardView::setRequests(bool on) { set(&QRCardFields::requests, on); }

void QRCardView::setStudio(const QString& studio) {
    set(&QRCardFields::studio, studio.isEmpty() ? std::nullopt : std::optional(studio));
}

void QRCardView::setPin(const QString& pin) {
    set(&QRCardFields::pin, pin.isEmpty() ? std::nullopt : std::optional(pin));
}

void QRCardView::paint(QPainter* painter) {
    // Each axis scales on its own: 596 x 840 doubles the card evenly, while other proportions
    // stretch it, the code included.
    painter->scale(width() / QRCard::kWidth, height() / QRCard::kHeight);
    QRCard::paint(*painter, m_card);
}

}  // namespace velmora::ui
