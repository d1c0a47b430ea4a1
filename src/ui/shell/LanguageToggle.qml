pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Shell

// "VI" and "EN": the running language is highlighted; tapping the other one asks to switch.
Rectangle {
    id: toggle
    objectName: "languageToggle"

    required property AppLanguage language

    implicitWidth: row.implicitWidth + 4
    implicitHeight: row.implicitHeight + 4
    radius: height / 2
    color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.06)

    HoverHandler { id: hover }

    ToolTip {
        parent: toggle
        visible: hover.hovered
        text: qsTr("Ngôn ngữ / Language")
        delay: 600
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 0

        Repeater {
            model: ListModel {
                ListElement { code: "vi" }
                ListElement { code: "en" }
            }
            delegate: Rectangle {
                id: choice
                required property string code
                readonly property bool shown: toggle.language.shown === choice.code
                objectName: "languageToggle-" + choice.code
                width: 26
                height: 20
                radius: height / 2
                color: shown ? Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.16) : "transparent"

                Text {
                    anchors.centerIn: parent
                    text: choice.code.toUpperCase()
                    font.pointSize: 10.5
                    font.bold: true
                    color: choice.shown ? Theme.text : Theme.secondary
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (!choice.shown) toggle.language.choose(choice.code)
                }
            }
        }
    }
}
