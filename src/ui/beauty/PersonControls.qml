pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Beauty

// The strengths of the one face chosen for editing on its own. The first change copies the
// face's group profile into a profile of its own; "Theo nhóm" drops it again.
Column {
    id: controls
    required property BeautyGroupsState groups

    spacing: 8

    component Strength: ProSlider {
        property string field
        width: parent ? parent.width : 0
        from: controls.groups.strengthFrom
        to: controls.groups.strengthTo
        step: controls.groups.strengthStep
        defaultValue: 100
        value: (controls.groups.revision, controls.groups.personValue(field))
        onEdited: (v) => controls.groups.setPersonValue(field, v)
    }

    Strength {
        objectName: "personStrength"
        field: "strength"
        title: qsTr("Thanh trượt tổng · người %1").arg(controls.groups.person + 1)
    }
    Text {
        objectName: "personNote"
        width: parent.width
        wrapMode: Text.WordWrap
        text: controls.groups.personOwn
              ? qsTr("Người này có mức làm đẹp riêng (không theo nhóm %1).").arg(controls.groups.personGroupTitle)
              : qsTr("Đang theo mức của nhóm %1 — kéo để chỉnh riêng người này.").arg(controls.groups.personGroupTitle)
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 10
    }
    Strength { objectName: "person_skin"; field: "skin"; title: QT_TRANSLATE_NOOP("Velmora", "Da (mịn, mụn, tông da)") }
    Strength { objectName: "person_wrinkles"; field: "wrinkles"; title: QT_TRANSLATE_NOOP("Velmora", "Xóa nếp nhăn") }
    Strength { objectName: "person_makeup"; field: "makeup"; title: QT_TRANSLATE_NOOP("Velmora", "Trang điểm") }
    Strength { objectName: "person_shape"; field: "shape"; title: QT_TRANSLATE_NOOP("Velmora", "Chỉnh dáng (mặt & cơ thể)") }
    RowLayout {
        width: parent.width
        PillButton {
            objectName: "personDone"
            text: qsTr("Xong")
            onClicked: controls.groups.done()
        }
        Item { Layout.fillWidth: true }
        PillButton {
            objectName: "followGroup"
            enabled: controls.groups.personOwn
            text: qsTr("Theo nhóm %1").arg(controls.groups.personGroupTitle)
            onClicked: controls.groups.followGroup()
        }
    }
}
