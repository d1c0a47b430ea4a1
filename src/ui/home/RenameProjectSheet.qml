import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Home

// The sheet that renames a project or album. Only the catalog name changes; the project's
// folder keeps its name and place.
Popup {
    id: sheet
    objectName: "renameProjectSheet"

    property Projects projects
    property string albumId
    property string albumName

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    padding: 18

    property string typedName   // what the field holds

    // The name exactly as typed: surrounding spaces stay, an empty one changes nothing.
    function save() {
        actions.rename(sheet.albumId, sheet.typedName);
        sheet.close();
    }

    // Return saves wherever the focus is in the sheet, as the field's own Return does.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: sheet.opened
        onActivated: sheet.save()
    }

    ProjectSheetActions {
        id: actions
        projects: sheet.projects
    }

    background: Rectangle {
        color: Theme.panel
        radius: 12
        border.width: 1
        border.color: Theme.stroke
    }

    contentItem: ColumnLayout {
        spacing: 12

        Text {
            text: qsTr("Đổi tên")
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        TextField {
            objectName: "renameField"
            // The field opens with the album's present name.
            readonly property bool sheetShown: sheet.visible
            onSheetShownChanged: if (sheetShown) { text = sheet.albumName; forceActiveFocus(); }
            onTextChanged: sheet.typedName = text
            Layout.preferredWidth: 300
            placeholderText: qsTr("Tên")
            font.family: Theme.fontFamily
            font.pixelSize: 13
            onAccepted: sheet.save()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Item { Layout.fillWidth: true }
            PillButton {
                objectName: "cancelButton"
                text: qsTr("Hủy")
                onClicked: sheet.close()
            }
            PillButton {
                objectName: "okButton"
                prominent: true
                text: qsTr("OK")
                onClicked: sheet.save()
            }
        }
    }
}
