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
        required property AppLanguage language
        required property string code
        objectName: "language-" + code
        text: (language.current === code ? "✓ " : "") + language.titleOf(code)
        onTriggered: language.choose(code)
    }

    Choice { language: menu.language; code: "system" }
    Choice { language: menu.language; code: "vi" }
    Choice { language: menu.language; code: "en" }
}
