import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Templates as T
import Velmora.Kit
import Velmora.Culling

// The progress of the re-upload run: export first, then upload, with the details, stop and
// close actions.
Rectangle {
    id: bar
    objectName: "uploadRunBar"
    required property UploadBarsState bars

    color: Theme.panel
    implicitHeight: row.implicitHeight + 14

    component LinkButton: T.AbstractButton {
        id: link
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        hoverEnabled: true
        contentItem: Item {}
        Text {
            id: label
            text: link.text
            color: Theme.accent
            opacity: link.down ? 0.6 : 1
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.underline: link.hovered
        }
    }

    RowLayout {
        id: row
        x: 12
        y: 7
        width: bar.width - 24
        spacing: 10

        Symbol {
            objectName: "runSymbol"
            symbol: bar.bars.symbol
            size: 15
            color: bar.bars.tone === "warning" ? Theme.warning : bar.bars.tone === "success" ? Theme.success : Theme.accent
        }
        ColumnLayout {
            spacing: 3
            Layout.fillWidth: true
            Text {
                objectName: "runTitle"
                text: bar.bars.title
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.weight: Font.DemiBold
            }
            Text {
                objectName: "runSubtitle"
                visible: text !== ""
                text: bar.bars.subtitle
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 11   // 10.5 points, rounded
            }
            ProgressBar {
                objectName: "runProgress"
                visible: !bar.bars.finished
                Layout.fillWidth: true
                from: 0
                to: bar.bars.progressTotal
                value: bar.bars.progress
                palette.highlight: Theme.accent
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 4
        }
        LinkButton {
            objectName: "runDetails"
            text: qsTr("Chi tiết")
            onClicked: bar.bars.showDetails()
        }
        LinkButton {
            objectName: "runStop"
            visible: bar.bars.canStop
            text: qsTr("Dừng")
            onClicked: bar.bars.stop()
        }
        T.AbstractButton {
            objectName: "runClose"
            visible: bar.bars.finished
            implicitWidth: contentItem.implicitWidth
            implicitHeight: contentItem.implicitHeight
            Accessible.name: qsTr("Đóng")
            contentItem: Symbol {
                symbol: "xmark"
                size: 12
                weight: Font.DemiBold
                color: Theme.secondary
            }
            onClicked: bar.bars.close()
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.stroke
    }
}
