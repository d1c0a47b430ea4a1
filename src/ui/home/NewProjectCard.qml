import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Basic
import Velmora.Kit

// The first tile of the project grid, inviting a new project; a full-width row in the phone layout.
// The home screen decides what a click does.
Item {
    id: root
    objectName: "newProjectCard"
    property bool row: false
    readonly property bool hover: !row && hoverHandler.hovered
    signal clicked()

    implicitWidth: 260
    implicitHeight: row ? Math.max(72, rowContent.implicitHeight + 20) : 228

    HoverHandler { id: hoverHandler }

    Rectangle {
        anchors.fill: parent
        radius: root.row ? 12 : 10
        color: Theme.withAlpha(Theme.panel, root.row ? 0.6 : root.hover ? 0.9 : 0.5)
        Behavior on color { ColorAnimation { duration: 120; easing.type: Easing.OutQuad } }
    }
    DashedFrame {
        anchors.fill: parent
        radius: root.row ? 12 : 10
        color: root.row ? Theme.withAlpha(Theme.accent, 0.5)
                        : root.hover ? Theme.withAlpha(Theme.accent, 0.8) : Theme.withAlpha(Theme.secondary, 0.35)
    }

    Column {
        visible: !root.row
        anchors.centerIn: parent
        width: parent.width
        spacing: 10

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            AccentGradientRect {
                objectName: "newProjectCircle"
                anchors.fill: parent
                radius: 32
                opacity: root.hover ? 0.5 : 0.3
                Behavior on opacity { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
            }
            Symbol {
                anchors.centerIn: parent
                symbol: "plus"
                size: 30
                weight: Font.Light
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Dự án mới")
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
        Text {
            width: parent.width - 40
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Tạo dự án cho buổi chụp, rồi thêm ảnh hoặc chụp có dây")
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 11
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
    }

    RowLayout {
        id: rowContent
        visible: root.row
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 14

        AccentGradientRect {
            Layout.preferredWidth: 44
            Layout.preferredHeight: 44
            radius: 22
            Symbol {
                anchors.centerIn: parent
                symbol: "plus"
                size: 20
                weight: Font.DemiBold
                color: "white"
            }
        }
        Column {
            Layout.fillWidth: true
            spacing: 2
            Text {
                text: qsTr("Dự án mới")
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 17
                font.weight: Font.DemiBold
            }
            Text {
                width: parent.width
                text: qsTr("Chọn ảnh, thư mục hoặc chụp có dây")
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
                wrapMode: Text.Wrap
            }
        }
        Symbol {
            id: chevron
            symbol: "chevron.right"
            size: 14
            weight: Font.DemiBold
            color: Theme.secondary
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }

    ToolTip.visible: root.hover
    ToolTip.text: qsTr("Tạo dự án mới (%1)").arg(KeyNames.shortcut("Ctrl+N"))
    ToolTip.delay: 700
}
