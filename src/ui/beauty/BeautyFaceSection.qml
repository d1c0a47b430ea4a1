pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Beauty
import Velmora.Inspector

// Face shape by tab: the face's outline, the eyes, the nose and the mouth.
PanelSection {
    id: section
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property BeautyPanelState beauty
    readonly property int tab: beauty.faceTab >= BeautyPanelState.FaceOutline && beauty.faceTab <= BeautyPanelState.Nose ? beauty.faceTab : BeautyPanelState.Mouth

    objectName: "beautyFaceShape"
    title: QT_TRANSLATE_NOOP("Velmora", "Sửa dạng khuôn mặt")
    systemImage: "face.smiling"
    resetName: "faceShape"
    expanded: false

    component Strength: BeautyStrength { selectionState: section.selectionState; editing: section.editing; rendering: section.rendering }
    component Bipolar: BeautyBipolar { selectionState: section.selectionState; editing: section.editing; rendering: section.rendering }

    Column {
        width: parent ? parent.width : 0
        spacing: 8
        FlowChips {
            objectName: "faceTabs"
            titles: section.beauty.faceTabs
            selected: section.beauty.faceTab
            onPicked: (index) => section.beauty.faceTab = index
        }
        Column {
            objectName: "faceTab0"
            visible: section.tab === BeautyPanelState.FaceOutline
            width: parent.width
            spacing: 8
            Bipolar { path: "beauty.faceSlim"; title: QT_TRANSLATE_NOOP("Velmora", "Làm thon mặt") }
            Bipolar { path: "beauty.jawSlim"; title: QT_TRANSLATE_NOOP("Velmora", "Mặt V-line") }
            Strength { path: "beauty.extra.jawBone"; title: QT_TRANSLATE_NOOP("Velmora", "Gọn xương hàm") }
            Strength { path: "beauty.extra.jawDefine"; title: QT_TRANSLATE_NOOP("Velmora", "Rõ viền hàm") }
            Strength { path: "beauty.extra.cheekbone"; title: QT_TRANSLATE_NOOP("Velmora", "Gọn xương gò má") }
            Bipolar { path: "beauty.chinLength"; title: QT_TRANSLATE_NOOP("Velmora", "Độ dài cằm") }
            Strength { path: "beauty.headSmaller"; title: QT_TRANSLATE_NOOP("Velmora", "Thu nhỏ đầu") }
            Bipolar { path: "beauty.extra.foreheadHeight"; title: QT_TRANSLATE_NOOP("Velmora", "Trán (thấp ↔ cao)") }
            Strength { path: "beauty.extra.faceSymmetry"; title: QT_TRANSLATE_NOOP("Velmora", "Cân đối hai bên mặt (ảnh thẻ)") }
        }
        Column {
            objectName: "faceTab1"
            visible: section.tab === BeautyPanelState.Eyes
            width: parent.width
            spacing: 8
            LRSlider {
                objectName: "shapeEyeEnlarge"
                selectionState: section.selectionState
                editing: section.editing
                rendering: section.rendering
                title: QT_TRANSLATE_NOOP("Velmora", "Mắt to")
                leftPath: "beauty.eyeEnlarge"
                rightPath: "beauty.extra.eyeEnlargeR"
            }
            Bipolar { path: "beauty.extra.eyeDistance"; title: QT_TRANSLATE_NOOP("Velmora", "Khoảng cách hai mắt") }
            Bipolar { path: "beauty.extra.eyeHeight"; title: QT_TRANSLATE_NOOP("Velmora", "Vị trí mắt (thấp ↔ cao)") }
            Bipolar { path: "beauty.extra.eyeTilt"; title: QT_TRANSLATE_NOOP("Velmora", "Đuôi mắt (cụp ↔ xếch)") }
        }
        Column {
            objectName: "faceTab2"
            visible: section.tab === BeautyPanelState.Nose
            width: parent.width
            spacing: 8
            Strength { path: "beauty.noseSlim"; title: QT_TRANSLATE_NOOP("Velmora", "Thu nhỏ mũi") }
            Strength { path: "beauty.extra.noseLift"; title: QT_TRANSLATE_NOOP("Velmora", "Nâng sống mũi (mũi cao hơn)") }
            Strength { path: "beauty.extra.noseBridge"; title: QT_TRANSLATE_NOOP("Velmora", "Thon sống mũi") }
            Bipolar { path: "beauty.extra.noseLength"; title: QT_TRANSLATE_NOOP("Velmora", "Độ dài mũi") }
        }
        Column {
            objectName: "faceTab3"
            visible: section.tab === BeautyPanelState.Mouth
            width: parent.width
            spacing: 8
            Bipolar { path: "beauty.lipsFuller"; title: QT_TRANSLATE_NOOP("Velmora", "Môi (mỏng ↔ dày)") }
            Bipolar { path: "beauty.extra.mouthWidth"; title: QT_TRANSLATE_NOOP("Velmora", "Độ rộng miệng") }
        }
    }
}
