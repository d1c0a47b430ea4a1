pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Export

// The left side of the originals copy: the three steps over "Đóng". The folder dialogs and the
// closing belong to the sheet; this side asks for them.
Rectangle {
    id: left
    required property OriginalsCopyState copy
    signal addFolder
    signal chooseDestination
    signal closeRequested

    color: Theme.panel

    Flickable {
        id: steps
        width: parent.width
        height: parent.height - footer.height - 1
        contentHeight: stepColumn.implicitHeight + 36
        clip: true
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: stepColumn
            x: 18
            y: 18
            width: left.width - 36
            spacing: 14

            Row {
                spacing: 10
                GradientSymbol { symbol: "sdcard"; size: 22; anchors.verticalCenter: parent.verticalCenter }
                Column {
                    spacing: 1
                    Text {
                        text: qsTranslate("Velmora", "Chép file gốc ảnh khách chọn")
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 16
                        font.bold: true
                    }
                    Text {
                        objectName: "sheetTitle"
                        width: stepColumn.width - 40
                        text: left.copy.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 12
                    }
                }
            }

            RawStep {
                objectName: "sourcesStep"
                width: stepColumn.width
                number: 1
                title: qsTranslate("Velmora", "Chọn thẻ nhớ hoặc thư mục có file gốc")
                done: left.copy.hasSources && left.copy.foundCount > 0
                RawSourcesStep { width: parent.width; copy: left.copy; onAddFolder: left.addFolder() }
            }
            RawStep {
                objectName: "checkStep"
                width: stepColumn.width
                number: 2
                title: qsTranslate("Velmora", "Kiểm tra ảnh khách chọn")
                done: left.copy.searched && !left.copy.scanning && left.copy.rowCount > 0
                      && left.copy.foundCount === left.copy.rowCount
                RawCheckStep { width: parent.width; copy: left.copy }
            }
            RawStep {
                objectName: "copyStep"
                width: stepColumn.width
                number: 3
                title: qsTranslate("Velmora", "Chép tới")
                done: left.copy.hasResult
                RawCopyStep {
                    width: parent.width
                    copy: left.copy
                    onChooseDestination: left.chooseDestination()
                    onEdit: { left.copy.editCopied(); left.closeRequested() }
                }
            }
        }
    }
    Rectangle { y: steps.height; width: parent.width; height: 1; color: Theme.stroke }
    Item {
        id: footer
        y: parent.height - height
        width: parent.width
        height: closeButton.implicitHeight + 20
        PillButton {
            id: closeButton
            objectName: "closeButton"
            x: 18
            anchors.verticalCenter: parent.verticalCenter
            text: qsTranslate("Velmora", "Đóng")
            onClicked: left.closeRequested()
        }
    }
}
