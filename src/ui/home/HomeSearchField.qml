import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.Home

// The project search: a magnifier, the text and, while there is text, a button that empties it.
Rectangle {
    id: root
    objectName: "homeSearchField"
    required property HomeState homeState
    property bool embedded: false

    readonly property real fontSize: embedded ? 14 : 12
    readonly property real verticalPadding: embedded ? 8 : 5

    implicitWidth: 220
    implicitHeight: Math.max(field.implicitHeight, 16) + 2 * verticalPadding
    radius: 7
    color: Theme.panelRaised

    Row {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "magnifyingglass"
            size: root.fontSize
            color: Theme.secondary
        }
        TextField {
            id: field
            objectName: "homeSearchText"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - (clear.visible ? clear.width + 4 : 0)
            padding: 0
            background: null
            placeholderText: qsTr("Tìm dự án")
            placeholderTextColor: Theme.tertiary
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Math.round(root.fontSize)
            text: root.homeState.search
            onTextEdited: root.homeState.search = text
        }
        Text {
            id: clear
            objectName: "homeSearchClear"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.homeState.search !== ""
            text: Symbols.glyph("xmark.circle.fill")
            color: Theme.secondary
            font.family: Symbols.fontFamily
            font.pixelSize: Math.round(root.fontSize)
            MouseArea {
                anchors.fill: parent
                anchors.margins: -3
                onClicked: root.homeState.search = ""
            }
        }
    }
}
