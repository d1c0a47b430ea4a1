import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Session

// The wizard's second step: when photos are exported, which camera files come in and the edit
// each new shot gets. Every choice goes straight into the library's import settings.
ColumnLayout {
    id: step
    objectName: "timingStep"
    required property Importer importer
    required property PresetUse presetUse
    Layout.fillWidth: true
    spacing: 14

    ImportChoicesState {
        id: importChoices
        objectName: "importChoices"
        importer: step.importer
        presetUse: step.presetUse
    }

    ExportTimingPicker {
        importer: step.importer
        large: true
    }

    WizardCard {
        WizardLine {
            symbol: "cable.connector"
            title: qsTr("Về app")
            WizardChip {
                id: fileTypesChip
                objectName: "fileTypesChip"
                text: importChoices.fileTypesTitle
                onClicked: fileTypesMenu.open()
                ChoiceMenu {
                    id: fileTypesMenu
                    objectName: "fileTypesMenu"
                    y: fileTypesChip.height + 4
                    x: fileTypesChip.width - width
                    choices: importChoices.fileTypes
                    onChosen: function(row) { importChoices.chooseFileTypes(row) }
                }
            }
        }
        WizardDivider {}
        WizardLine {
            symbol: "wand.and.stars"
            title: qsTr("Tự chỉnh")
            WizardChip {
                id: effectChip
                objectName: "effectChip"
                text: importChoices.effectTitle
                onClicked: effectMenu.open()
                ChoiceMenu {
                    id: effectMenu
                    objectName: "effectMenu"
                    y: effectChip.height + 4
                    x: effectChip.width - width
                    choices: importChoices.effects
                    dividerAfter: 0
                    onChosen: function(row) { importChoices.chooseEffect(row) }
                }
            }
        }
    }
}
