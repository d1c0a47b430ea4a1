pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Community
import Velmora.Camera

// The monitor tools: scopes, picture aids, a LUT for the live picture, de-squeeze and guides.
// Every control changes one field of the engine's tools and hands the whole value back, so the
// engine stores and applies each edit once.
Rectangle {
    id: panel
    objectName: "monitorToolsPanel"
    required property CameraRemoteState remote
    // The LUTs live in the presets; the community browser applies and shows through the rest.
    required property PresetUse presetUse
    required property Navigation navigation
    required property SelectionState selectionState
    required property Editing editing
    required property Rendering rendering
    property AuthManager auth: null  // handed on to the community browser
    readonly property MonitorEngine engine: remote.monitor
    signal closeRequested

    color: Qt.rgba(0.1, 0.1, 0.1, 0.96)

    function write(field, value) {
        const tools = engine.tools
        tools[field] = value
        engine.tools = tools
    }

    MonitorLUTChoices {
        id: luts
        objectName: "monitorLuts"
        presetUse: panel.presetUse
        onImported: function(lutId) { panel.write("lut", lutId) }
    }

    component Header: Text {
        topPadding: 14
        bottomPadding: 2
        color: Qt.rgba(1, 1, 1, 0.5)
        font.family: Theme.fontFamily
        font.pixelSize: 12
        font.weight: Font.DemiBold
        font.capitalization: Font.AllUppercase
    }
    component Label: SymbolLabel {
        symbolSize: 15
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: 15
        implicitHeight: 36
    }
    component Toggle: RowLayout {
        id: toggle
        required property string title
        required property string symbol
        required property string field
        width: column.width
        implicitHeight: 44
        Symbol {
            Layout.preferredWidth: 26
            symbol: toggle.symbol
            size: 15
            color: Theme.accent
        }
        Text {
            Layout.fillWidth: true
            text: toggle.title
            color: "white"
            font.family: Theme.fontFamily
            font.pixelSize: 15
        }
        Switch {
            objectName: "tool_" + toggle.field
            checked: panel.engine.tools[toggle.field]
            onToggled: panel.write(toggle.field, checked)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 4
            Text {
                text: qsTr("Công cụ monitor")
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
            Item { Layout.fillWidth: true }
            Text {
                objectName: "toolsReset"
                text: qsTr("Về mặc định")
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 14
                verticalAlignment: Text.AlignVCenter
                height: 44
                TapHandler { onTapped: panel.remote.resetTools() }
            }
            RemoteSquareButton {
                objectName: "toolsClose"
                symbol: "xmark"
                weight: Font.DemiBold
                color: "white"
                help: qsTr("Đóng")
                onClicked: panel.closeRequested()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Qt.rgba(1, 1, 1, 0.12)
        }
        ScrollView {
            id: scroller
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true
            Column {
                id: column
                x: 16
                width: scroller.availableWidth - 32
                bottomPadding: 16
                spacing: 4

                Header { text: qsTr("Đo sáng & màu") }
                Toggle { title: qsTr("Biểu đồ"); symbol: "chart.bar.xaxis"; field: "histogram" }
                Toggle { title: qsTr("Waveform"); symbol: "waveform.path.ecg"; field: "waveform" }
                MonitorChips {
                    visible: panel.engine.tools.waveform
                    x: 40
                    width: column.width - 40
                    choices: ListModel {
                        ListElement { chipLabel: qsTr("Luma"); chipValue: false }
                        ListElement { chipLabel: qsTr("RGB parade"); chipValue: true }
                    }
                    selected: panel.engine.tools.parade
                    onPicked: function(value) { panel.write("parade", value) }
                }
                Toggle { title: qsTr("Vectorscope"); symbol: "circle.dashed"; field: "vectorscope" }
                Toggle { title: qsTr("False color"); symbol: "paintpalette"; field: "falseColor" }
                Toggle { title: qsTr("Zebra"); symbol: "line.diagonal"; field: "zebra" }
                RowLayout {
                    visible: panel.engine.tools.zebra
                    x: 40
                    width: column.width - 40
                    spacing: 10
                    Slider {
                        objectName: "zebraLevel"
                        Layout.fillWidth: true
                        from: 70
                        to: 100
                        stepSize: 1
                        value: panel.engine.tools.zebraLevel
                        onMoved: panel.write("zebraLevel", value)
                    }
                    Text {
                        objectName: "zebraReadout"
                        Layout.preferredWidth: 52
                        horizontalAlignment: Text.AlignRight
                        readonly property real level: panel.engine.tools.zebraLevel
                        text: isFinite(level) ? Math.trunc(level) + " %" : "–"
                        color: "white"
                        font.family: Theme.monoFontFamily
                        font.pixelSize: 14
                    }
                }
                Toggle { title: qsTr("Focus peaking"); symbol: "scope"; field: "peaking" }

                Header { text: qsTr("Hình") }
                RowLayout {
                    width: column.width
                    spacing: 4
                    Label {
                        symbol: "camera.filters"
                        text: qsTr("3D LUT")
                    }
                    Item { Layout.fillWidth: true }
                    Rectangle {
                        objectName: "lutImport"
                        implicitWidth: importLabel.implicitWidth + 20
                        implicitHeight: 36
                        radius: 18
                        color: Qt.rgba(1, 1, 1, 0.1)
                        SymbolLabel {
                            id: importLabel
                            anchors.centerIn: parent
                            symbol: "square.and.arrow.down"
                            symbolSize: 14
                            text: qsTr("Nhập")
                            color: Theme.accent
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                        TapHandler { onTapped: luts.importCubes() }
                    }
                    Rectangle {
                        objectName: "lutCommunity"
                        implicitWidth: communityLabel.implicitWidth + 20
                        implicitHeight: 36
                        radius: 18
                        color: Qt.rgba(1, 1, 1, 0.1)
                        SymbolLabel {
                            id: communityLabel
                            anchors.centerIn: parent
                            symbol: "person.3"
                            symbolSize: 14
                            text: qsTr("Cộng đồng")
                            color: Theme.accent
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                        TapHandler { onTapped: luts.openCommunity() }
                    }
                }
                LutChips {
                    width: column.width
                    luts: luts
                    selected: panel.engine.tools.lut
                    onPicked: function(lutId) { panel.write("lut", lutId) }
                }
                Label {
                    symbol: "arrow.left.and.right"
                    text: qsTr("De-squeeze")
                }
                MonitorChips {
                    width: column.width
                    choices: ListModel {
                        ListElement { chipLabel: "1×"; chipValue: 1.0 }
                        ListElement { chipLabel: "1.33×"; chipValue: 1.33 }
                        ListElement { chipLabel: "1.5×"; chipValue: 1.5 }
                        ListElement { chipLabel: "1.8×"; chipValue: 1.8 }
                        ListElement { chipLabel: "2×"; chipValue: 2.0 }
                    }
                    selected: panel.engine.tools.desqueeze
                    onPicked: function(value) { panel.write("desqueeze", value) }
                }

                Header { text: qsTr("Bố cục") }
                Label {
                    symbol: "aspectratio"
                    text: qsTr("Khung hình")
                }
                MonitorChips {
                    width: column.width
                    choices: ListModel {
                        ListElement { chipLabel: qsTr("Không"); chipValue: "" }
                        ListElement { chipLabel: "16:9"; chipValue: "16:9" }
                        ListElement { chipLabel: "2.39:1"; chipValue: "2.39:1" }
                        ListElement { chipLabel: "9:16"; chipValue: "9:16" }
                        ListElement { chipLabel: "4:5"; chipValue: "4:5" }
                        ListElement { chipLabel: "1:1"; chipValue: "1:1" }
                    }
                    selected: panel.engine.tools.guide
                    onPicked: function(value) { panel.write("guide", value) }
                }
                Toggle { title: qsTr("Lưới 1/3"); symbol: "grid"; field: "grid" }
                Toggle { title: qsTr("Dấu giữa"); symbol: "plus.viewfinder"; field: "centre" }
            }
        }
    }

    CommunitySheetHost {
        presetUse: panel.presetUse
        navigation: panel.navigation
        selectionState: panel.selectionState
        editing: panel.editing
        rendering: panel.rendering
        auth: panel.auth
        start: luts.communityStart
        onDismissed: luts.communityClosed()
    }
}
