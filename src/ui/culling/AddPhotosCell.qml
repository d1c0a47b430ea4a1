import QtQuick
import Velmora.Kit

// The cell after the last photo: a dashed tile that imports photos or folders.
Item {
    id: root
    property real size: 170
    signal clicked()

    objectName: "addPhotosCell"
    width: size
    height: size * 0.82 + 20

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Theme.withAlpha(Theme.panel, 0.6)
    }
    Canvas {
        anchors.fill: parent
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d");
            ctx.reset();
            ctx.strokeStyle = Theme.stroke;
            ctx.lineWidth = 1.5;
            if (ctx.setLineDash) ctx.setLineDash([5 / 1.5, 4 / 1.5]);
            ctx.beginPath();
            ctx.roundedRect(0.75, 0.75, width - 1.5, height - 1.5, 5.25, 5.25);
            ctx.stroke();
        }
    }
    Column {
        anchors.centerIn: parent
        spacing: 6
        Symbol {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "plus"
            size: root.size * 0.22
            weight: Font.Light
            color: Theme.secondary
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Thêm ảnh")
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 11
            font.weight: Font.Medium
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
