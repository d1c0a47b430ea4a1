pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Shell

// Where files opened from the file manager go: an existing project, or a new one whose name can
// be edited. The photos are added where they lie. Shown while the library holds the request.
Column {
    id: sheet
    objectName: "systemOpenContent"
    required property SystemOpenState openState
    spacing: 14

    Text {
        objectName: "systemOpenTitle"
        text: sheet.openState.title
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 17
        font.weight: Font.DemiBold
    }
    Text {
        width: sheet.width
        text: qsTr("Ảnh được thêm tại chỗ, không chép file. RAW và JPEG cùng tên: nhập RAW.")
        color: Theme.secondary
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: 12
    }

    ScrollView {
        width: sheet.width
        height: 300
        ScrollBar.vertical.policy: ScrollBar.AlwaysOn
        Column {
            width: sheet.width - 16
            spacing: 4
            ChoiceRow {
                objectName: "systemOpenNewProject"
                chosen: sheet.openState.choice === ""
                symbolName: "plus.rectangle.on.folder"
                onPicked: sheet.openState.choice = ""
                Column {
                    spacing: 4
                    Text {
                        text: qsTr("Dự án mới")
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.weight: Font.Medium
                    }
                    TextField {
                        objectName: "systemOpenName"
                        width: 300
                        placeholderText: qsTr("Tên dự án")
                        enabled: sheet.openState.choice === ""
                        text: sheet.openState.name
                        onTextEdited: sheet.openState.name = text
                    }
                }
            }
            Repeater {
                model: sheet.openState
                delegate: ChoiceRow {
                    id: row
                    required property string projectId
                    required property string name
                    required property string countText
                    objectName: "systemOpenProject-" + name
                    chosen: sheet.openState.choice === projectId
                    symbolName: "folder"
                    onPicked: sheet.openState.choice = projectId
                    Text {
                        width: row.width - 150
                        text: row.name
                        color: Theme.text
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                    }
                    Text {
                        text: row.countText
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                    }
                }
            }
        }
    }

    Item {
        width: sheet.width
        height: cancelButton.height
        PillButton {
            id: cancelButton
            objectName: "systemOpenCancel"
            text: qsTr("Huỷ")
            onClicked: sheet.openState.cancel()
        }
        PillButton {
            objectName: "systemOpenAdd"
            anchors.right: parent.right
            prominent: true
            enabled: sheet.openState.canAdd
            text: qsTr("Thêm")
            onClicked: sheet.openState.add()
        }
    }

    Keys.onReturnPressed: if (sheet.openState.canAdd) sheet.openState.add()

    // The frame both kinds of row share: a radio mark, the row's content, the whole row clickable.
    component ChoiceRow: Rectangle {
        id: choiceRow
        property bool chosen: false
        property string symbolName
        default property alias content: contentRow.data
        signal picked
        width: parent ? parent.width : 0
        height: contentRow.implicitHeight + 16
        radius: 9
        color: chosen ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.14) : "transparent"
        Row {
            id: contentRow
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                symbol: choiceRow.chosen ? "largecircle.fill.circle" : "circle"
                color: choiceRow.chosen ? Theme.accent : Theme.secondary
            }
            Symbol {
                width: 22
                anchors.verticalCenter: parent.verticalCenter
                symbol: choiceRow.symbolName
                color: Theme.text
            }
        }
        TapHandler { onTapped: choiceRow.picked() }
    }
}
