pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Phone

// The looks browser of the phone edit screen: the strength slider, the folder's title and
// actions, the grid of looks rendered on the photo, and the folder chips. LookPanelState decides
// everything shown; this view draws it and hands taps back.
ColumnLayout {
    id: panel
    objectName: "lookPanel"
    required property LookPanelState looks
    spacing: 0

    BigSlider {
        objectName: "lookSlider"
        visible: panel.looks.sliderShown
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 4
        slider: panel.looks.slider
    }

    RowLayout {
        objectName: "lookActions"
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 6
        Layout.bottomMargin: 2
        spacing: 12
        Text {
            objectName: "lookFolderTitle"
            visible: actionRow.implicitWidth + implicitWidth + 24 <= panel.width - 32
            text: panel.looks.folderTitle
            color: Theme.text
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: 17
            font.weight: Font.DemiBold
        }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
        Flickable {
            Layout.preferredWidth: Math.min(actionRow.implicitWidth, panel.width - 32)
            Layout.preferredHeight: actionRow.implicitHeight
            contentWidth: actionRow.implicitWidth
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Row {
                id: actionRow
                spacing: 8
                Repeater {
                    model: panel.looks.actions
                    delegate: PillButton {
                        required property string command
                        required property string actionTitle
                        required property string actionIcon
                        objectName: "lookAction:" + command
                        text: actionTitle
                        symbol: actionIcon
                        onClicked: panel.looks.runAction(command)
                    }
                }
            }
        }
    }

    GridView {
        id: grid
        objectName: "lookGrid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        // The last column's spacing lies in the right inset, so the columns are the geometry's.
        leftMargin: 16
        rightMargin: 6
        topMargin: 6
        bottomMargin: 6
        readonly property real side: Math.min(panel.looks.cellSize, 120)
        cellWidth: panel.looks.cellSize + 10
        cellHeight: side + 24
        model: panel.looks.cells
        ScrollBar.vertical: ScrollBar {}
        delegate: LookCell {
            side: grid.side
            onTapped: (row) => panel.looks.tap(row)
            Component.onCompleted: panel.looks.cellShown(index)
        }
        footer: gridEnd.component
        ViewSlot { id: gridEnd; holder: grid.footerItem; content: gridEndContent }
        Column {
            id: gridEndContent
            width: grid.width - 22
            topPadding: 10
            bottomPadding: 12
            spacing: 10
            readonly property bool community: panel.looks.folder === "community"
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: parent.community && panel.looks.communityLoading
                running: visible
            }
            Text {
                objectName: "communityLine"
                width: parent.width
                visible: parent.community && text !== ""
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: panel.looks.communityError !== "" ? panel.looks.communityError : panel.looks.communityEmpty
                textFormat: Text.PlainText
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
            PillButton {
                objectName: "communityRetry"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: parent.community && panel.looks.communityError !== "" && !panel.looks.communityLoading
                text: qsTr("Thử lại")
                onClicked: panel.looks.retryCommunity()
            }
            PillButton {
                objectName: "lookEmptyHint"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !parent.community && panel.looks.emptyHint !== ""
                text: panel.looks.emptyHint
                symbol: "person.3.fill"
                onClicked: panel.looks.openFolder("community")
            }
        }
    }

    ListView {
        id: chips
        objectName: "lookFolders"
        Layout.fillWidth: true
        Layout.preferredHeight: 64
        orientation: ListView.Horizontal
        clip: true
        spacing: 2
        leftMargin: 6
        rightMargin: 6
        model: panel.looks.folders
        // The chips share the width when they fit; else they scroll, the open folder centred.
        readonly property real chipWidth: Math.max(66, Math.min(120, (width - 12 - (panel.looks.folders.count - 1) * 2) / Math.max(1, panel.looks.folders.count)))
        delegate: Rectangle {
            id: chip
            required property int index
            required property string key
            required property string title
            required property string icon
            readonly property bool chosen: panel.looks.folder === key
            objectName: "lookFolder:" + key
            width: chips.chipWidth
            height: 56
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            radius: 10
            color: chosen ? Theme.withAlpha(Theme.accent, 0.32) : "transparent"
            Column {
                anchors.centerIn: parent
                spacing: 4
                Symbol {
                    anchors.horizontalCenter: parent.horizontalCenter
                    symbol: chip.icon
                    size: 18
                    color: chip.chosen ? Theme.text : Theme.withAlpha(Theme.text, 0.72)
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: chip.width - 6
                    horizontalAlignment: Text.AlignHCenter
                    text: chip.title
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 8
                    color: chip.chosen ? Theme.text : Theme.withAlpha(Theme.text, 0.72)
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                    font.weight: Font.Medium
                }
            }
            TapHandler { onTapped: panel.looks.openFolder(chip.key) }
        }
    }
}
