pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Beauty
import Velmora.Inspector

// Makeup: ready-made looks for every target, then lipstick, blush, eye shadow, brows, contour,
// eyeliner and lashes one by one on the current photo.
PanelSection {
    id: section
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property BeautyPanelState beauty

    objectName: "beautyMakeup"
    title: QT_TRANSLATE_NOOP("Velmora", "Trang điểm")
    systemImage: "paintbrush.pointed"
    resetName: "makeupAll"

    component Strength: BeautyStrength { selectionState: section.selectionState; editing: section.editing; rendering: section.rendering }
    component Divider: Rectangle { width: parent ? parent.width : 0; height: 1; color: Theme.stroke }

    Column {
        width: parent ? parent.width : 0
        spacing: 8
        SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Kiểu trang điểm sẵn") }
        TileGrid {
            objectName: "lookTiles"
            tiles: section.beauty.lookTiles
            onPicked: (index) => section.beauty.applyLook(index)
        }
        Divider {}
        SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Son") }
        Strength { objectName: "lipColor"; path: "beauty.lipColor"; title: QT_TRANSLATE_NOOP("Velmora", "Son môi") }
        ColorDots {
            objectName: "lipstickSwatches"
            colors: section.beauty.lipstickSwatches.colours
            selected: section.beauty.lipstickSwatches.selected
            onPicked: (index) => section.beauty.pickSwatch("lipstick", index)
        }
        SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Má hồng") }
        Strength { objectName: "blush"; path: "beauty.blush"; title: QT_TRANSLATE_NOOP("Velmora", "Má hồng") }
        ColorDots {
            objectName: "blushSwatches"
            colors: section.beauty.blushSwatches.colours
            selected: section.beauty.blushSwatches.selected
            onPicked: (index) => section.beauty.pickSwatch("blush", index)
        }
        TileGrid {
            objectName: "blushStyleTiles"
            tiles: section.beauty.blushStyleTiles
            onPicked: (index) => section.beauty.pickStyle("blushStyle", index)
        }
        SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Phấn mắt") }
        Strength { objectName: "eyeShadow"; path: "beauty.extra.eyeShadow"; title: QT_TRANSLATE_NOOP("Velmora", "Phấn mắt") }
        ColorDots {
            objectName: "shadowSwatches"
            colors: section.beauty.shadowSwatches.colours
            selected: section.beauty.shadowSwatches.selected
            onPicked: (index) => section.beauty.pickSwatch("shadow", index)
        }
        Strength { objectName: "underEyeLight"; path: "beauty.extra.underEyeLight"; title: QT_TRANSLATE_NOOP("Velmora", "Bọng mắt") }
        SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Lông mày") }
        TileGrid {
            objectName: "browStyleTiles"
            tiles: section.beauty.browStyleTiles
            onPicked: (index) => section.beauty.pickStyle("browStyle", index)
        }
        Strength { objectName: "browDarken"; path: "beauty.browDarken"; title: QT_TRANSLATE_NOOP("Velmora", "Độ đậm lông mày") }
        SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Tạo khối") }
        TileGrid {
            objectName: "contourTiles"
            tiles: section.beauty.contourTiles
            onPicked: (index) => section.beauty.pickContour(index)
        }
        Strength {
            objectName: "contourAmount"
            visible: section.beauty.contourAmountShown
            path: "beauty.contour"
            title: QT_TRANSLATE_NOOP("Velmora", "Mức tạo khối")
        }
        SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Mắt") }
        TileGrid {
            objectName: "linerStyleTiles"
            tiles: section.beauty.linerStyleTiles
            onPicked: (index) => section.beauty.pickStyle("linerStyle", index)
        }
        Strength { objectName: "eyeliner"; path: "beauty.extra.eyeliner"; title: QT_TRANSLATE_NOOP("Velmora", "Kẻ mắt") }
        Strength { objectName: "lashes"; path: "beauty.extra.lashes"; title: QT_TRANSLATE_NOOP("Velmora", "Lông mi") }
    }
}
