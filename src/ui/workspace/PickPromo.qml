import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Velmora.Kit
import Velmora.Workspace

// The card above the grid that suggests letting the clients pick their photos through a link.
// It takes no space while it does not show.
Item {
    id: root
    objectName: "pickPromo"
    required property BrowsingState browsing
    required property PhotoCatalog catalog
    required property CameraUse cameraUse

    PickPromoState {
        id: promoState
        browsing: root.browsing
        catalog: root.catalog
        cameraUse: root.cameraUse
    }

    visible: promoState.shown
    implicitHeight: promoState.shown ? card.implicitHeight + 10 : 0

    Rectangle {
        id: card
        objectName: "pickPromoCard"
        x: 12
        y: 10
        width: root.width - 24
        implicitHeight: row.implicitHeight + 24
        radius: 10
        color: Theme.panelRaised

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: 12
            spacing: 12

            Symbol {
                symbol: "heart.text.square.fill"
                size: 26
                color: Theme.accent2
            }
            Column {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    width: parent.width
                    text: qsTr("Để khách tự chọn ảnh")
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                Text {
                    width: parent.width
                    text: qsTr("Gửi một link: cô dâu chú rể thả tim những tấm muốn lấy, bạn bấm một nút là có đủ file RAW để chỉnh. Khách không cần cài app.")
                    color: Theme.secondary
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
            }
            Item {
                Layout.minimumWidth: 8
            }
            PillButton {
                objectName: "pickPromoOpen"
                prominent: true
                text: qsTr("Tạo link chọn ảnh")
                Layout.preferredWidth: implicitWidth
                Layout.minimumWidth: implicitWidth
                onClicked: promoState.open()
            }
            T.AbstractButton {
                id: later
                objectName: "pickPromoLater"
                Layout.preferredWidth: implicitWidth
                Layout.minimumWidth: implicitWidth
                implicitWidth: laterText.implicitWidth
                implicitHeight: laterText.implicitHeight
                contentItem: Item {}
                Text {
                    id: laterText
                    text: qsTr("Để sau")
                    color: Theme.secondary
                    opacity: later.down ? 0.6 : 1
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
                onClicked: promoState.dismiss()
            }
        }
    }
}
