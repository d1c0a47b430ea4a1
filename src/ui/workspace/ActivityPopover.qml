import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Velmora.Kit
import Velmora.Workspace

// Exports, Nimbra uploads and Google Drive uploads, each with its state, failure and retry.
Column {
    id: root
    required property ActivityState activity
    signal close

    width: 320
    padding: 16
    spacing: 12

    component Block: Column {
        id: block
        property string title
        property string symbol
        default property alias body: bodyColumn.data
        readonly property Column column: parent as Column
        width: column ? column.width - column.leftPadding - column.rightPadding : 0
        spacing: 5
        SymbolLabel {
            symbol: block.symbol
            symbolSize: 12
            text: block.title
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.weight: Font.DemiBold
            width: implicitWidth
        }
        Column {
            id: bodyColumn
            width: parent.width
            spacing: 5
        }
    }
    component Line: Text {
        width: parent ? parent.width : 0
        color: Theme.secondary
        font.family: Theme.fontFamily
        font.pixelSize: 12
        maximumLineCount: 2
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
    }
    component LinkButton: T.AbstractButton {
        id: link
        property color tint: Theme.accent
        implicitWidth: label.implicitWidth
        implicitHeight: label.implicitHeight
        contentItem: Item {}
        Text {
            id: label
            text: link.text
            color: link.tint
            opacity: link.down ? 0.6 : 1
            font.family: Theme.fontFamily
            font.pixelSize: 12
            font.underline: link.hovered
        }
        hoverEnabled: true
    }
    component Problem: Row {
        property string message
        signal retry
        width: parent ? parent.width : 0
        spacing: 4
        Text {
            width: parent.width - retryButton.width - parent.spacing
            text: parent.message
            color: Theme.warning
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: 11
        }
        LinkButton {
            id: retryButton
            objectName: "retryButton"
            text: qsTr("Thử lại")
            onClicked: parent.retry()
        }
    }

    Text {
        text: qsTr("Xuất & tải lên")
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 14
        font.bold: true
    }

    Block {
        objectName: "exportSection"
        title: qsTr("Xuất ảnh")
        symbol: "square.and.arrow.up"
        Line {
            objectName: "exportIdleLine"
            visible: !root.activity.hasExportProgress
            text: qsTr("Không có ảnh đang xuất")
        }
        ProgressLine {
            objectName: "exportProgressBar"
            visible: root.activity.hasExportProgress
            width: parent.width
            total: root.activity.progressTotal
            value: root.activity.exportDone
        }
        Item {
            visible: root.activity.hasExportProgress
            width: parent.width
            implicitHeight: Math.max(countText.implicitHeight, pauseButton.implicitHeight)
            Text {
                id: countText
                objectName: "exportCountText"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("%1/%2 ảnh").arg(root.activity.exportDone).arg(root.activity.exportTotal)
                color: Theme.text
                font.family: Theme.monoFontFamily
                font.pixelSize: 12
            }
            LinkButton {
                id: pauseButton
                objectName: "pauseButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.activity.pauseTitle
                onClicked: root.activity.togglePause()
            }
        }
    }

    Block {
        objectName: "nimbraSection"
        title: "Nimbra"
        symbol: "icloud"
        Line {
            objectName: "nimbraLine"
            text: root.activity.nimbraLine
        }
        Problem {
            objectName: "nimbraProblem"
            visible: root.activity.nimbraProblem !== ""
            message: root.activity.nimbraProblem
            onRetry: root.activity.retryNimbra()
        }
    }

    Block {
        objectName: "driveSection"
        title: "Google Drive"
        symbol: "externaldrive.badge.icloud"
        Line {
            objectName: "driveLine"
            text: root.activity.driveLine
        }
        Problem {
            objectName: "driveProblem"
            visible: root.activity.driveProblem !== ""
            message: root.activity.driveProblem
            onRetry: root.activity.retryDrive()
        }
    }

    Rectangle {
        width: root.width - 2 * root.padding
        height: 1
        color: Theme.stroke
    }

    Item {
        width: root.width - 2 * root.padding
        implicitHeight: historyButton.implicitHeight
        LinkButton {
            id: historyButton
            objectName: "historyButton"
            text: qsTr("Lịch sử xuất…")
            onClicked: {
                root.close()
                root.activity.showHistory()
            }
        }
        LinkButton {
            objectName: "nimbraManagerButton"
            anchors.right: parent.right
            text: qsTr("Quản lý Nimbra")
            onClicked: {
                root.close()
                root.activity.showNimbraManager()
            }
        }
    }
}
