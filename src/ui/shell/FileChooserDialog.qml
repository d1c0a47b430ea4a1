pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Velmora.Kit
import Velmora.Shell

// The modal chooser of photos, movies and folders, several at once and mixed. The platform's
// dialogs pick files or folders, never both together.
Window {
    id: chooser
    objectName: "fileChooser"

    property string prompt        // the confirm button
    property string message       // the line above the list
    property alias videos: entries.videos
    property alias folder: entries.folder
    readonly property alias chosen: entries.chosen
    // Ends the chooser: true with the chosen entries, false when cancelled or closed.
    signal finished(bool accepted)

    property bool done: false
    property bool accepted: false
    function finish(confirmed) {
        if (done)
            return;
        done = true;
        accepted = confirmed;
        finished(confirmed);
        close();
    }

    title: prompt
    modality: Qt.ApplicationModal
    flags: Qt.Dialog
    width: 640
    height: 480
    minimumWidth: 420
    minimumHeight: 300
    color: Theme.panel

    onClosing: finish(false)
    onVisibleChanged: if (!visible) finish(false)

    FileChooserModel {
        id: entries
        objectName: "chooserModel"
    }

    Shortcut {
        // The linter of Qt 6.4 does not find QtQuick's StandardKey; the shortcut works.
        sequence: StandardKey.Cancel // qmllint disable unqualified
        onActivated: chooser.finish(false)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10

        Text {
            visible: chooser.message !== ""
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: chooser.message
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 6
            IconButton {
                objectName: "chooserUp"
                systemImage: "arrow.up"
                help: QT_TRANSLATE_NOOP("Velmora", "Thư mục cha")
                enabled: entries.canGoUp
                onClicked: entries.goUp()
            }
            // The folder shown, and a path line to type another into (Enter goes there).
            TextField {
                id: folderField
                objectName: "chooserFolder"
                Layout.fillWidth: true
                selectByMouse: true
                font.family: Theme.fontFamily
                font.pixelSize: 12
                property bool missing: false
                Component.onCompleted: text = entries.folder
                onTextEdited: missing = false
                onAccepted: missing = !entries.goTo(text)
                Connections {
                    target: entries
                    function onFolderChanged() {
                        folderField.text = entries.folder;
                        folderField.missing = false;
                    }
                }
            }
        }
        Text {
            objectName: "chooserFolderMissing"
            visible: folderField.missing
            Layout.fillWidth: true
            text: qsTr("Không có thư mục này")
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: 11
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.canvas
            radius: 8
            border.width: 1
            border.color: Theme.stroke
            clip: true

            ListView {
                id: list
                objectName: "chooserList"
                anchors.fill: parent
                anchors.margins: 4
                model: entries
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                delegate: Rectangle {
                    id: row
                    required property int index
                    required property string name
                    required property bool isFolder
                    required property bool isMovie
                    required property bool chosen
                    objectName: "chooserEntry_" + name
                    width: ListView.view.width
                    height: 28
                    radius: 5
                    color: chosen ? Theme.accentSoft : "transparent"

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 8
                        anchors.rightMargin: 8
                        spacing: 8
                        Symbol {
                            symbol: row.isFolder ? "folder.fill" : row.isMovie ? "video" : "photo"
                            size: 15
                            color: row.isFolder ? Theme.accent : Theme.secondary
                        }
                        Text {
                            Layout.fillWidth: true
                            text: row.name
                            elide: Text.ElideMiddle
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: mouse => entries.click(row.index,
                                                          (mouse.modifiers & (Qt.ControlModifier | Qt.MetaModifier)) !== 0,
                                                          (mouse.modifiers & Qt.ShiftModifier) !== 0)
                        onDoubleClicked: entries.enter(row.index)
                    }
                }

                Text {
                    anchors.centerIn: parent
                    visible: list.count === 0
                    text: qsTr("Không có ảnh hay thư mục")
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                Layout.fillWidth: true
                text: entries.chosenCount > 0 ? qsTr("Đã chọn %1").arg(entries.chosenCount) : ""
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
            PillButton {
                objectName: "chooserCancel"
                text: qsTr("Hủy")
                onClicked: chooser.finish(false)
            }
            PillButton {
                objectName: "chooserConfirm"
                prominent: true
                enabled: entries.chosenCount > 0
                text: chooser.prompt !== "" ? chooser.prompt : qsTr("Chọn")
                onClicked: chooser.finish(true)
            }
        }
    }
}
