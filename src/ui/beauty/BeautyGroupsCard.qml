pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Beauty
import Velmora.Inspector

// The people in the current photo: how strong the retouching is for everybody, for one group or
// for one chosen face, which group each face belongs to, and the group of faces nobody tagged.
Rectangle {
    id: card
    required property SelectionState selectionState
    required property Editing editing
    required property EditToolState editTools
    required property InspectorState inspector
    property int group: -1          // the panel's chosen group; −1 is everybody
    property bool details: false    // view state: the group details are open
    signal groupPicked(int group)
    readonly property alias groupsState: groups
    readonly property string groupTitle: groups.group >= 0 ? groups.groupTitles[groups.group] : ""

    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: Theme.withAlpha(Theme.panelRaised, 0.55)

    BeautyGroupsState {
        id: groups
        objectName: "groupsState"
        selectionState: card.selectionState
        editTools: card.editTools
        editing: card.editing
        group: card.group
        onGroupPicked: (group) => card.groupPicked(group)
    }

    component Note: Text {
        width: parent ? parent.width : 0
        wrapMode: Text.WordWrap
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 10
    }
    component Fact: Row {
        property string symbol
        property string label
        spacing: 4
        Symbol { symbol: parent.symbol; size: 10.5; color: Theme.secondary }
        Text { text: parent.label; color: Theme.secondary; font.family: Theme.fontFamily; font.pixelSize: 11 }
    }
    component Strength: ProSlider {
        width: parent ? parent.width : 0
        from: groups.strengthFrom
        to: groups.strengthTo
        step: groups.strengthStep
        defaultValue: 100
    }

    Column {
        id: column
        x: 12
        y: 12
        width: card.width - 24
        spacing: 10

        RowLayout {
            width: parent.width
            Symbol { symbol: "person.2"; size: 12; weight: Font.DemiBold }
            Text {
                Layout.fillWidth: true
                text: qsTr("Người trong ảnh")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
            SectionResetButton {
                objectName: "groupsReset"
                title: QT_TRANSLATE_NOOP("Velmora", "Nhóm người")
                section: SectionReset {
                    changed: (groups.revision, card.inspector.sectionChanged("groups"))
                    targetCount: card.inspector.targetCount
                    onRequested: (title) => card.inspector.resetNamedSection("groups", qsTranslate("Velmora", title))
                }
            }
        }

        Row {
            objectName: "groupFacts"
            visible: groups.hasAnalysis
            spacing: 12
            Fact { objectName: "factFaces"; symbol: "face.dashed"; label: qsTr("%n mặt", "", groups.faceCount) }
            Fact { symbol: "figure.stand"; label: groups.fullBody ? qsTr("Toàn thân") : qsTr("Bán thân") }
            Fact {
                symbol: "person.crop.circle.badge.checkmark"
                label: groups.personFound ? qsTr("Đã tách người") : qsTr("Chưa tách được người")
            }
        }

        FaceGroupRow {
            objectName: "faceRow"
            visible: groups.faceCount > 0
            width: parent.width
            selectionState: card.selectionState
            groups: groups
        }

        FlowChips {
            objectName: "groupChips"
            titles: groups.chips
            selected: groups.selectedChip
            onPicked: (index) => groups.pickChip(index)
        }

        PersonControls {
            objectName: "personControls"
            visible: groups.mode === "person"
            width: parent.width
            groups: groups
        }

        Column {
            objectName: "groupControls"
            visible: groups.mode === "group"
            width: parent.width
            spacing: 8
            Strength {
                objectName: "groupMaster"
                title: qsTr("Thanh trượt tổng · %1").arg(card.groupTitle)
                value: (groups.revision, groups.group >= 0 ? groups.groupValue(groups.group, "strength") : 100)
                onEdited: (v) => groups.setGroupValue(groups.group, "strength", v)
            }
            Note {
                text: qsTr("Mức làm đẹp cho nhóm %1. Bấm vào một khuôn mặt (ở trên hoặc trên ảnh) để chỉnh riêng người đó.")
                      .arg(card.groupTitle)
            }
            AbstractButton {
                objectName: "groupDetailsToggle"
                width: parent.width
                implicitHeight: contentItem.implicitHeight + 4
                onClicked: card.details = !card.details
                contentItem: Row {
                    spacing: 4
                    Symbol { symbol: card.details ? "chevron.down" : "chevron.right"; size: 10 }
                    Text {
                        text: qsTr("Chi tiết nhóm %1").arg(card.groupTitle)
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                    }
                }
                background: Item {}
            }
            Column {
                objectName: "groupDetails"
                visible: card.details
                width: parent.width
                topPadding: 6
                spacing: 8
                Repeater {
                    model: ListModel {
                        ListElement { field: "skin"; detailTitle: QT_TRANSLATE_NOOP("Velmora", "Da (mịn, mụn, tông da)") }
                        ListElement { field: "wrinkles"; detailTitle: QT_TRANSLATE_NOOP("Velmora", "Xóa nếp nhăn") }
                        ListElement { field: "makeup"; detailTitle: QT_TRANSLATE_NOOP("Velmora", "Trang điểm") }
                        ListElement { field: "shape"; detailTitle: QT_TRANSLATE_NOOP("Velmora", "Chỉnh dáng (mặt & cơ thể)") }
                    }
                    delegate: Strength {
                        id: detail
                        required property string field
                        required property string detailTitle
                        objectName: "groupDetail_" + detail.field
                        title: detail.detailTitle
                        value: (groups.revision, groups.group >= 0 ? groups.groupValue(groups.group, detail.field) : 100)
                        defaultValue: groups.group >= 0 ? groups.groupDefault(groups.group, detail.field) : 100
                        format: (v) => Math.trunc(v) + "%"
                        onEdited: (v) => groups.setGroupValue(groups.group, detail.field, v)
                    }
                }
                RowLayout {
                    width: parent.width
                    Item { Layout.fillWidth: true }
                    PillButton {
                        objectName: "groupDefaults"
                        text: qsTr("Mặc định nhóm %1").arg(card.groupTitle)
                        onClicked: groups.resetGroup(groups.group)
                    }
                }
            }
        }

        Column {
            objectName: "everybodyControls"
            visible: groups.mode === "all"
            width: parent.width
            spacing: 8
            Strength {
                objectName: "everybodyMaster"
                title: QT_TRANSLATE_NOOP("Velmora", "Thanh trượt tổng · Mọi người")
                value: groups.amount
                onEdited: (v) => groups.setAmount(v)
            }
            Note {
                text: qsTr("Mức làm đẹp cho mọi người trong ảnh. Chọn một nhóm để chỉnh riêng nhóm đó, hoặc bấm vào một khuôn mặt để chỉnh riêng người đó.")
            }
        }

        Rectangle { width: parent.width; height: 1; color: Theme.stroke }

        RowLayout {
            width: parent.width
            Text {
                Layout.fillWidth: true
                text: qsTr("Mặt chưa xác định")
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 11
            }
            ComboBox {
                objectName: "defaultGroup"
                Layout.preferredWidth: 130
                implicitHeight: 26
                font.pixelSize: 11
                model: groups.groupTitles
                currentIndex: groups.defaultGroup
                onActivated: (index) => groups.setDefaultGroup(index)
            }
        }
    }
}
