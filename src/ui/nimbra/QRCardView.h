/*
 * Declares the Qt Quick item that exposes the card's fields to QML, one property per field except
 * the logo. The properties share one record and one change signal, so a change to one field makes
 * QML read the bindings on all of them again.
 */
#pragma once

#include "nimbra/QRCard.h"

#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>

namespace velmora::ui {

// The guest card on screen: the card of QRCard::paint, 298 x 420 points, scaled to the item.
class QRCardView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY cardChanged)
    Q_PROPERTY(QString link READ link WRITE setLink NOTIFY cardChanged)
    Q_PROPERTY(QString studio READ studio WRITE setStudio NOTIFY cardChanged)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY cardChanged)
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY cardChanged)
    Q_PROPERTY(bool faces READ faces WRITE setFaces NOTIFY cardChanged)
    Q_PROPERTY(bool requests READ requests WRITE setRequests NOTIFY cardChanged)

public:
    explicit QRCardView(QQuickItem* parent = nullptr);

    // The reference stays valid as long as the item lives and shows later changes; copy it to keep
    // a fixed state of the card.
    const QRCardFields& fields() const { return m_card; }
    QString title() const { return m_card.title; }
    void setTitle(const QString& title);
    QString link() const { return m_card.link; }
    void setLink(const QString& link);
    QString studio() const { return m_card.studio.value_or(QString()); }
    void setStudio(const QString& studio);
    QDateTime date() const { return m_card.date; }
    void setDate(const QDateTime& date);
    QString pin() const { return m_card.pin.value_or(QString()); }
    void setPin(const QString& pin);
    bool faces() const { return m_card.faces; }
    void setFaces(bool on);
    bool requests() const { return m_card.requests; }
    void setRequests(bool on);

    // With a threaded scene graph this runs on the render thread while the GUI thread waits, so
    // m_card does not change during a draw.
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void cardChanged();

private:
    // Defined in the source file, so it can be instantiated only there; a new setter belongs
    // beside the others.
    template <class T>
    void set(T QRCardFields::*field, T value);

    // Here studio and pin are either none or not empty, because their setters turn an empty string
    // into none.
    QRCardFields m_card;
};

}  // namespace velmora::ui
