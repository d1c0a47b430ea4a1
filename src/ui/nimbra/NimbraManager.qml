pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Browse
import Velmora.Kit
import Velmora.Nimbra

// Every Nimbra album of the account: a list column (usage, chips, the new-album row, the albums)
// beside the selected album or the overview. Hosted as a sheet, a screen of the main window or
// the phone layout's tab; `style` says which.
Rectangle {
    id: manager
    objectName: "nimbraManager"
    required property Library library
    property int style: NimbraManagerState.Sheet
    // The screen style's account button, made by the host.
    property Component accountButton: null
    readonly property NimbraManagerState controller: managerState
    readonly property bool sheetOpen: editSheet.visible || trashSheet.visible || newAlbumSheet.visible
    readonly property bool touch: Environment.touchIcons
    // "Xong" of the sheet and tab styles.
    signal done()

    color: Theme.canvas

    NimbraManagerState {
        id: managerState
        objectName: "nimbraManagerState"
        library: manager.library
        style: manager.style
    }
    onVisibleChanged: visible ? managerState.appear() : managerState.leave()
    Component.onCompleted: if (visible) managerState.appear()
    Component.onDestruction: managerState.leave()

    function goBack() {
        if (manager.style === NimbraManagerState.Screen) manager.library.navigation.goHome();
        else manager.done();
    }
    function openNewAlbum() {
        newAlbumSheet.begin(managerState.dropped);
        newAlbumSheet.open();
    }
    function editAlbum(id) {
        if (managerState.editAlbum(editSheet.edit, id)) editSheet.open();
    }

    Shortcut {
        sequence: "Escape"
        enabled: !manager.sheetOpen
        onActivated: manager.goBack()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "nimbraTopBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 52
            color: Theme.panel
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 18
                anchors.rightMargin: 18
                spacing: 10
                Item {
                    visible: manager.style === NimbraManagerState.Screen
                    Layout.preferredWidth: 62
                }
                PillButton {
                    objectName: "nimbraBack"
                    visible: manager.style === NimbraManagerState.Screen
                    symbol: "chevron.left"
                    ToolTip.visible: hovered
                    ToolTip.text: qsTranslate("Velmora", "Về danh sách dự án (Ctrl+Shift+0)")
                    onClicked: manager.goBack()
                }
                GradientSymbol {
                    symbol: "icloud.fill"
                    size: 17
                    weight: Font.Normal
                }
                Text {
                    text: "Nimbra"
                    textFormat: Text.PlainText
                    font.pixelSize: 18
                    font.bold: true
                    color: Theme.text
                }
                Item { Layout.fillWidth: true }
                BusyIndicator {
                    objectName: "nimbraLoading"
                    visible: managerState.loading
                    running: visible
                    Layout.preferredWidth: 18
                    Layout.preferredHeight: 18
                }
                IconButton {
                    objectName: "nimbraReload"
                    systemImage: "arrow.clockwise"
                    help: QT_TRANSLATE_NOOP("Velmora", "Tải lại")
                    onClicked: managerState.reload()
                }
                TrashButton {
                    onClicked: trashSheet.open()
                }
                WebOpenButton {
                    objectName: "managerWeb"
                    visible: managerState.web !== null
                    web: managerState.web
                }
                PillButton {
                    objectName: "nimbraDone"
                    visible: manager.style !== NimbraManagerState.Screen
                    text: qsTranslate("Velmora", "Xong")
                    onClicked: manager.done()
                }
                ComponentLoader {
                    active: manager.style === NimbraManagerState.Screen && manager.accountButton !== null
                    sourceComponent: manager.accountButton
                }
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.stroke }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            NimbraAlbumList {
                id: list
                Layout.preferredWidth: 310
                Layout.fillHeight: true
                state: managerState
                touch: manager.touch
                onEditAlbum: (id) => manager.editAlbum(id)
                onNewAlbum: manager.openNewAlbum()
            }
            Rectangle { Layout.fillHeight: true; Layout.preferredWidth: 1; color: Theme.stroke }
            ComponentLoader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: managerState.hasSelected ? albumDetail : overview
            }
        }
    }

    Component {
        id: overview
        NimbraOverview { state: managerState }
    }
    Component {
        id: albumDetail
        // A new screen, with fresh state, for each album opened.
        NimbraAlbumDetail {
            detail: AlbumDetailState {
                objectName: "albumDetailState"
                host: managerState
                library: manager.library
                albumId: managerState.selectedId
                onDeleted: managerState.deselect()
            }
            onEdit: manager.editAlbum(managerState.selectedId)
        }
    }

    AlbumEditSheet { id: editSheet }
    NimbraTrashSheet { id: trashSheet }
    NewCloudAlbumSheet {
        id: newAlbumSheet
        uploads: manager.library.uploads
        onCreated: (id) => {
            managerState.filter = AlbumListRows.All;
            managerState.select(id);
        }
        onClosed: managerState.clearDropped()
    }
}
