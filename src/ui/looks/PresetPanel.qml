pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Looks
import Velmora.Community

// The preset list: save, import and share actions, no preset, the amount and the groups.
Column {
    id: panel
    required property SelectionState selectionState
    required property PresetUse presetUse
    required property Importer importer
    required property Rendering rendering
    // The community sheet's.
    required property Editing editing
    required property Navigation navigation
    property AuthManager auth: null
    property bool saving: false
    property string renamingId: ""
    spacing: 10

    PresetPanelState {
        id: presets
        objectName: "presetState"
        selectionState: panel.selectionState
        presetUse: panel.presetUse
        importer: panel.importer
        rendering: panel.rendering
        auth: panel.auth
    }

    function commitSave() {
        presets.save(nameField.text)
        nameField.text = ""
        panel.saving = false
    }

    LookActionBar {
        width: panel.width
        LookAction {
            name: "save"; title: qsTr("Lưu"); icon: "plus.square.on.square"; prominent: true; enabled: presets.hasCurrent
            help: qsTr("Lưu toàn bộ chỉnh sửa của ảnh hiện tại thành preset")
            onTriggered: { nameField.text = ""; panel.saving = true; nameField.forceActiveFocus() }
        }
        LookAction {
            name: "import"; title: qsTr("Nhập"); icon: "square.and.arrow.down"
            help: qsTr("Nhập preset (.xmp)…"); onTriggered: presets.importFiles()
        }
        LookAction {
            name: "community"; title: qsTr("Cộng đồng"); icon: "person.3"
            help: qsTr("Tìm preset do thợ chụp ảnh khác chia sẻ"); onTriggered: presets.browseCommunity()
        }
        LookAction {
            name: "share"; title: qsTr("Chia sẻ"); icon: "square.and.arrow.up"; enabled: presets.hasCurrent
            help: qsTr("Chia sẻ preset: chỉnh sửa của ảnh này lên cộng đồng"); onTriggered: presets.share("")
        }
    }

    Row {
        objectName: "presetSaveRow"
        visible: panel.saving
        spacing: 6
        TextField {
            id: nameField
            objectName: "presetName"
            width: panel.width - saveButton.width - closeButton.width - 12
            anchors.verticalCenter: parent.verticalCenter
            placeholderText: qsTr("Tên preset mới")
            onAccepted: panel.commitSave()
        }
        PillButton {
            id: saveButton
            objectName: "presetSave"
            anchors.verticalCenter: parent.verticalCenter
            prominent: true
            text: qsTr("Lưu")
            onClicked: panel.commitSave()
        }
        IconButton {
            id: closeButton
            anchors.verticalCenter: parent.verticalCenter
            systemImage: "xmark"
            onClicked: panel.saving = false
        }
    }

    LookRow {
        objectName: "noPresetRow"
        width: panel.width
        title: qsTr("Không dùng preset")
        icon: "nosign"
        tint: Theme.secondary
        on: !presets.presetApplied
        ToolTip.visible: noPresetHover.hovered
        ToolTip.text: qsTr("Đưa ảnh về như trước khi áp preset")
        HoverHandler { id: noPresetHover }
        onClicked: presets.removePreset()
    }

    ProSlider {
        objectName: "presetAmount"
        visible: presets.presetApplied
        width: panel.width
        title: QT_TRANSLATE_NOOP("Velmora", "Mức độ")
        from: 0
        to: 100
        defaultValue: 0
        value: presets.amount
        onEdited: (v) => presets.setAmount(v)
        onDragStarted: presets.beginDrag()
        onDragEnded: presets.endDrag()
    }

    Repeater {
        model: presets.sections
        delegate: InspectorSection {
            id: section
            required property int index
            required title
            required property string symbol
            required property bool mine
            required property RowsModel rows
            objectName: "presetGroup" + index
            width: panel.width
            systemImage: symbol
            Column {
                width: parent ? parent.width : 0
                spacing: 2
                Row {
                    objectName: "accountNote"
                    visible: section.mine
                    width: parent.width
                    spacing: 6
                    BusyIndicator {
                        objectName: "presetSyncBusy"
                        visible: presets.syncing
                        running: presets.syncing
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: 14
                        implicitHeight: 14
                    }
                    Symbol {
                        visible: !presets.syncing
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: presets.signedIn ? "checkmark.icloud" : "icloud.slash"
                        size: 11
                        color: Theme.secondary
                    }
                    Text {
                        objectName: "accountNoteText"
                        width: parent.width - 20 - (syncNow.visible ? syncNow.width + 6 : 0)
                        anchors.verticalCenter: parent.verticalCenter
                        text: presets.accountNote
                        textFormat: Text.PlainText  // the service's failure text
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Theme.secondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                    }
                    IconButton {
                        id: syncNow
                        objectName: "presetSyncNow"
                        visible: presets.signedIn
                        enabled: !presets.syncing
                        anchors.verticalCenter: parent.verticalCenter
                        systemImage: "arrow.triangle.2.circlepath"
                        help: QT_TRANSLATE_NOOP("Velmora", "Đồng bộ ngay")
                        onClicked: presets.syncNow()
                    }
                }
                Text {
                    objectName: "presetEmptyHint"
                    visible: section.mine && section.rows.count === 0
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: qsTr("Chưa có preset nào. Chỉnh một ảnh rồi bấm “Lưu” ở trên.")
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
                Repeater {
                    model: section.rows
                    delegate: Item {
                        id: entry
                        required property int index
                        required property string presetId
                        required property string title
                        required property string symbol
                        required property bool builtIn
                        required property bool colorOnly
                        required property bool onShoot
                        objectName: "presetRow_" + presetId
                        width: parent ? parent.width : 0
                        height: renaming ? renameField.implicitHeight : row.height
                        readonly property bool renaming: panel.renamingId === presetId
                        LookRow {
                            id: row
                            visible: !entry.renaming
                            title: entry.title
                            icon: entry.symbol
                            tint: entry.builtIn ? Theme.warning : Theme.accent
                            on: entry.presetId === presets.appliedId
                            trailing: [
                                Text {
                                    visible: entry.colorOnly
                                    text: qsTr("Chỉ màu")
                                    color: Theme.secondary
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 9
                                },
                                Rectangle {
                                    x: entry.colorOnly ? 44 : 0
                                    visible: entry.onShoot
                                    width: shootText.implicitWidth + 10
                                    height: shootText.implicitHeight + 4
                                    radius: height / 2
                                    color: Theme.withAlpha(Theme.accent, 0.35)
                                    Text {
                                        id: shootText
                                        anchors.centerIn: parent
                                        text: qsTr("Khi chụp")
                                        color: Theme.text
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 9
                                        font.weight: Font.DemiBold
                                    }
                                }
                            ]
                            onClicked: presets.apply(entry.presetId)
                        }
                        TextField {
                            id: renameField
                            objectName: "presetRename"
                            visible: entry.renaming
                            width: parent.width
                            onVisibleChanged: if (visible) text = entry.title
                            onAccepted: {
                                presets.rename(entry.presetId, text)
                                panel.renamingId = ""
                            }
                        }
                        AppContextMenu {
                            objectName: "presetMenu"
                            title: entry.title
                            sections: function() {
                                const id = entry.presetId
                                const apply = [{ title: qsTr("Áp cho ảnh đang chọn"), icon: "checkmark.circle",
                                                 enabled: presets.hasCurrent, action: () => presets.apply(id) }]
                                if (entry.builtIn) return [apply]
                                return [apply,
                                        [{ title: qsTr("Đổi tên"), icon: "pencil", enabled: true, action: () => panel.renamingId = id },
                                         { title: qsTr("Cập nhật từ ảnh hiện tại"), icon: "arrow.triangle.2.circlepath",
                                           enabled: presets.hasCurrent, action: () => presets.update(id) },
                                         { title: qsTr("Chia sẻ lên cộng đồng…"), icon: "person.3", enabled: true,
                                           action: () => presets.share(id) }],
                                        [{ title: qsTr("Xóa…"), icon: "trash", role: "destructive", enabled: true,
                                           action: () => presets.deleteAsking(id) }]]
                            }
                        }
                    }
                }
            }
        }
    }

    // Shown while the panel asks for it: browsing shared presets, or sharing one or this photo's edit.
    CommunitySheetHost {
        presetUse: panel.presetUse
        navigation: panel.navigation
        selectionState: panel.selectionState
        editing: panel.editing
        rendering: panel.rendering
        auth: panel.auth
        start: presets.community
        onDismissed: presets.closeCommunity()
    }
}
