#include "ComponentLoader.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>

#include <memory>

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
    if (m_object) disconnect(m_object, nullptr, this, nullptr);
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
    // Announced once the item is made or gone, as a Loader does: `visible: active` must not show
    // the loader to its layout before its item exists (a layout then looped in polish).
    reload();
    Q_EMIT activeChanged();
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
    // An unbound component gets a context of its own that sees the loader, as a Loader gives it;
    // the context goes with the object made in it.
    std::unique_ptr<QQmlContext> own;
    if (!m_component->isBound()) {
        own = std::make_unique<QQmlContext>(context);
        own->setContextObject(this);
        context = own.get();
    }
    QObject* created = m_component->beginCreate(context);
    if (!created) {
        qmlWarning(this) << m_component->errorString();
        return;
    }
    if (own) own.release()->setParent(created);
    // A popup or another object that is no item is owned the same way, without a size.
    created->setParent(this);
    auto* item = qobject_cast<QQuickItem*>(created);
    if (item) {
        // Sized before its bindings run, so nothing in it is laid out twice.
        if (widthValid() && !(item->*kWidthSet)()) item->setWidth(width());
        if (heightValid() && !(item->*kHeightSet)()) item->setHeight(height());
        item->setParentItem(this);
    }
    QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
    m_component->completeCreate();
    m_object = created;
    if (!item) {
        Q_EMIT itemChanged();
        Q_EMIT loaded();
        return;
    }
    const auto follow = [this] { updateSize(false); };
    connect(item, &QQuickItem::widthChanged, this, follow);
    connect(item, &QQuickItem::heightChanged, this, follow);
    connect(item, &QQuickItem::implicitWidthChanged, this, follow);
    connect(item, &QQuickItem::implicitHeightChanged, this, follow);
    updateSize(true);
    Q_EMIT itemChanged();
    Q_EMIT loaded();
}

void ComponentLoader::clear() {
    if (!m_object) return;
    QObject* object = m_object;
    m_object = nullptr;
    disconnect(object, nullptr, this, nullptr);
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        item->setParentItem(nullptr);
        item->setVisible(false);
    }
    // Later, as a Loader does: the object may be the sender of the change that unloads it.
    object->deleteLater();
    Q_EMIT itemChanged();
}

void ComponentLoader::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    if (newGeometry != oldGeometry) updateSize(true);
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void ComponentLoader::updateSize(bool ownGeometryChanged) {
    QQuickItem* shown = item();
    if (!shown) return;
    if (ownGeometryChanged && widthValid() && heightValid()) {
        // The loader rules the item's size: its own bindings for it go (setting a size it already
        // has drops them and moves nothing), then both sides change at once.
        shown->setWidth(shown->width());
        shown->setHeight(shown->height());
        shown->setSize(size());
    } else if (ownGeometryChanged && widthValid()) {
        shown->setWidth(width());
    } else if (ownGeometryChanged && heightValid()) {
        shown->setHeight(height());
    }
    if (m_updatingSize) return;
    m_updatingSize = true;
    // With a size of its own the loader hands it to the item and reports the item's implicit
    // size; without one it takes the item's size.
    setImplicitSize(widthValid() ? shown->implicitWidth() : shown->width(),
                    heightValid() ? shown->implicitHeight() : shown->height());
    m_updatingSize = false;
}

}  // namespace velmora::ui
