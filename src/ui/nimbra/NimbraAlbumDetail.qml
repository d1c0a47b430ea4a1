pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velmora.Browse
import Velmora.Export
import Velmora.Kit
import Velmora.Nimbra

// One cloud album, as the album manager shows it when an album is selected: the header with its
// QR code, figures and actions over a blurred cover, the photos tab, the grid header and the grid
// of photos with the clients' hearts and the cover. All of it scrolls as one.
Rectangle {
    id: screen
    objectName: "albumDetail"
    required property AlbumDetailState detail
    readonly property real gap: 8
    // As many columns of at least 120 points as fit, 8 apart, sharing the width equally.
    readonly property int columns: Math.max(1, Math.floor((grid.width + gap) / (120 + gap)))
    readonly property real cell: Math.floor(grid.width / columns)
    readonly property real tile: cell - gap
    readonly property bool photosShown: detail.shownTab === AlbumDetailState.Photos
    signal edit()

    component AlbumTabButton: ColumnLayout {
        id: tabButton
        required property int tab
        required property string title
        required property string count
        property string countName: ""
        property bool hot: false
        readonly property bool current: screen.detail.shownTab === tabButton.tab
        Layout.fillWidth: false
        spacing: 0
        RowLayout {
            Layout.topMargin: 12
            Layout.bottomMargin: 10
            spacing: 5
            Text {
                text: tabButton.title
                textFormat: Text.PlainText
                font.pixelSize: 14
                font.bold: tabButton.current
                color: tabButton.current ? Theme.text : Theme.secondary
            }
            Rectangle {
                implicitWidth: countLabel.implicitWidth + 14
                implicitHeight: countLabel.implicitHeight + 2
                radius: height / 2
                color: tabButton.hot ? Theme.accent2 : Qt.rgba(1, 1, 1, 0.08)
                Text {
                    id: countLabel
                    objectName: tabButton.countName
                    anchors.centerIn: parent
                    text: tabButton.count
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.bold: true
                    color: tabButton.hot ? "white" : Theme.secondary
                }
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 2; color: tabButton.current ? Theme.accent2 : "transparent" }
        TapHandler { onTapped: screen.detail.pressTab(tabButton.tab) }
    }

    color: Theme.canvas
    Component.onCompleted: detail.appear()
    Component.onDestruction: detail.leave()

    Connections {
        target: screen.detail
        function onRawCopyRequested() { screen.openOriginals(); }
        function onFaceSourceRequested() {
            faceDialog.cameraOffered = screen.detail.cameraOffered();
            faceDialog.open();
        }
    }
    FaceSourceDialog {
        id: faceDialog
        onChosen: (file) => screen.detail.selectFaceFile(file)
        onWebcamChosen: screen.detail.openWebcam()
    }
    // The webcam sheet while the detail has a camera open; closing it turns the camera off.
    property WebcamSheet shownWebcam: null
    Component {
        id: webcamComponent
        WebcamSheet {}
    }
    Connections {
        target: screen.detail
        function onWebcamChanged() {
            if (screen.shownWebcam) {
                const old = screen.shownWebcam;
                screen.shownWebcam = null;
                old.close();
                old.destroy();
            }
            screen.shownWebcam = screen.detail.webcam
                ? webcamComponent.createObject(screen, { webcam: screen.detail.webcam }) : null;
            if (!screen.shownWebcam) return;
            screen.shownWebcam.dismissed.connect(screen.detail.closeWebcam);
            screen.shownWebcam.open();
        }
    }
    // One menu for every cell, built for the photo it opens on.
    function menuSections(photo) {
        const state = screen.detail;
        const first = [
            MenuActions.entry({ title: qsTranslate("Velmora", "Xem lớn"), icon: "arrow.up.left.and.arrow.down.right",
                                action: function() { state.view(photo) } }),
            MenuActions.entry({ title: qsTranslate("Velmora", "Đặt làm ảnh bìa"), icon: "photo.on.rectangle",
                                enabled: state.canMakeCover(photo), action: function() { state.setCover(photo) } }),
            MenuActions.entry({ title: qsTranslate("Velmora", "Xem trên trang khách"), icon: "arrow.up.forward.square",
                                action: function() { state.openGuestPage(photo) } })
        ];
        if (!state.live) return [first];
        return [first, [MenuActions.entry({ title: qsTranslate("Velmora", "Xoá khỏi album"), icon: "trash",
                                            role: "destructive", action: function() { state.askRemove([photo]) } })]];
    }
    function openPhotoMenu(photo, at, x, y) {
        photoMenu.photo = photo;
        photoMenu.build();
        photoMenu.popup(at, x, y);
    }
    MenuActionsContent {
        id: photoMenu
        objectName: "photoMenu"
        property int photo: -1
        sections: function() { return screen.menuSections(photoMenu.photo); }
    }

    function openOriginals() {
        screen.detail.setUpCopy(rawSheet.copy);
        rawSheet.open();
    }

    GridView {
        id: grid
        objectName: "albumGrid"
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        clip: true
        model: screen.photosShown ? screen.detail.rows : null
        cellWidth: screen.cell
        cellHeight: screen.cell
        reuseItems: true
        cacheBuffer: 0
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        header: gridTop.component
        ViewSlot { id: gridTop; holder: grid.headerItem; content: gridTopContent }
        ColumnLayout {
            id: gridTopContent
            width: grid.width
            spacing: 0
            Item {
                Layout.fillWidth: true
                implicitHeight: headerBlock.implicitHeight + 40
                Rectangle {
                    anchors.fill: parent
                    anchors.leftMargin: -18
                    anchors.rightMargin: -18
                    clip: true
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.withAlpha(Theme.accent, 0.12) }
                        GradientStop { position: 1; color: Theme.canvas }
                    }
                    RemoteThumb {
                        objectName: "albumBackdrop"
                        anchors.fill: parent
                        visible: screen.detail.thumb !== ""
                        source: screen.detail.thumb
                        fill: "transparent"
                        opacity: 0.4
                        blur: 40
                    }
                }
                AlbumDetailHeader {
                    id: headerBlock
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 22
                    detail: screen.detail
                    onEdit: screen.edit()
                    onCopyOriginals: screen.openOriginals()
                }
            }
            // A live album's tabs: its photos, its private links and, while requests are on or
            // listed, the guests' requests.
            RowLayout {
                objectName: "albumTabs"
                visible: screen.detail.live
                Layout.fillWidth: true
                spacing: 20
                AlbumTabButton {
                    objectName: "photosTab"
                    tab: AlbumDetailState.Photos
                    title: qsTranslate("Velmora", "Ảnh")
                    count: screen.detail.photosTabCount
                    countName: "photosTabCount"
                }
                AlbumTabButton {
                    objectName: "linksTab"
                    tab: AlbumDetailState.Links
                    title: qsTranslate("Velmora", "Link riêng")
                    count: screen.detail.linksTabCount
                }
                AlbumTabButton {
                    objectName: "requestsTab"
                    visible: screen.detail.requestsTabShown
                    tab: AlbumDetailState.Requests
                    title: qsTranslate("Velmora", "Yêu cầu")
                    count: screen.detail.requestsTabCount
                    hot: screen.detail.requestsTabHot
                }
                Item { Layout.fillWidth: true }
            }
            Rectangle { Layout.fillWidth: true; Layout.leftMargin: -18; Layout.rightMargin: -18; implicitHeight: 1; color: Theme.stroke }
            PersonalLinksSection {
                visible: screen.detail.shownTab === AlbumDetailState.Links
                Layout.fillWidth: true
                Layout.topMargin: 18
                Layout.bottomMargin: 12
                detail: screen.detail
            }
            GuestRequestsSection {
                visible: screen.detail.shownTab === AlbumDetailState.Requests
                Layout.fillWidth: true
                Layout.topMargin: 18
                Layout.bottomMargin: 12
                detail: screen.detail
                onTurnOn: screen.edit()
            }
            // Picks that wait because the album has another photo of their name.
            Rectangle {
                objectName: "conflictBanner"
                visible: screen.photosShown && screen.detail.conflicts !== null && screen.detail.conflicts.count > 0
                Layout.fillWidth: true
                Layout.topMargin: 18
                implicitHeight: bannerRow.implicitHeight + 20
                radius: 10
                color: Theme.withAlpha(Theme.warning, 0.12)
                border.width: 1
                border.color: Theme.withAlpha(Theme.warning, 0.4)
                RowLayout {
                    id: bannerRow
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 10
                    Symbol { symbol: "exclamationmark.triangle.fill"; color: Theme.warning }
                    Text {
                        objectName: "conflictText"
                        Layout.fillWidth: true
                        text: screen.detail.conflicts ? screen.detail.conflicts.bannerText : ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: Math.round(12.5)
                        font.weight: Font.Medium
                        color: Theme.text
                    }
                    PillButton {
                        objectName: "conflictCompare"
                        prominent: true
                        text: qsTranslate("Velmora", "Xem")
                        onClicked: screen.compareConflicts()
                    }
                    ToolButton {
                        objectName: "conflictKeepOld"
                        flat: true
                        contentItem: Symbol { symbol: "xmark"; color: Theme.secondary }
                        ToolTip.visible: hovered
                        ToolTip.text: qsTranslate("Velmora", "Giữ ảnh cũ, bỏ các ảnh này")
                        onClicked: screen.detail.conflicts.keepOld()
                    }
                }
            }
            // One dimmed tile per waiting pick, before the album's photos.
            Flow {
                objectName: "waitingTiles"
                visible: screen.photosShown && !screen.detail.onlyHearts && !screen.detail.picking
                         && screen.detail.conflicts !== null && screen.detail.conflicts.count > 0
                Layout.fillWidth: true
                Layout.topMargin: 18
                spacing: screen.gap
                Repeater {
                    model: screen.detail.conflicts
                    delegate: WaitingTile {
                        size: screen.tile
                        onClicked: screen.compareConflicts()
                    }
                }
            }
            AlbumGridHeader {
                visible: screen.photosShown
                Layout.fillWidth: true
                Layout.topMargin: 18
                Layout.bottomMargin: 12
                detail: screen.detail
            }
            BusyIndicator {
                objectName: "albumLoading"
                visible: screen.detail.loading
                running: visible
                Layout.alignment: Qt.AlignHCenter
                Layout.margins: 30
            }
            Text {
                objectName: "albumEmpty"
                visible: screen.photosShown && !screen.detail.loading && !screen.detail.hasPhotos
                text: qsTranslate("Velmora", "Album chưa có ảnh.")
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.secondary
            }
        }
        footer: gridEnd.component
        ViewSlot { id: gridEnd; holder: grid.footerItem; content: Item { width: grid.width; height: 18 } }

        delegate: AlbumPhotoCell {
            id: photoCell
            detail: screen.detail
            tile: screen.tile
            onMenuRequested: (at, x, y) => screen.openPhotoMenu(photoCell.i, at, x, y)
        }
    }

    RawCopySheet { id: rawSheet }

    ConflictCompareSheet {
        id: compareSheet
        uploads: screen.detail.uploads
    }
    function compareConflicts() {
        screen.detail.compareConflicts(compareSheet.compare);
        compareSheet.open();
    }

    // The photo viewer while the detail has one open; closing it closes the detail's.
    property NimbraPhotoViewer shownViewer: null
    Component {
        id: viewerComponent
        NimbraPhotoViewer {}
    }
    Connections {
        target: screen.detail
        function onViewerChanged() {
            if (screen.shownViewer) {
                const old = screen.shownViewer;
                screen.shownViewer = null;
                old.close();
                old.destroy();
            }
            screen.shownViewer = screen.detail.viewer
                ? viewerComponent.createObject(screen, { viewer: screen.detail.viewer }) : null;
            if (!screen.shownViewer) return;
            screen.shownViewer.dismissed.connect(screen.detail.closeViewer);
            screen.shownViewer.open();
        }
    }

    // A fresh sheet for each presentation of a link, made when the detail asks for one.
    property PersonalLinkSheet shownSheet: null
    Component {
        id: shareSheetComponent
        PersonalLinkSheet { onDone: screen.detail.closeShareSheet() }
    }
    Connections {
        target: screen.detail
        function onShareSheetChanged() {
            if (screen.shownSheet) screen.shownSheet.destroy();
            screen.shownSheet = screen.detail.shareSheet
                ? shareSheetComponent.createObject(screen, { sheet: screen.detail.shareSheet }) : null;
            if (screen.shownSheet) screen.shownSheet.open();
        }
    }
}
