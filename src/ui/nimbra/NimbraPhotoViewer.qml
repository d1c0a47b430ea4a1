import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Browse
import Velmora.Kit
import Velmora.Nimbra

// The album's photos large, one at a time: the counter and the hearts above, the cover, remove
// and done buttons, the photo (or video) with previous and next, the arrow keys, swipes, pinch and
// double-click zoom, and a pan bounded by the zoomed photo's edges.
Popup {
    id: popup
    objectName: "photoViewer"
    required property PhotoViewerState viewer
    signal dismissed()

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: 1000
    height: 720
    padding: 0
    background: Rectangle { color: Theme.canvas; radius: 12; border.width: 1; border.color: Theme.stroke }
    onClosed: popup.dismissed()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        focus: true
        Keys.onLeftPressed: (event) => {
            if (event.modifiers === Qt.NoModifier && popup.viewer.navShown) popup.viewer.go(-1);
        }
        Keys.onRightPressed: (event) => {
            if (event.modifiers === Qt.NoModifier && popup.viewer.navShown) popup.viewer.go(1);
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 8
            Text {
                objectName: "viewerCounter"
                Layout.fillWidth: !hearts.visible
                text: popup.viewer.counterText
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                maximumLineCount: 1
                font.pixelSize: 12
                color: Theme.secondary
            }
            Text {
                id: hearts
                objectName: "viewerHearted"
                visible: popup.viewer.hearted
                Layout.fillWidth: true
                text: qsTranslate("Velmora", "♥ khách chọn")
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.accent2
            }
            PillButton {
                objectName: "viewerCover"
                enabled: popup.viewer.coverEnabled
                symbol: popup.viewer.isCover ? "checkmark.circle.fill" : "photo.on.rectangle"
                text: popup.viewer.isCover ? qsTranslate("Velmora", "Ảnh bìa") : qsTranslate("Velmora", "Đặt làm ảnh bìa")
                // As wide as the longer label, so the row does not jump.
                Layout.preferredWidth: Math.max(implicitWidth, coverWidth.implicitWidth)
                onClicked: popup.viewer.makeCover()
                PillButton {
                    id: coverWidth
                    visible: false
                    symbol: "photo.on.rectangle"
                    text: qsTranslate("Velmora", "Đặt làm ảnh bìa")
                }
            }
            PillButton {
                objectName: "viewerRemove"
                visible: popup.viewer.canRemove
                destructive: true
                symbol: "trash"
                text: qsTranslate("Velmora", "Xoá")
                onClicked: popup.viewer.remove()
            }
            PillButton {
                objectName: "viewerDone"
                prominent: true
                text: qsTranslate("Velmora", "Xong")
                onClicked: popup.close()
            }
        }

        Item {
            id: area
            objectName: "viewerArea"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            clip: true

            Item {
                id: slide
                width: area.width
                height: area.height
                // A new photo comes in from the side it was stepped to.
                Connections {
                    target: popup.viewer
                    function onPhotoChanged() {
                        slideIn.from = popup.viewer.direction > 0 ? area.width * 0.3 : -area.width * 0.3;
                        slideIn.restart();
                    }
                }
                ParallelAnimation {
                    id: slideIn
                    property real from: 0
                    NumberAnimation { target: slide; property: "x"; from: slideIn.from; to: 0; duration: 250; easing.type: Easing.OutCubic }
                    NumberAnimation { target: slide; property: "opacity"; from: 0; to: 1; duration: 250 }
                }

                RemoteThumb {
                    id: picture
                    objectName: "viewerPicture"
                    visible: !popup.viewer.video
                    width: parent.width
                    height: parent.height
                    source: popup.viewer.imageUrl
                    fit: true
                    fill: "transparent"
                    scale: popup.viewer.zoom
                    transform: Translate { x: popup.viewer.panX; y: popup.viewer.panY }
                    Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: !popup.viewer.video && !picture.loaded
                    running: visible
                }
                // A new player for each video shown, let go when it is no longer shown.
                CloudVideoPlayer {
                    objectName: "viewerVideo"
                    anchors.fill: parent
                    visible: popup.viewer.video
                    url: popup.viewer.videoUrl
                }
            }

            // Gestures of the photo; a video keeps only its own.
            DragHandler {
                id: dragger
                target: null
                enabled: !popup.viewer.video
                dragThreshold: 0
                property point last: Qt.point(0, 0)
                onTranslationChanged: {
                    dragger.last = Qt.point(translation.x, translation.y);
                    popup.viewer.drag(translation.x, translation.y, area.width, area.height);
                }
                onActiveChanged: if (!active) popup.viewer.dragEnded(dragger.last.x, dragger.last.y)
            }
            PinchHandler {
                id: pincher
                target: null
                enabled: !popup.viewer.video
                property real startScale: 1
                onActiveChanged: {
                    if (active) pincher.startScale = pincher.scale;
                    else popup.viewer.pinchEnded();
                }
                onScaleChanged: if (active && pincher.startScale > 0)
                                    popup.viewer.pinch(pincher.scale / pincher.startScale, area.width, area.height)
            }
            TapHandler {
                enabled: !popup.viewer.video
                onDoubleTapped: popup.viewer.doubleClicked()
            }

            RowLayout {
                objectName: "viewerNav"
                visible: popup.viewer.navShown
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                NavButton { objectName: "viewerPrevious"; symbol: "chevron.left"; onClicked: popup.viewer.go(-1) }
                Item { Layout.fillWidth: true }
                NavButton { objectName: "viewerNext"; symbol: "chevron.right"; onClicked: popup.viewer.go(1) }
            }
        }
    }

    component NavButton: Rectangle {
        id: nav
        property string symbol
        signal clicked()
        implicitWidth: 42
        implicitHeight: 42
        radius: 21
        color: Qt.rgba(0, 0, 0, 0.45)
        Symbol {
            anchors.centerIn: parent
            symbol: nav.symbol
            size: 18
            weight: Font.DemiBold
            color: "white"
        }
        TapHandler { onTapped: nav.clicked() }
    }
}
