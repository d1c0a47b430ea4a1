pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera
import Velmora.Export
import Velmora.Session

// The session wizard: connect the camera, choose when photos are exported and how they are
// edited, choose where they go, then start the session. As the main window's sheet it has a
// close action (`hasClose`, "Huỷ" and Escape); as a page it has none and starts over after a start.
Rectangle {
    id: frame
    objectName: "tetherWizard"
    required property CameraUse cameraUse
    required property Uploads uploads
    required property Importer importer
    required property PresetUse presetUse
    property GoogleDrive google: null
    property CameraFinderFactory finders: null
    property bool hasClose: false
    // Extra content at the end of the first step.
    property Component recent: null
    signal closeRequested

    readonly property SessionWizardState state: SessionWizardState {
        objectName: "sessionWizardState"
        cameraUse: frame.cameraUse
        uploads: frame.uploads
        google: frame.google
        hasClose: frame.hasClose
        showing: frame.visible
        onCloseRequested: frame.closeRequested()
    }
    readonly property CameraController camera: cameraUse.camera

    color: Theme.canvas

    component BarButton: Item {
        id: barButton
        property string text
        property string symbol
        property bool prominent: true
        property bool trailingSymbol: false
        signal clicked
        implicitHeight: 54
        implicitWidth: label.implicitWidth + 36
        opacity: enabled ? 1 : 0.45
        Accessible.role: Accessible.Button
        Accessible.name: text
        AccentGradientRect {
            visible: barButton.prominent
            anchors.fill: parent
            radius: 14
        }
        Rectangle {
            visible: !barButton.prominent
            anchors.fill: parent
            radius: 14
            color: Theme.panelRaised
        }
        RowLayout {
            id: label
            anchors.centerIn: parent
            spacing: 6
            layoutDirection: barButton.trailingSymbol ? Qt.RightToLeft : Qt.LeftToRight
            Symbol {
                symbol: barButton.symbol
                size: 17
                weight: Font.DemiBold
                color: barButton.prominent ? "white" : Theme.text
            }
            Text {
                text: barButton.text
                color: barButton.prominent ? "white" : Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: barButton.prominent ? 18 : 17
                font.weight: Font.DemiBold
            }
        }
        TapHandler { onTapped: if (barButton.enabled) barButton.clicked() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            objectName: "wizardHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 12
            Layout.bottomMargin: 4
            spacing: 8

            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: 3
                    delegate: Rectangle {
                        required property int index
                        objectName: "stepCapsule_" + index
                        Layout.fillWidth: true
                        implicitHeight: 5
                        radius: 2.5
                        color: index <= frame.state.step ? Theme.accent : Theme.withAlpha(Theme.secondary, 0.3)
                        Behavior on color { ColorAnimation { duration: 200; easing.type: Easing.OutQuad } }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "wizardProgress"
                    text: frame.state.progress
                    color: Theme.secondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.weight: Font.Medium
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "wizardCancel"
                    visible: frame.hasClose
                    text: qsTr("Huỷ")
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: 15
                    font.weight: Font.Medium
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    TapHandler { onTapped: frame.closeRequested() }
                }
            }
            Text {
                objectName: "wizardTitle"
                Layout.fillWidth: true
                text: frame.state.title
                color: Theme.text
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: 26
                font.weight: Font.Bold
            }
        }

        Shortcut {
            sequence: "Escape"
            enabled: frame.hasClose && frame.visible
            onActivated: frame.closeRequested()
        }

        Flickable {
            id: scroller
            objectName: "wizardScroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: content.implicitHeight + 32
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Connections {
                target: frame.state
                function onStepChanged() { scroller.contentY = 0 }
            }

            ColumnLayout {
                id: content
                x: 16
                y: 16
                width: scroller.width - 32
                spacing: 16

                Rectangle {
                    objectName: "trialNote"
                    visible: frame.state.step >= 1 && frame.state.trialNote !== ""
                    Layout.fillWidth: true
                    implicitHeight: trialRow.implicitHeight + 28
                    radius: 14
                    color: Theme.withAlpha(Theme.accent, 0.14)
                    RowLayout {
                        id: trialRow
                        x: 14
                        y: 14
                        width: parent.width - 28
                        spacing: 8
                        Symbol {
                            Layout.alignment: Qt.AlignTop
                            symbol: "camera.viewfinder"
                            size: 15
                            color: Theme.accent
                        }
                        Text {
                            Layout.fillWidth: true
                            text: frame.state.trialNote
                            color: Theme.text
                            wrapMode: Text.Wrap
                            font.family: Theme.fontFamily
                            font.pixelSize: 15
                        }
                    }
                }

                // Made afresh for each step. Each step is a file of its own, loaded with what it
                // shows: Qt 6.4's Loader cannot create a component declared in this bound file.
                Loader {
                    id: stepLoader
                    objectName: "stepLoader"
                    Layout.fillWidth: true
                    readonly property int step: frame.state.step
                    onStepChanged: show()
                    Component.onCompleted: show()

                    function show(): void {
                        if (step === SessionWizardState.PlugInStep) {
                            setSource(Qt.resolvedUrl("PlugInStep.qml"), {
                                "wizard": Qt.binding(() => frame.state),
                                "cameraUse": Qt.binding(() => frame.cameraUse),
                                "camera": Qt.binding(() => frame.camera),
                                "finders": Qt.binding(() => frame.finders),
                                "recent": Qt.binding(() => frame.recent)
                            });
                        } else if (step === SessionWizardState.TimingStep) {
                            setSource(Qt.resolvedUrl("TimingStep.qml"), {
                                "importer": Qt.binding(() => frame.importer),
                                "presetUse": Qt.binding(() => frame.presetUse)
                            });
                        } else {
                            setSource(Qt.resolvedUrl("DestinationsStep.qml"), {
                                "wizard": Qt.binding(() => frame.state),
                                "importer": Qt.binding(() => frame.importer)
                            });
                        }
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.stroke
        }
        RowLayout {
            objectName: "wizardBottomBar"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 10
            Layout.bottomMargin: 12
            spacing: 10

            BarButton {
                objectName: "wizardBack"
                visible: frame.state.step >= 1
                prominent: false
                text: qsTr("Quay lại")
                symbol: "chevron.left"
                onClicked: frame.state.go(frame.state.step - 1)
            }
            BarButton {
                objectName: "wizardNext"
                visible: frame.state.step < 2
                Layout.fillWidth: true
                text: qsTr("Tiếp")
                symbol: "chevron.right"
                trailingSymbol: true
                onClicked: frame.state.go(frame.state.step + 1)
            }
            BarButton {
                objectName: "wizardStart"
                visible: frame.state.step >= 2
                Layout.fillWidth: true
                enabled: frame.state.canStart
                text: frame.state.starting ? qsTr("Đang tạo…") : qsTr("Bắt đầu phiên chụp")
                symbol: "record.circle"
                onClicked: frame.state.start()
            }
        }
    }
}
