import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.Nimbra

// A project card's Nimbra badge: "Live" or "QR", the clients' hearts ("mới" while a submission is
// unseen); a click opens the album in the album manager.
Rectangle {
    id: badge
    objectName: "nimbraBadge"
    property bool live: false
    property bool on: false
    property int hearts: 0
    property bool isNew: false
    signal clicked

    implicitWidth: content.implicitWidth + 14
    implicitHeight: Math.max(content.implicitHeight, 12) + 6
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: isNew ? Theme.accent2 : Qt.rgba(0, 0, 0, 0.6)

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 5
        Row {
            visible: badge.live
            spacing: 4
            LiveDot {
                anchors.verticalCenter: parent.verticalCenter
                visible: badge.on
                on: true
                size: 7
            }
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: !badge.on
                symbol: "qrcode"
                size: 10
                color: "white"
            }
            Text {
                objectName: "nimbraBadgeKind"
                text: badge.on ? "Live" : "QR"
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 10
                font.weight: Font.DemiBold
            }
        }
        Text {
            objectName: "nimbraBadgeHearts"
            visible: badge.hearts >= 1
            text: badge.isNew ? qsTranslate("Velmora", "♥ %1 mới").arg(badge.hearts) : "♥ " + badge.hearts
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 10
            font.bold: true
        }
    }
    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: badge.clicked()
        ToolTip.visible: containsMouse
        ToolTip.delay: 700
        ToolTip.text: qsTranslate("Velmora", "Mở album trên Nimbra")
    }
}
