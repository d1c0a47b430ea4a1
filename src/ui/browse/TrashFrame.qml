import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit

// The frame of a trash sheet: header with the pick toggle and "Xong", the note, the rows (or
// "Thùng rác trống."), and the bar that empties the whole trash. `pickable` says whether the
// sheet picks several items; the host flips its own picking state on `togglePicking`.
Rectangle {
    id: root
    property string title
    property string note
    property bool empty: false
    property bool pickable: false
    property bool picking: false
    default property alias rows: rowColumn.data
    // Pinned below the content while picking (the sheet's pick bar).
    property alias inset: insetSlot.data
    signal togglePicking()
    signal emptyAll()
    signal dismiss()

    readonly property bool showsPickToggle: pickable && (!empty || picking)
    readonly property bool showsBottomBar: !empty && !(pickable && picking)

    implicitWidth: 600
    implicitHeight: 560
    color: Theme.window

    Rectangle {
        id: header
        objectName: "trashHeader"
        width: parent.width
        height: Math.max(50, headerRow.implicitHeight)
        color: Theme.panel
        Row {
            id: headerRow
            x: 16
            width: parent.width - 32
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Symbol {
                id: headerIcon
                anchors.verticalCenter: parent.verticalCenter
                symbol: "trash"
                size: 15
                color: Theme.secondary
            }
            Text {
                objectName: "trashTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: headerRow.width - headerIcon.width - doneButton.width
                       - (pickToggle.visible ? pickToggle.width + headerRow.spacing : 0) - 2 * headerRow.spacing
                text: qsTranslate("Velmora", root.title)
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.Bold
            }
            PillButton {
                id: pickToggle
                objectName: "pickToggle"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.showsPickToggle
                text: root.picking ? qsTr("Hủy") : qsTr("Chọn")
                onClicked: root.togglePicking()
            }
            PillButton {
                id: doneButton
                objectName: "trashDone"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Xong")
                onClicked: root.dismiss()
            }
        }
    }
    Rectangle {
        id: headerLine
        anchors.top: header.bottom
        width: parent.width
        height: 1
        color: Theme.stroke
    }

    Flickable {
        id: scroller
        objectName: "trashScroller"
        anchors.top: headerLine.bottom
        anchors.bottom: footer.top
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: body.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: body
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 4
            Text {
                objectName: "trashNote"
                width: parent.width
                bottomPadding: 6
                text: qsTranslate("Velmora", root.note)
                wrapMode: Text.Wrap
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: Math.round(11.5)
            }
            Text {
                objectName: "trashEmpty"
                visible: root.empty
                width: parent.width
                topPadding: 30
                bottomPadding: 30
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Thùng rác trống.")
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
            Column {
                id: rowColumn
                width: parent.width
                spacing: 4
            }
        }
    }

    Column {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        Item {
            objectName: "trashBottomBar"
            visible: root.showsBottomBar
            width: parent.width
            height: visible ? emptyButton.implicitHeight + 25 : 0
            Rectangle {
                width: parent.width
                height: 1
                color: Theme.stroke
            }
            PillButton {
                id: emptyButton
                objectName: "emptyAll"
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: 0.5
                destructive: true
                text: qsTr("Dọn sạch Thùng rác…")
                onClicked: root.emptyAll()
            }
        }
        Item {
            id: insetSlot
            width: parent.width
            height: childrenRect.height
        }
    }
}
