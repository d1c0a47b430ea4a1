import QtQuick
import QtQuick.Controls
import Velmora.Shell

// "Ngôn ngữ / Language": the stored choice carries a check mark; choosing it again does nothing.
Menu {
    id: menu
    objectName: "languageMenu"

    required property AppLanguage language

    title: qsTr("Ngôn ngữ / Language")

    component Choice: MenuItem {
        required property string code
        objectName: "language-" + code
        text: (menu.language.current === code ? "✓ " : "") + menu.language.titleOf(code)
        onTriggered: menu.language.choose(code)
    }

    Choice { code: "system" }
    Choice { code: "vi" }
    Choice { code: "en" }
}
