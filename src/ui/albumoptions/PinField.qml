import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.AlbumOptions

// The album PIN: four to six digits. Nothing typed is filtered; a text that breaks the rule only
// gets the warning border (and the forms refuse to send it).
TextField {
    id: field
    readonly property bool ok: AlbumPin.valid(text)

    placeholderText: qsTranslate("Velmora", "4–6 số")
    font.family: Theme.monoFontFamily
    font.pixelSize: 14
    font.weight: Font.DemiBold
    color: Theme.text
    placeholderTextColor: Theme.tertiary
    leftPadding: 8
    rightPadding: 8
    topPadding: 5
    bottomPadding: 5
    selectByMouse: true
    inputMethodHints: Qt.ImhDigitsOnly
    background: Rectangle {
        objectName: "pinBorder"
        radius: 7
        color: Theme.panel
        border.width: 1
        border.color: field.ok ? Theme.stroke : Theme.warning
    }
}
