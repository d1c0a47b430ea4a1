pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Looks
import Velmora.Community

// The LUT module: import and share actions, no LUT, the strength, and the LUTs by group.
Column {
    id: panel
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    required property PresetUse presetUse
    // Only handed on to the community sheet.
    required property Navigation navigation
    property AuthManager auth: null
    spacing: 10

    LUTPanelState {
        id: luts
        objectName: "lutState"
        selectionState: panel.selectionState
        editing: panel.editing
        rendering: panel.rendering
        presetUse: panel.presetUse
    }

    LookActionBar {
        width: panel.width
        LookAction {
            name: "import"; title: qsTr("Nhập"); icon: "square.and.arrow.down"; prominent: true
            help: qsTr("Nhập LUT (.cube)…"); onTriggered: luts.importFiles()
        }
        LookAction {
            name: "community"; title: qsTr("Cộng đồng"); icon: "person.3"
            help: qsTr("Tìm LUT do thợ chụp ảnh khác chia sẻ"); onTriggered: luts.browseCommunity()
        }
        LookAction {
            name: "share"; title: qsTr("Chia sẻ"); icon: "square.and.arrow.up"; enabled: luts.canShare
            help: luts.shareHelp; onTriggered: luts.shareOwn()
        }
    }

    LookRow {
        objectName: "noLutRow"
        width: panel.width
        title: qsTr("Không dùng LUT")
        icon: "nosign"
        tint: Theme.secondary
        on: !luts.hasLut
        onClicked: luts.chooseNone()
    }

    Text {
        objectName: "lutMissing"
        visible: luts.hasLut && luts.missingText !== ""
        width: panel.width
        wrapMode: Text.WordWrap
        text: luts.missingText
        color: Theme.warning
        font.family: Theme.fontFamily
        font.pixelSize: 10
    }
    ProSlider {
        objectName: "lutAmount"
        visible: luts.hasLut
        width: panel.width
        title: QT_TRANSLATE_NOOP("Velmora", "Độ đậm")
        from: luts.amountFrom
        to: luts.amountTo
        defaultValue: 100
        value: luts.amount
        onEdited: (v) => luts.setAmount(v)
        onDragStarted: luts.beginDrag()
        onDragEnded: luts.endDrag()
    }

    Repeater {
        model: luts.sections
        delegate: InspectorSection {
            id: section
            required property string group
            required title
            required property string symbol
            required property RowsModel rows
            objectName: "lutGroup_" + group
            width: panel.width
            systemImage: symbol
            Column {
                width: parent ? parent.width : 0
                spacing: 2
                Text {
                    visible: section.rows.count === 0
                    objectName: "lutEmptyHint"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: qsTr("Chưa có LUT nào. Bấm “Nhập” ở trên để thêm file .cube.")
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 11
                }
                Repeater {
                    model: section.rows
                    delegate: LookRow {
                        id: row
                        required property int index
                        required title
                        required property string lutId
                        required property string preset
                        objectName: "lutRow_" + section.group + "_" + index
                        icon: "cube"
                        tint: Theme.accent
                        on: lutId === luts.currentId
                        onClicked: luts.choose(lutId)
                        AppContextMenu {
                            objectName: "lutMenu"
                            sections: function() {
                                const entries = [{ title: qsTr("Áp cho ảnh đang chọn"), action: () => luts.choose(row.lutId) }]
                                if (section.group === "imported")
                                    entries.push({ title: qsTr("Chia sẻ lên cộng đồng…"), action: () => luts.shareRow(row.lutId) })
                                if (row.preset !== "")
                                    entries.push({ title: qsTr("Xóa…"), role: "destructive", action: () => luts.remove(row.preset) })
                                return [entries]
                            }
                        }
                    }
                }
            }
        }
    }

    // Shown while the panel asks for it: browsing shared LUTs, or sharing one of the user's own.
    CommunitySheetHost {
        presetUse: panel.presetUse
        navigation: panel.navigation
        selectionState: panel.selectionState
        editing: panel.editing
        rendering: panel.rendering
        auth: panel.auth
        start: luts.community
        onDismissed: luts.closeCommunity()
    }
}
