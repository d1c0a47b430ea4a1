pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Home

// One announcement: an optional picture, the text rows, an optional button and the close
// button. Hidden while its media loads, and for good when the media fails.
Item {
    id: card
    objectName: "promoCard"

    // The announcement's fields (PromoBannerState.promo) and the state that reports the events.
    required property var promo
    required property PromoBannerState banner

    readonly property bool hasMedia: promo.hasMedia === true
    readonly property bool failed: hasMedia && media.status === PromoMedia.Failed
    readonly property bool ready: !hasMedia || media.status === PromoMedia.Ready
    readonly property bool notice: promo.notice === true
    readonly property bool isVideo: promo.mediaType === "video"
    readonly property real aspect: promo.aspect !== undefined ? promo.aspect : 1

    visible: ready && !failed
    implicitHeight: visible ? frame.implicitHeight : 0
    clip: true

    onReadyChanged: if (ready && !failed) banner.viewed()
    Component.onCompleted: if (ready && !failed) banner.viewed()

    PromoMedia {
        id: media
        url: card.promo.mediaUrl !== undefined ? card.promo.mediaUrl : ""
        type: card.promo.mediaType !== undefined ? card.promo.mediaType : ""
    }

    Rectangle {
        id: frame
        objectName: "promoFrame"
        width: parent.width
        implicitHeight: column.implicitHeight + 24
        radius: 14
        color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.06)
        border.width: 1
        border.color: card.notice ? Qt.rgba(1, 0.58, 0, 0.6) : Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.1)

        // A click anywhere runs the action, but only on a card without a button.
        MouseArea {
            objectName: "promoClickArea"
            anchors.fill: parent
            enabled: card.promo.button === ""
            onClicked: card.banner.act()
        }

        ColumnLayout {
            id: column
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 10

            PromoPicture {
                objectName: "promoPicture"
                visible: media.status === PromoMedia.Ready && !card.isVideo
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(180, width / card.aspect)
                image: media.picture
                radius: 10
                Accessible.role: Accessible.Graphic
                Accessible.name: card.promo.alt
            }

            ComponentLoader {
                objectName: "promoVideo"
                active: card.isVideo && media.status === PromoMedia.Ready
                visible: active
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(180, width / card.aspect)
                Accessible.role: Accessible.Animation
                Accessible.name: card.promo.alt
                sourceComponent: PromoVideo { source: media.videoUrl }
            }

            ColumnLayout {
                spacing: 3
                Layout.fillWidth: true
                Layout.rightMargin: 22   // room for the close button

                Text {
                    objectName: "promoNotice"
                    visible: card.notice
                    text: qsTr("THÔNG BÁO")
                    color: Qt.rgba(1, 0.58, 0, 1)
                    font.family: Theme.fontFamily
                    font.pixelSize: 10
                    font.bold: true
                    font.letterSpacing: 0.6
                }
                Text {
                    objectName: "promoTitle"
                    visible: card.promo.title !== ""
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: card.promo.title
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "promoSubtitle"
                    visible: card.promo.subtitle !== ""
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    text: card.promo.subtitle
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
                PillButton {
                    objectName: "promoButton"
                    visible: card.promo.button !== ""
                    Layout.topMargin: 5
                    prominent: true
                    text: card.promo.button
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    onClicked: card.banner.act()
                }
            }
        }

        Rectangle {
            objectName: "promoClose"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 8
            width: 22
            height: 22
            radius: 11
            color: Qt.rgba(0, 0, 0, 0.55)
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Đóng giới thiệu")
            Symbol {
                anchors.centerIn: parent
                symbol: "xmark"
                size: 10
                weight: Font.Bold
                color: "white"
            }
            MouseArea {
                anchors.fill: parent
                onClicked: card.banner.dismiss()
            }
        }
    }
}
