import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Export

// Step 3: the destination, the sidecar choice, the copy button or the running copy's progress,
// and the outcome with its two ways on.
Column {
    id: root
    required property OriginalsCopyState copy
    signal chooseDestination()
    signal edit()
    spacing: 8

    Rectangle {
        objectName: "destinationCard"
        width: parent.width
        height: destination.implicitHeight + 20
        radius: 8
        color: Qt.alpha(Theme.window, 0.55)
        border.width: 1
        border.color: Theme.stroke
        Row {
            id: destination
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            Symbol { symbol: "tray.and.arrow.down"; size: 15; width: 22; color: Theme.accent; anchors.verticalCenter: parent.verticalCenter }
            Column {
                spacing: 2
                width: root.width - 22 - 60 - 40
                Text {
                    objectName: "destinationName"
                    width: parent.width
                    text: root.copy.destinationName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "destinationParent"
                    width: parent.width
                    text: root.copy.destinationParent
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Velmora", "Đổi…")
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
        }
        MouseArea { anchors.fill: parent; onClicked: root.chooseDestination() }
    }
    CheckBox {
        objectName: "sidecarBox"
        visible: !root.copy.jpeg
        text: qsTranslate("Velmora", "Kèm file .xmp (thông số chỉnh)")
        font.pixelSize: 12
        checked: root.copy.withSidecars
        onToggled: root.copy.withSidecars = checked
    }
    Column {
        visible: root.copy.copying
        width: parent.width
        spacing: 4
        ProgressBar {
            objectName: "copyProgress"
            width: parent.width
            from: 0
            to: root.copy.copyTotal
            value: root.copy.copyDone
        }
        Text {
            objectName: "progressText"
            text: root.copy.progressText
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 12
        }
    }
    PillButton {
        objectName: "copyButton"
        visible: !root.copy.copying
        width: parent.width
        prominent: true
        enabled: root.copy.fileCount > 0 && !root.copy.scanning
        opacity: enabled ? 1 : 0.45
        text: root.copy.copyButtonText
        onClicked: root.copy.copy()
    }
    Column {
        visible: root.copy.hasResult
        width: parent.width
        spacing: 8
        Row {
            spacing: 7
            Symbol {
                symbol: "checkmark.circle.fill"
                size: 12
                color: root.copy.resultWarning ? Theme.warning : Theme.success
            }
            Text {
                objectName: "resultText"
                width: root.width - 20
                wrapMode: Text.WordWrap
                text: root.copy.resultText
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
        }
        PillButton {
            objectName: "editButton"
            visible: root.copy.resultPhotoCount > 0
            width: parent.width
            symbol: "slider.horizontal.3"
            text: root.copy.editButtonText
            onClicked: root.edit()
        }
        PillButton {
            objectName: "openFolderButton"
            width: parent.width
            symbol: "folder"
            text: qsTranslate("Velmora", "Mở thư mục đã chép")
            onClicked: root.copy.openCopiedFolder()
        }
    }
}
