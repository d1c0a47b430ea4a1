#include "ComponentLoader.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>

namespace velmora::ui {
namespace {

// Whether an item's own width or height was set, read through the members QQuickItem keeps for
// its subclasses.
struct ItemSizeFlags : QQuickItem {
    using QQuickItem::heightValid;
    using QQuickItem::widthValid;
};
constexpr bool (QQuickItem::*kWidthSet)() const = &ItemSizeFlags::widthValid;
constexpr bool (QQuickItem::*kHeightSet)() const = &ItemSizeFlags::heightValid;

}  // namespace

ComponentLoader::ComponentLoader(QQuickItem* parent) : QQuickItem(parent) {
    // As a Loader, a focus scope: the item takes focus only when the loader has it.
    setFlag(ItemIsFocusScope);
}

// The item is a child of this loader and goes with it.
ComponentLoader::~ComponentLoader() {
    if (m_item) disconnect(m_item, nullptr, this, nullptr);
}

void ComponentLoader::setSourceComponent(QQmlComponent* component) {
    if (m_component == component) return;
    m_component = component;
    Q_EMIT sourceComponentChanged();
    reload();
}

void ComponentLoader::setActive(bool active) {
    if (m_active == active) return;
    m_active = active;
    Q_EMIT activeChanged();
    reload();
}

void ComponentLoader::componentComplete() {
    QQuickItem::componentComplete();
    reload();
}

void ComponentLoader::reload() {
    if (!isComponentComplete()) return;
    clear();
    if (!m_active || !m_component) return;
    if (!m_component->isReady()) {
        qmlWarning(this) << m_component->errorString();
        return;
    }
    QQmlContext* context = m_component->creationContext();
    if (!context) context = qmlContext(this);
    QObject* created = m_component->beginCreate(context);
    if (!created) {
        qmlWarning(this) << m_component->errorString();
        return;
    }
    auto* item = qobject_cast<QQuickItem*>(created);
    if (!item) {
        m_component->completeCreate();
        qmlWarning(this) << "ComponentLoader loads items only";
        delete created;
        return;
    }
    // Sized before its bindings run, so nothing in it is laid out twice; a size of its own stays
    // until the loader's changes.
    if (widthValid() && !(item->*kWidthSet)()) item->setWidth(width());
    if (heightValid() && !(item->*kHeightSet)()) item->setHeight(height());
    item->setParentItem(this);
    item->setParent(this);
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    m_component->completeCreate();
    m_item = item;
    const auto follow = [this] { updateSize(false); };
    connect(item, &QQuickItem::widthChanged, this, follow);
    connect(item, &QQuickItem::heightChanged, this, follow);
    connect(item, &QQuickItem::implicitWidthChanged, this, follow);
    connect(item, &QQuickItem::implicitHeightChanged, this, follow);
    updateSize(false);
    Q_EMIT itemChanged();
    Q_EMIT loaded();
}

void ComponentLoader::clear() {
    if (!m_item) return;
    QQuickItem* item = m_item;
    m_item = nullptr;
    disconnect(item, nullptr, this, nullptr);
    item->setParentItem(nullptr);
    item->setVisible(false);
    // Later, as a Loader does: the item may be the sender of the change that unloads it.
    item->deleteLater();
    Q_EMIT itemChanged();
}

void ComponentLoader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) updateSize(true);
}

void ComponentLoader::updateSize(bool ownGeometryChanged) {
    if (!m_item) return;
    if (ownGeometryChanged) {
        if (widthValid()) m_item->setWidth(width());
        if (heightValid()) m_item->setHeight(height());
    }
    if (m_updatingSize) return;
    m_updatingSize = true;
    // With a size of its own the loader hands it to the item and reports the item's implicit
    // size; without one it takes the item's size.
    setImplicitSize(widthValid() ? m_item->implicitWidth() : m_item->width(),
                    heightValid() ? m_item->implicitHeight() : m_item->height());
    m_updatingSize = false;
}

}  // namespace velmora::ui
