pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Beauty
import Velmora.Inspector

// The blemish and wrinkle section, then the skin section (finish, texture, smoothing, colour).
Column {
    id: sections
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property InspectorState inspector
    required property BeautyPanelState beauty

    spacing: 10

    component Strength: BeautyStrength { selectionState: sections.selectionState; editing: sections.editing; rendering: sections.rendering }
    component Bipolar: BeautyBipolar { selectionState: sections.selectionState; editing: sections.editing; rendering: sections.rendering }
    component Divider: Rectangle { width: parent ? parent.width : 0; height: 1; color: Theme.stroke }

    PanelSection {
        objectName: "beautyBlemishes"
        width: sections.width
        inspector: sections.inspector
        title: QT_TRANSLATE_NOOP("Velmora", "Xoá khuyết điểm")
        systemImage: "bandage"
        resetName: "faceBlemishes"

        Column {
            width: parent ? parent.width : 0
            spacing: 8
            SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Tinh chỉnh khuôn mặt") }
            Strength {
                objectName: "aiBlemish"
                visible: sections.beauty.aiBlemishOffered
                path: "beauty.extra.aiBlemish"
                title: QT_TRANSLATE_NOOP("Velmora", "AI xoá mụn · thâm · nốt ruồi (thử nghiệm)")
            }
            Strength { objectName: "blemish"; path: "beauty.blemish"; title: QT_TRANSLATE_NOOP("Velmora", "Xoá tàn nhang, mụn & vệt kem nền") }
            Strength { objectName: "moleRemove"; path: "beauty.extra.moleRemove"; title: QT_TRANSLATE_NOOP("Velmora", "Xoá nốt ruồi") }
            Strength { objectName: "redness"; path: "beauty.redness"; title: QT_TRANSLATE_NOOP("Velmora", "Giảm thâm đỏ") }
            Strength { objectName: "shine"; path: "beauty.shine"; title: QT_TRANSLATE_NOOP("Velmora", "Giảm độ bóng khuôn mặt") }
            Strength { objectName: "darkCircles"; path: "beauty.darkCircles"; title: QT_TRANSLATE_NOOP("Velmora", "Xoá quầng thâm") }
            Strength { objectName: "eyeBags"; path: "beauty.eyeBags"; title: QT_TRANSLATE_NOOP("Velmora", "Loại bỏ bọng mắt") }
            Divider {}
            SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Nếp nhăn mặt") }
            Strength { objectName: "foreheadLines"; path: "beauty.foreheadLines"; title: QT_TRANSLATE_NOOP("Velmora", "Xoá nếp nhăn trên trán") }
            Strength { objectName: "glabella"; path: "beauty.extra.glabella"; title: QT_TRANSLATE_NOOP("Velmora", "Nếp nhăn giữa lông mày") }
            Strength { objectName: "crowsFeet"; path: "beauty.crowsFeet"; title: QT_TRANSLATE_NOOP("Velmora", "Xoá nếp nhăn vùng mắt") }
            LRSlider {
                objectName: "smileLines"
                selectionState: sections.selectionState
                editing: sections.editing
                rendering: sections.rendering
                title: QT_TRANSLATE_NOOP("Velmora", "Xoá rãnh cười")
                leftPath: "beauty.smileLines"
                rightPath: "beauty.extra.smileLinesR"
            }
            Strength { objectName: "mouthLines"; path: "beauty.extra.mouthLines"; title: QT_TRANSLATE_NOOP("Velmora", "Nếp nhăn quanh miệng") }
            Divider {}
            SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Tinh chỉnh cơ thể") }
            Strength { objectName: "doubleChin"; path: "beauty.extra.doubleChin"; title: QT_TRANSLATE_NOOP("Velmora", "Xoá nọng cằm") }
            Strength { objectName: "neckLines"; path: "beauty.neckLines"; title: QT_TRANSLATE_NOOP("Velmora", "Xoá nếp nhăn cổ") }
            Strength { objectName: "armpit"; path: "beauty.armpit"; title: QT_TRANSLATE_NOOP("Velmora", "Loại bỏ mỡ nách") }
        }
    }

    PanelSection {
        objectName: "beautySkin"
        width: sections.width
        inspector: sections.inspector
        title: QT_TRANSLATE_NOOP("Velmora", "Điều chỉnh da")
        systemImage: "sparkles"
        resetName: "skinAll"

        Column {
            width: parent ? parent.width : 0
            spacing: 8
            TileGrid {
                objectName: "finishTiles"
                tiles: sections.beauty.finishTiles
                onPicked: (index) => sections.beauty.pickFinish(index)
            }
            Bipolar { objectName: "gloss"; path: "beauty.extra.gloss"; title: QT_TRANSLATE_NOOP("Velmora", "Độ bóng") }
            Strength {
                objectName: "skinTexture"
                path: "beauty.skinTexture"
                title: QT_TRANSLATE_NOOP("Velmora", "Kết cấu vân (giữ lỗ chân lông)")
                defaultValue: 0.6
            }
            Strength { objectName: "skinDetail"; path: "beauty.extra.skinDetail"; title: QT_TRANSLATE_NOOP("Velmora", "Độ nét") }
            Strength { objectName: "skinSmooth"; path: "beauty.skinSmooth"; title: QT_TRANSLATE_NOOP("Velmora", "Làm mịn da") }
            Strength { objectName: "dodgeBurn"; path: "beauty.extra.dodgeBurn"; title: QT_TRANSLATE_NOOP("Velmora", "Làm mịn kiểu dodge & burn (giữ lỗ chân lông)") }
            Divider {}
            SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Màu da") }
            Strength { objectName: "evenTone"; path: "beauty.evenTone"; title: QT_TRANSLATE_NOOP("Velmora", "Đều màu da cơ thể với mặt") }
            Text {
                text: qsTr("Chọn tông màu da")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
            ColorDots {
                objectName: "toneDots"
                colors: sections.beauty.skinTones
                selected: sections.beauty.toneTarget
                onPicked: (index) => sections.beauty.pickTone(index)
            }
            Strength {
                objectName: "toneAmount"
                visible: sections.beauty.toneAmountShown
                path: "beauty.extra.toneAmount"
                title: QT_TRANSLATE_NOOP("Velmora", "Mức chuyển tông")
                defaultValue: 0.4
            }
            Bipolar {
                objectName: "skinWarmth"
                path: "beauty.skinWarmth"
                title: QT_TRANSLATE_NOOP("Velmora", "Độ ấm màu da")
                track: [Qt.rgba(0.35, 0.4, 0.95, 1), Qt.rgba(1, 1, 1, 0.6), Qt.rgba(0.95, 0.85, 0.3, 1)]
            }
            Bipolar {
                objectName: "skinTint"
                path: "beauty.extra.skinTint"
                title: QT_TRANSLATE_NOOP("Velmora", "Tông màu da")
                track: [Qt.rgba(0.3, 0.85, 0.3, 1), Qt.rgba(1, 1, 1, 0.6), Qt.rgba(0.8, 0.35, 0.95, 1)]
            }
            Strength { objectName: "skinBrighten"; path: "beauty.skinBrighten"; title: QT_TRANSLATE_NOOP("Velmora", "Làm sáng da") }
            Bipolar { objectName: "rosy"; path: "beauty.extra.rosy"; title: QT_TRANSLATE_NOOP("Velmora", "Màu da hồng hào") }
            Bipolar { objectName: "faceLight"; path: "beauty.faceLight"; title: QT_TRANSLATE_NOOP("Velmora", "Làm sáng khuôn mặt") }
            Strength { objectName: "handSmooth"; path: "beauty.extra.handSmooth"; title: QT_TRANSLATE_NOOP("Velmora", "Làm mịn da tay") }
            Hint {
                objectName: "handHint"
                visible: sections.beauty.handHint
                warning: true
                key: QT_TRANSLATE_NOOP("Velmora", "Không thấy bàn tay trong ảnh.")
            }
        }
    }
}
