pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Beauty
import Velmora.Inspector

// The eyes: brightness and whites, red eye and glare, catchlights and coloured lenses.
PanelSection {
    id: section
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property BeautyPanelState beauty

    objectName: "beautyEyes"
    title: QT_TRANSLATE_NOOP("Velmora", "Mắt")
    systemImage: "eye"
    resetName: "eyes"

    component Strength: BeautyStrength { selectionState: section.selectionState; editing: section.editing; rendering: section.rendering }
    component Divider: Rectangle { width: parent ? parent.width : 0; height: 1; color: Theme.stroke }

    SettingsBinding { id: redEye; selectionState: section.selectionState; editing: section.editing; rendering: section.rendering; path: "beauty.extra.redEye" }

    Column {
        width: parent ? parent.width : 0
        spacing: 8
        LRSlider {
            objectName: "eyesEyeBrighten"
            selectionState: section.selectionState
            editing: section.editing
            rendering: section.rendering
            title: QT_TRANSLATE_NOOP("Velmora", "Độ sáng mắt")
            leftPath: "beauty.eyeBrighten"
            rightPath: "beauty.extra.eyeBrightenR"
        }
        Strength { objectName: "eyeWhiten"; path: "beauty.extra.eyeWhiten"; title: QT_TRANSLATE_NOOP("Velmora", "Tăng cường lòng trắng mắt") }
        Strength { objectName: "eyeDetail"; path: "beauty.extra.eyeDetail"; title: QT_TRANSLATE_NOOP("Velmora", "Độ nét mắt") }
        Strength { objectName: "glassesGlare"; path: "beauty.extra.glassesGlare"; title: QT_TRANSLATE_NOOP("Velmora", "Xoá loá phản chiếu kính") }
        Switch {
            objectName: "redEye"
            padding: 0
            checked: redEye.value === true
            onToggled: redEye.value = checked
            text: qsTr("Loại bỏ mắt đỏ")
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
        Divider {}
        SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Điểm sáng trong mắt") }
        FlowChips {
            objectName: "catchlightSets"
            titles: [QT_TRANSLATE_NOOP("Velmora", "Thông dụng"), QT_TRANSLATE_NOOP("Velmora", "Studio")]
            selected: section.beauty.studioLights ? 1 : 0
            onPicked: (index) => section.beauty.studioLights = index === 1
        }
        TileGrid {
            objectName: "catchlightTiles"
            tiles: section.beauty.catchlightTiles
            onPicked: (index) => section.beauty.pickCatchlight(index === 0 ? 0 : section.beauty.studioLights ? 10 + index : index)
        }
        Strength {
            objectName: "catchlightAmount"
            visible: section.beauty.catchlightAmountShown
            path: "beauty.extra.catchlightAmount"
            title: QT_TRANSLATE_NOOP("Velmora", "Độ sáng điểm sáng")
            defaultValue: 0.8
        }
        Divider {}
        SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Lens màu mắt") }
        TileGrid {
            objectName: "lensTiles"
            tiles: section.beauty.lensTiles
            onPicked: (index) => section.beauty.pickLens(index - 1)
        }
        Strength {
            objectName: "lensAmount"
            visible: section.beauty.lensAmountShown
            path: "beauty.extra.lensAmount"
            title: QT_TRANSLATE_NOOP("Velmora", "Độ đậm lens")
            defaultValue: 0.5
        }
    }
}
