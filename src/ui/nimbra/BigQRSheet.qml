import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// The card turned towards the guests at an event: a large preview of the guest card, the guest
// link with a copy action, and the way back to the session's photos.
Popup {
    id: sheet
    objectName: "bigQRSheet"
    required property string title
    required property string guestLink
    property string studio: ""
    property string pin: ""
    property bool faces: false
    property bool requests: false
    property real qrSide: 210  // the panel passes 300
    property bool copied: false
    property real cornerRadius: 12

    readonly property real scaleFactor: (qrSide + 60) / 298

    function copyGuestLink() {
        LinkActions.copy(guestLink);
        copied = true;
        copiedTimer.restart();
    }

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: 420
    height: 600
    padding: 0
    background: Rectangle { color: Theme.panel; radius: sheet.cornerRadius }

    Timer {
        id: copiedTimer
        objectName: "copiedTimer"
        interval: 2000
        onTriggered: sheet.copied = false
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth
        ScrollBar.vertical.policy: ScrollBar.AsNeeded

        ColumnLayout {
            width: Math.min(parent.width, 460)
            x: (parent.width - width) / 2
            spacing: 12

            Item { Layout.preferredHeight: 16 - parent.spacing }
            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }
                Item {
                    objectName: "bigQRClose"
                    Layout.preferredWidth: 44
                    Layout.preferredHeight: 44
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTranslate("Velmora", "Đóng")
                    Rectangle {
                        anchors.centerIn: parent
                        width: 34
                        height: 34
                        radius: 17
                        color: Theme.panelRaised
                        Symbol { anchors.centerIn: parent; symbol: "xmark"; size: 15; weight: Font.DemiBold; color: Theme.secondary }
                    }
                    MouseArea { anchors.fill: parent; onClicked: sheet.close() }
                }
            }

            Item {
                objectName: "bigQRPreview"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 298 * sheet.scaleFactor
                Layout.preferredHeight: 420 * sheet.scaleFactor
                Rectangle {
                    anchors.fill: parent
                    anchors.topMargin: 4
                    radius: 14
                    color: Qt.rgba(0, 0, 0, 0.35)
                }
                QRCardView {
                    objectName: "bigQRCard"
                    anchors.fill: parent
                    title: sheet.title
                    link: sheet.guestLink
                    studio: sheet.studio
                    pin: sheet.pin
                    faces: sheet.faces
                    requests: sheet.requests
                    date: new Date()
                }
            }

            Item {
                objectName: "bigQRLinkLine"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.preferredHeight: Math.max(44, linkRow.implicitHeight)
                RowLayout {
                    id: linkRow
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, parent.width)
                    spacing: 8
                    Text {
                        Layout.fillWidth: true
                        text: LinkActions.withoutScheme(sheet.guestLink)
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        color: sheet.copied ? Theme.success : Theme.accent
                        font.family: Theme.fontFamily
                        font.pixelSize: 15
                    }
                    Symbol { symbol: sheet.copied ? "checkmark" : "doc.on.doc"; size: 15; color: sheet.copied ? Theme.success : Theme.accent }
                }
                MouseArea { anchors.fill: parent; onClicked: sheet.copyGuestLink() }
            }

            Rectangle {
                objectName: "bigQRCopy"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.preferredHeight: 46
                radius: 12
                color: sheet.copied ? Theme.withAlpha(Theme.success, 0.18) : Theme.panelRaised
                border.width: 1.5
                border.color: sheet.copied ? Theme.withAlpha(Theme.success, 0.7) : "transparent"
                Accessible.role: Accessible.Button
                Accessible.name: copyLabel.text
                SymbolLabel {
                    id: copyLabel
                    objectName: "bigQRCopyLabel"
                    anchors.fill: parent
                    symbol: sheet.copied ? "checkmark" : "link"
                    symbolSize: 15
                    minimumScale: 0.8
                    text: sheet.copied ? qsTranslate("Velmora", "Đã chép ✓") : qsTranslate("Velmora", "Chép link khách mời")
                    color: sheet.copied ? Theme.success : Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
                MouseArea { anchors.fill: parent; onClicked: sheet.copyGuestLink() }
            }

            AccentGradientRect {
                objectName: "bigQRDone"
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.preferredHeight: 52
                radius: 14
                Accessible.role: Accessible.Button
                Accessible.name: doneLabel.text
                SymbolLabel {
                    id: doneLabel
                    anchors.fill: parent
                    symbol: "photo.on.rectangle"
                    symbolSize: 17
                    text: qsTranslate("Velmora", "Xong, xem ảnh phiên chụp")
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 17
                    font.weight: Font.DemiBold
                }
                MouseArea { anchors.fill: parent; onClicked: sheet.close() }
            }
            Item { Layout.preferredHeight: 20 - parent.spacing }
        }
    }
}
