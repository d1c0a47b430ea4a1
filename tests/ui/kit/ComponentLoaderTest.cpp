#include "QmlHarness.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

using velmora::test::QmlHarness;

namespace {

// A file whose components read its ids, as the screens' files are.
constexpr const char* kBoundFile = R"(pragma ComponentBehavior: Bound
Item {
    id: root
    property int count: 3
    property bool on: true
    property bool second: false
    Component { id: first; Rectangle { objectName: "first"; implicitWidth: 30 + root.count; implicitHeight: 20 } }
    Component { id: other; Rectangle { objectName: "other"; width: 44; height: 12 } }
    ComponentLoader {
        objectName: "sized"
        width: 120; height: 50
        active: root.on
        sourceComponent: root.second ? other : first
    }
    ComponentLoader { objectName: "free"; sourceComponent: first }
}
)";

}  // namespace

TEST(ComponentLoader, MakesABoundComponentThatReadsItsFile) {
    QmlHarness ui(QSize(200, 100));
    QQuickItem* root = ui.load(kBoundFile);
    ASSERT_TRUE(root);
    QQuickItem* loader = ui.item("free");
    auto* item = loader->property("item").value<QQuickItem*>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->objectName(), "first");
    EXPECT_EQ(item->parentItem(), loader);
    root->setProperty("count", 10);
    EXPECT_DOUBLE_EQ(item->implicitWidth(), 40) << "the item's bindings read the file's ids";
}

TEST(ComponentLoader, SizesAsALoaderDoes) {
    QmlHarness ui(QSize(200, 100));
    QQuickItem* root = ui.load(kBoundFile);
    ASSERT_TRUE(root);

    QQuickItem* sized = ui.item("sized");
    auto* item = sized->property("item").value<QQuickItem*>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->size(), QSizeF(120, 50)) << "a loader's own size goes to the item";
    EXPECT_DOUBLE_EQ(sized->implicitWidth(), 33) << "and it reports the item's implicit size";
    sized->setWidth(90);
    EXPECT_DOUBLE_EQ(item->width(), 90);

    QQuickItem* free = ui.item("free");
    auto* own = free->property("item").value<QQuickItem*>();
    EXPECT_EQ(free->implicitWidth(), 33) << "without a size, the loader takes the item's";
    own->setWidth(70);
    EXPECT_DOUBLE_EQ(free->implicitWidth(), 70);
    EXPECT_DOUBLE_EQ(free->width(), 70);
}

TEST(ComponentLoader, ReplacesAndDropsItsItem) {
    QmlHarness ui(QSize(200, 100));
    QQuickItem* root = ui.load(kBoundFile);
    ASSERT_TRUE(root);
    QQuickItem* sized = ui.item("sized");
    QSignalSpy loads(sized, SIGNAL(loaded()));

    QPointer<QQuickItem> first = sized->property("item").value<QQuickItem*>();
    root->setProperty("second", true);
    auto* other = sized->property("item").value<QQuickItem*>();
    ASSERT_TRUE(other);
    EXPECT_EQ(other->objectName(), "other");
    EXPECT_EQ(other->size(), QSizeF(120, 50)) << "the loader's size wins over the item's own";
    EXPECT_FALSE(first && first->parentItem()) << "the earlier item leaves the scene";

    root->setProperty("on", false);
    EXPECT_EQ(sized->property("item").value<QQuickItem*>(), nullptr);
    ui.settle();
    EXPECT_TRUE(sized->childItems().isEmpty());
    root->setProperty("on", true);
    EXPECT_EQ(sized->property("item").value<QQuickItem*>()->objectName(), "other");
    EXPECT_EQ(loads.count(), 2);
}

// The same scenes with Qt's Loader and with ours: every item and loader ends at the same place
// and size.
TEST(ComponentLoader, PlacesAndSizesItsItemAsQtsLoaderDoes) {
    const char* scenes[] = {
        // In a column layout that fills the width.
        R"(ColumnLayout { width: 320; LOADER { objectName: "loader"; Layout.fillWidth: true
               sourceComponent: Rectangle { implicitWidth: 200; implicitHeight: 50 } } })",
        // A layout inside, whose height follows its wrapped text.
        R"(ColumnLayout { width: 300; LOADER { objectName: "loader"; Layout.fillWidth: true
               sourceComponent: ColumnLayout { Text { Layout.fillWidth: true; wrapMode: Text.Wrap
                   text: "một hai ba bốn năm sáu bảy tám chín mười một hai ba bốn năm sáu bảy" } } } })",
        // Anchored to fill, over an item with a size of its own.
        R"(Item { width: 150; height: 90; LOADER { objectName: "loader"; anchors.fill: parent
               sourceComponent: Rectangle { width: 40; height: 30 } } })",
        // Free, its size the item's.
        R"(Item { LOADER { objectName: "loader"; x: 5; sourceComponent: Rectangle { width: 40; height: 30 } } })",
    };
    for (const char* scene : scenes) {
        QRectF geometry[2];
        QSizeF implicit[2];
        QRectF itemGeometry[2];
        for (int which = 0; which < 2; ++which) {
            QmlHarness ui(QSize(400, 300));
            QString qml = QString::fromUtf8(scene);
            qml.replace("LOADER", which == 0 ? "Loader" : "ComponentLoader");
            ASSERT_TRUE(ui.load(qml));
            ui.settle();
            QQuickItem* loader = ui.item("loader");
            ASSERT_TRUE(loader);
            auto* item = loader->property("item").value<QQuickItem*>();
            ASSERT_TRUE(item) << scene;
            geometry[which] = QRectF(loader->position(), loader->size());
            implicit[which] = QSizeF(loader->implicitWidth(), loader->implicitHeight());
            itemGeometry[which] = QRectF(item->position(), item->size());
        }
        EXPECT_EQ(geometry[1], geometry[0]) << scene;
        EXPECT_EQ(implicit[1], implicit[0]) << scene;
        EXPECT_EQ(itemGeometry[1], itemGeometry[0]) << scene;
    }
}

// As with Qt's Loader, a change of `active` is announced once the item is made or gone, so a
// binding such as `visible: active` never shows the loader to its layout without its item.
TEST(ComponentLoader, AnnouncesActiveOnceItsItemIsMadeOrGoneAsQtsLoaderDoes) {
    for (const char* type : {"Loader", "ComponentLoader"}) {
        QmlHarness ui(QSize(200, 100));
        QString qml = QStringLiteral(R"(Item {
            id: root
            property bool on: false
            property list<bool> seen
            LOADER {
                active: root.on
                sourceComponent: Rectangle {}
                onActiveChanged: root.seen.push(item !== null)
            }
        })");
        QQuickItem* root = ui.load(qml.replace("LOADER", QString::fromLatin1(type)));
        ASSERT_TRUE(root);
        root->setProperty("seen", QVariant::fromValue(QList<bool>()));  // the binding's first value
        root->setProperty("on", true);
        root->setProperty("on", false);
        EXPECT_EQ(root->property("seen").value<QList<bool>>(), (QList<bool>{true, false})) << type;
    }
}
