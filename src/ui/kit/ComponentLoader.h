#pragma once

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace velmora::ui {

// A Loader for components written inline in a file whose components are bound to it (they read
// the file's ids). Qt's Loader makes each item in a context of its own, which a bound component
// refuses; this one makes the item in the context the component was written in. It sizes and
// owns the item as a Loader does: an explicit size is handed to the item, otherwise the item's
// size becomes its own implicit size; the item goes when `active` turns off or the component
// changes. A component of a popup is made and owned the same way.
class ComponentLoader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        QQmlComponent* sourceComponent READ sourceComponent WRITE setSourceComponent NOTIFY sourceComponentChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QQuickItem* item READ item NOTIFY itemChanged)

public:
    explicit ComponentLoader(QQuickItem* parent = nullptr);
    ~ComponentLoader() override;

    QQmlComponent* sourceComponent() const { return m_component; }
    void setSourceComponent(QQmlComponent* component);
    bool active() const { return m_active; }
    void setActive(bool active);
    // The item made, null while there is none or the component makes an object that is no item.
    QQuickItem* item() const { return qobject_cast<QQuickItem*>(m_object.data()); }

Q_SIGNALS:
    void sourceComponentChanged();
    void activeChanged();
    void itemChanged();
    void loaded();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void reload();
    void clear();
    void updateSize(bool ownGeometryChanged);

    QPointer<QQmlComponent> m_component;
    QPointer<QObject> m_object;
    bool m_active = true;
    bool m_updatingSize = false;
};

}  // namespace velmora::ui
