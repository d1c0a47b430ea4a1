pragma ComponentBehavior: Bound
import QtQuick
import Velmora.Kit
import Velmora.Beauty
import Velmora.Inspector

// The portrait module: the people-groups card, the quick section, then each part of the face
// and body in detail. Sliders are bound to the current photo's portrait settings; tiles that
// apply a finish, a look or a contour go to every target.
Column {
    id: panel
    required property Library library
    required property InspectorState inspector
    readonly property alias beautyState: beauty

    spacing: 10

    BeautyPanelState { id: beauty; objectName: "beautyState"; library: panel.library }

    component Strength: BeautyStrength { selectionState: panel.library.selectionState; editing: panel.library.editing; rendering: panel.library.rendering }
    component Bipolar: BeautyBipolar { selectionState: panel.library.selectionState; editing: panel.library.editing; rendering: panel.library.rendering }
    component Divider: Rectangle { width: parent ? parent.width : 0; height: 1; color: Theme.stroke }

    BeautyGroupsCard {
        objectName: "beautyGroupsCard"
        width: panel.width
        library: panel.library
        inspector: panel.inspector
        group: beauty.group
        onGroupPicked: (group) => beauty.group = group
    }

    PanelSection {
        objectName: "beautyBasic"
        width: panel.width
        inspector: panel.inspector
        title: QT_TRANSLATE_NOOP("Velmora", "Làm đẹp nhanh")
        systemImage: "wand.and.stars"
        resetName: "beautyBasic"

        Column {
            width: parent ? parent.width : 0
            spacing: 8
            SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Da") }
            Strength { objectName: "quickSkinSmooth"; path: "beauty.skinSmooth"; title: QT_TRANSLATE_NOOP("Velmora", "Làm mịn da") }
            Strength { objectName: "quickBlemish"; path: "beauty.blemish"; title: QT_TRANSLATE_NOOP("Velmora", "Xoá tàn nhang, mụn & vệt kem nền") }
            Strength { objectName: "quickEvenTone"; path: "beauty.evenTone"; title: QT_TRANSLATE_NOOP("Velmora", "Đều màu da cơ thể với mặt") }
            Strength { objectName: "quickBrighten"; path: "beauty.skinBrighten"; title: QT_TRANSLATE_NOOP("Velmora", "Làm sáng da") }
            Bipolar { objectName: "quickRosy"; path: "beauty.extra.rosy"; title: QT_TRANSLATE_NOOP("Velmora", "Màu da hồng hào") }
            Strength { objectName: "quickDarkCircles"; path: "beauty.darkCircles"; title: QT_TRANSLATE_NOOP("Velmora", "Xoá quầng thâm") }
            Divider {}
            SubTitle { key: QT_TRANSLATE_NOOP("Velmora", "Khuôn mặt") }
            Bipolar { objectName: "quickFaceSlim"; path: "beauty.faceSlim"; title: QT_TRANSLATE_NOOP("Velmora", "Làm thon mặt") }
            Bipolar { objectName: "quickJawSlim"; path: "beauty.jawSlim"; title: QT_TRANSLATE_NOOP("Velmora", "Mặt V-line") }
            Strength { objectName: "quickJawBone"; path: "beauty.extra.jawBone"; title: QT_TRANSLATE_NOOP("Velmora", "Gọn xương hàm") }
            Strength { objectName: "quickCheekbone"; path: "beauty.extra.cheekbone"; title: QT_TRANSLATE_NOOP("Velmora", "Gọn xương gò má") }
            LRSlider {
                objectName: "quickEyeEnlarge"
                selectionState: panel.library.selectionState
                editing: panel.library.editing
                rendering: panel.library.rendering
                title: QT_TRANSLATE_NOOP("Velmora", "Mắt to")
                leftPath: "beauty.eyeEnlarge"
                rightPath: "beauty.extra.eyeEnlargeR"
            }
            Strength { objectName: "quickNoseSlim"; path: "beauty.noseSlim"; title: QT_TRANSLATE_NOOP("Velmora", "Thu nhỏ mũi") }
            LRSlider {
                objectName: "quickEyeBrighten"
                selectionState: panel.library.selectionState
                editing: panel.library.editing
                rendering: panel.library.rendering
                title: QT_TRANSLATE_NOOP("Velmora", "Độ sáng mắt")
                leftPath: "beauty.eyeBrighten"
                rightPath: "beauty.extra.eyeBrightenR"
            }
        }
    }

    Text {
        objectName: "beautyDetailHeading"
        width: panel.width
        topPadding: 6
        leftPadding: 4
        rightPadding: 4
        text: qsTr("Nâng cao · chi tiết từng phần")
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 11
        font.weight: Font.DemiBold
    }

    BeautySkinSections { width: panel.width; selectionState: panel.library.selectionState; editing: panel.library.editing; rendering: panel.library.rendering; inspector: panel.inspector; beauty: beauty }
    BeautyFaceSection { width: panel.width; selectionState: panel.library.selectionState; editing: panel.library.editing; rendering: panel.library.rendering; inspector: panel.inspector; beauty: beauty }

    PanelSection {
        objectName: "beautyTeeth"
        width: panel.width
        inspector: panel.inspector
        title: QT_TRANSLATE_NOOP("Velmora", "Răng")
        systemImage: "mouth"
        resetName: "teeth"
        expanded: false

        Strength {
            objectName: "teethWhiten"
            path: "beauty.teethWhiten"
            title: QT_TRANSLATE_NOOP("Velmora", "Trắng răng")
        }
    }

    BeautyMakeupSection { width: panel.width; selectionState: panel.library.selectionState; editing: panel.library.editing; rendering: panel.library.rendering; inspector: panel.inspector; beauty: beauty }
    BeautyEyesSection { width: panel.width; selectionState: panel.library.selectionState; editing: panel.library.editing; rendering: panel.library.rendering; inspector: panel.inspector; beauty: beauty }
    BeautyHairSection { width: panel.width; selectionState: panel.library.selectionState; editing: panel.library.editing; rendering: panel.library.rendering; inspector: panel.inspector; beauty: beauty }
}
