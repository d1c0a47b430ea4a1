pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Beauty
import Velmora.Inspector

// Hair: finish, colour and covering thin or grey hair.
PanelSection {
    id: section
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property BeautyPanelState beauty

    objectName: "beautyHair"
    title: QT_TRANSLATE_NOOP("Velmora", "Điều chỉnh tóc")
    systemImage: "comb"
    resetName: "hair"
    expanded: false

    component Strength: BeautyStrength { selectionState: section.selectionState; editing: section.editing; rendering: section.rendering }
    component Divider: Rectangle { width: parent ? parent.width : 0; height: 1; color: Theme.stroke }

    Column {
        width: parent ? parent.width : 0
        spacing: 8
        SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Hoàn thiện tóc") }
        Strength { objectName: "hairSmooth"; path: "beauty.extra.hairSmooth"; title: QT_TRANSLATE_NOOP("Velmora", "Làm mượt tóc") }
        Strength { objectName: "hairShine"; path: "beauty.extra.hairShine"; title: QT_TRANSLATE_NOOP("Velmora", "Tăng độ bóng cho tóc") }
        Strength { objectName: "strayHair"; path: "beauty.extra.strayHair"; title: QT_TRANSLATE_NOOP("Velmora", "Xoá tóc con dính trên mặt") }
        Divider {}
        SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Màu tóc") }
        TileGrid {
            objectName: "hairTiles"
            tiles: section.beauty.hairTiles
            onPicked: (index) => section.beauty.pickHair(index - 1)
        }
        Strength {
            objectName: "hairColorAmount"
            visible: section.beauty.hairAmountShown
            path: "beauty.extra.hairColorAmount"
            title: QT_TRANSLATE_NOOP("Velmora", "Độ đậm màu tóc")
            defaultValue: 0.6
        }
        Hint {
            objectName: "hairHint"
            visible: section.beauty.hairHint
            warning: true
            key: QT_TRANSLATE_NOOP("Velmora", "Chưa tách được vùng tóc trong ảnh này.")
        }
        Divider {}
        SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Che khuyết điểm tóc") }
        Strength { objectName: "grayHair"; path: "beauty.extra.grayHair"; title: QT_TRANSLATE_NOOP("Velmora", "Phủ tóc bạc") }
        Strength { objectName: "hairPartFill"; path: "beauty.extra.hairPartFill"; title: QT_TRANSLATE_NOOP("Velmora", "Lấp ngôi tóc") }
        Strength { objectName: "hairRootFill"; path: "beauty.extra.hairRootFill"; title: QT_TRANSLATE_NOOP("Velmora", "Che chân tóc (tóc thưa, hói)") }
    }
}
