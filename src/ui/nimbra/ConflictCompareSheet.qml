pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Browse
import Velmora.Kit
import Velmora.Nimbra

// Same-name photos side by side, the album's and the new file: a tap keeps one. The new file
// takes the old one's place in the album, so the clients' hearts stay.
Popup {
    id: sheet
    objectName: "conflictCompareSheet"
    required property Uploads uploads
    readonly property ConflictCompareState compare: compareState

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: 620
    height: Math.min(720, (parent ? parent.height : 720) - 40)
    padding: 18
    background: Rectangle { color: Theme.window; radius: 12; border.width: 1; border.color: Theme.stroke }

    ConflictCompareState {
        id: compareState
        objectName: "conflictCompareState"
        uploads: sheet.uploads
        onCloseRequested: sheet.close()
    }

    component Choice: Item {
        id: choice
        required property string title
        required property bool chosen
        default property alias picture: frame.data
        signal picked()
        Layout.fillWidth: true
        implicitHeight: 180 + 5 + caption.implicitHeight
        Rectangle {
            id: frame
            width: parent.width
            height: 180
            radius: 8
            clip: true
            color: Qt.rgba(0, 0, 0, 0.25)
            opacity: choice.chosen ? 1 : 0.55
        }
        Rectangle {
            width: parent.width
            height: 180
            radius: 8
            color: "transparent"
            border.width: choice.chosen ? 3 : 0
            border.color: Theme.accent
        }
        Symbol {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 6
            symbol: choice.chosen ? "checkmark.circle.fill" : "circle"
            size: 20
            color: choice.chosen ? Theme.accent : "white"
        }
        Text {
            id: caption
            y: 185
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: choice.title
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: choice.chosen ? Font.DemiBold : Font.Normal
            color: choice.chosen ? Theme.accent : Theme.secondary
        }
        MouseArea {
            anchors.fill: parent
            onClicked: choice.picked()
        }
    }

    // One same-name pair of the list: its name over the two choices.
    component Pair: Rectangle {
        id: pair
        required property ConflictCompareState compare
        required property string path
        required property string name
        required property url oldThumb
        required property url pick
        required property bool useNew
        width: ListView.view.width
        implicitHeight: pairColumn.implicitHeight + 20
        radius: 12
        color: Theme.withAlpha(Theme.panelRaised, 0.5)
        ColumnLayout {
            id: pairColumn
            anchors.fill: parent
            anchors.margins: 10
            spacing: 6
            Text {
                Layout.fillWidth: true
                text: pair.name
                textFormat: Text.PlainText
                font.pixelSize: Math.round(12.5)
                font.weight: Font.DemiBold
                color: Theme.text
                maximumLineCount: 1
                elide: Text.ElideMiddle
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Choice {
                    title: qsTranslate("Velmora", "Ảnh cũ (trên album)")
                    chosen: !pair.useNew
                    onPicked: pair.compare.choose(pair.path, false)
                    RemoteThumb {
                        anchors.fill: parent
                        source: pair.oldThumb
                        fit: true
                        fill: Theme.panelRaised
                    }
                }
                Choice {
                    title: qsTranslate("Velmora", "Ảnh mới")
                    chosen: pair.useNew
                    onPicked: pair.compare.choose(pair.path, true)
                    LocalPickThumb {
                        id: newPicture
                        anchors.fill: parent
                        url: pair.pick
                        fit: true
                        fill: "transparent"
                        Symbol {
                            anchors.centerIn: parent
                            visible: newPicture.video
                            symbol: "play.circle.fill"
                            size: 18
                            color: "white"
                        }
                    }
                }
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 12
        Keys.onReturnPressed: compareState.confirm()
        Keys.onEnterPressed: compareState.confirm()

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                text: qsTranslate("Velmora", "So sánh ảnh trùng tên")
                textFormat: Text.PlainText
                font.pixelSize: 17
                font.bold: true
                color: Theme.text
            }
            Text {
                Layout.fillWidth: true
                text: qsTranslate("Velmora", "Chạm vào ảnh muốn giữ. Ảnh mới thay đúng chỗ ảnh cũ, tim của khách vẫn còn.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Theme.secondary
            }
        }
        RowLayout {
            objectName: "conflictPending"
            visible: compareState.pending > 0
            spacing: 8
            BusyIndicator { running: parent.visible; Layout.preferredWidth: 16; Layout.preferredHeight: 16 }
            Text {
                text: compareState.pendingText
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.Medium
                color: Theme.accent
            }
        }
        RowLayout {
            spacing: 8
            PillButton {
                objectName: "conflictKeepAll"
                prominent: compareState.keepAllProminent
                text: qsTranslate("Velmora", "Giữ tất cả ảnh cũ")
                onClicked: compareState.keepAll()
            }
            PillButton {
                objectName: "conflictReplaceAll"
                prominent: compareState.replaceAllProminent
                text: qsTranslate("Velmora", "Thay tất cả")
                onClicked: compareState.replaceAll()
            }
        }
        ListView {
            objectName: "conflictList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 12
            model: compareState.rows
            ScrollBar.vertical: ScrollBar {}
            delegate: Pair { compare: compareState }
        }
        RowLayout {
            Layout.fillWidth: true
            PillButton {
                objectName: "conflictLater"
                text: qsTranslate("Velmora", "Để sau")
                onClicked: sheet.close()
            }
            Item { Layout.fillWidth: true }
            PillButton {
                objectName: "conflictConfirm"
                prominent: true
                text: compareState.confirmText
                onClicked: compareState.confirm()
            }
        }
    }
}
