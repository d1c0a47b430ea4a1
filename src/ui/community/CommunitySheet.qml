pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit
import Velmora.Community

// The community store: browse ⇄ detail and browse ⇄ share, over a store of its own. `start`
// says which screen shows first (none: browsing); `inTab` drops the close button.
Rectangle {
    id: sheet
    objectName: "communitySheet"
    required property PresetUse presetUse
    required property Navigation navigation
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property AuthManager auth
    property communityStart start
    property bool inTab: false
    readonly property CommunitySheetState sheetState: rules
    signal dismissed

    implicitWidth: 900
    implicitHeight: 720
    color: Theme.window

    CommunitySheetState {
        id: rules
        presetUse: sheet.presetUse
        navigation: sheet.navigation
        selectionState: sheet.selectionState
        editing: sheet.editing
        rendering: sheet.rendering
        auth: sheet.auth
    }
    Component.onCompleted: rules.open(sheet.start)

    ComponentLoader {
        anchors.fill: parent
        sourceComponent: rules.screen === CommunitySheetState.Detail ? detailScreen
                       : rules.screen === CommunitySheetState.Share ? (rules.isLUT ? lutShareScreen : shareScreen)
                       : browseScreen
    }
    Component {
        id: browseScreen
        CommunityBrowse {
            sheetState: rules
            inTab: sheet.inTab
            onCloseRequested: sheet.dismissed()
            onDeleteAsked: (ids) => sheet.askDelete(ids, function() { rules.deleteItems(ids); })
        }
    }
    Component {
        id: detailScreen
        CommunityDetailView {
            detail: rules.detail
            onDeleteAsked: sheet.askDelete([], function() { rules.detail.deleteItem(); },
                                           rules.detail.deleteQuestion())
        }
    }
    Component {
        id: shareScreen
        CommunityShareFormView {
            form: rules.shareForm
        }
    }
    Component {
        id: lutShareScreen
        CommunityLUTShareFormView {
            form: rules.lutShareForm
        }
    }

    // The warning before a deletion; "Xoá" is the default.
    property var pendingDelete: null
    function askDelete(ids, action, question) {
        const text = question ?? rules.deleteQuestion(ids);
        if (!text) return;
        confirm.question = text;
        pendingDelete = action;
        confirm.open();
    }
    Dialog {
        id: confirm
        objectName: "communityDeleteConfirm"
        property string question
        anchors.centerIn: parent
        modal: true
        padding: 18
        background: Rectangle {
            color: Theme.panel
            radius: 12
            border.color: Theme.stroke
        }
        contentItem: Column {
            spacing: 12
            width: 340
            Text {
                width: parent.width
                text: confirm.question
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            Text {
                width: parent.width
                text: qsTr("Preset đã lưu trên máy của người khác vẫn giữ nguyên.")
                wrapMode: Text.Wrap
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
            Row {
                anchors.right: parent.right
                spacing: 8
                PillButton {
                    objectName: "confirmCancel"
                    text: qsTr("Hủy")
                    onClicked: confirm.close()
                }
                PillButton {
                    objectName: "confirmDelete"
                    prominent: true
                    destructive: true
                    text: qsTr("Xoá")
                    onClicked: {
                        confirm.close();
                        // A function the caller hands in: QML has no typed function property.
                        if (sheet.pendingDelete) sheet.pendingDelete(); // qmllint disable type
                        sheet.pendingDelete = null;
                    }
                }
            }
        }
    }
}
