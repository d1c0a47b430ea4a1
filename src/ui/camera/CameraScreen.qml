pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Camera

// The full-screen layout: the live picture over the whole window with the camera's settings in a
// row along the top and one along the bottom, over the picture or in black bands above and below
// it, and the shutter column at the right.
Item {
    id: screen
    objectName: "cameraScreen"
    required property CameraRemoteState remote
    required property CameraStatus status
    required property RemoteSettingsModel settings
    required property LiveViewFeed feed
    required property CameraUse cameraUse

    readonly property bool bands: remote.bands
    // Where the open strip goes: under the top row for its settings, above the bottom row else.
    readonly property bool pickedShown: remote.picked !== "" && settings.count >= 0 && settings.indexOf(remote.picked) >= 0
    // Qt 6.4's linter knows no JavaScript array methods on lists from C++.
    readonly property bool pickedInTop: remote.picked !== "" && topSettings.ids.includes(remote.picked) // qmllint disable type

    ScreenRowSettings {
        id: topSettings
        objectName: "topRowSettings"
        sourceModel: screen.settings
        row: ScreenRowSettings.Top
    }
    ScreenRowSettings {
        id: bottomSettings
        objectName: "bottomRowSettings"
        sourceModel: screen.settings
        row: ScreenRowSettings.Bottom
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }

    RemotePicture {
        id: picture
        x: screen.bands ? bandColumn.x : 0
        y: screen.bands ? bandColumn.pictureTop : 0
        width: screen.bands ? bandColumn.width : screen.width
        height: screen.bands ? bandColumn.pictureHeight : screen.height
        camera: screen.remote.camera
        engine: screen.remote.monitor
        showMeter: false
    }

    ColumnLayout {
        id: bandColumn
        x: 6
        y: screen.bands ? 2 : 6
        width: screen.width - (screen.bands ? shutterColumn.width + 28 : 96) - 12
        height: screen.height - (screen.bands ? 4 : 12)
        spacing: 0
        // The picture takes what the rows and strips leave.
        readonly property real pictureTop: pictureSpace.y + y
        readonly property real pictureHeight: pictureSpace.height

        RowLayout {
            id: topRow
            objectName: "screenTopRow"
            Layout.fillWidth: true
            spacing: 4
            RemoteSquareButton {
                objectName: "screenClose"
                symbol: "xmark"
                weight: Font.DemiBold
                color: "white"
                backdrop: true
                help: qsTr("Đóng")
                onClicked: screen.remote.requestClose()
            }
            TrialBadge { visible: screen.remote.trial }
            RemoteSquareButton {
                objectName: "leaveFullView"
                symbol: "arrow.down.right.and.arrow.up.left"
                weight: Font.DemiBold
                color: "white"
                backdrop: true
                help: qsTr("Thu nhỏ hình")
                onClicked: screen.remote.fullView = false
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 8
            }
            Row {
                objectName: "topIndicators"
                spacing: 14
                Repeater {
                    model: topSettings
                    delegate: ScreenIndicator { remote: screen.remote }
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 8
            }
            RemoteSquareButton {
                objectName: "bandSwitch"
                symbol: "rectangle.split.1x2"
                weight: Font.DemiBold
                color: screen.bands ? Theme.accent : "white"
                backdrop: true
                help: screen.bands ? qsTr("Thông số trên hình") : qsTr("Thông số ở viền đen")
                onClicked: screen.remote.bands = !screen.remote.bands
            }
            OrientationButton {
                remote: screen.remote
                backdrop: true
            }
            SharpButton {
                status: screen.status
                backdrop: true
            }
            ToolsButton {
                remote: screen.remote
                backdrop: true
            }
        }
        // The strips are loaded from their files with what they show: Qt 6.4's Loader cannot
        // create a component declared in this bound file.
        Loader {
            active: screen.remote.choosingOrientation
            visible: active
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            Component.onCompleted: setSource(Qt.resolvedUrl("OrientationStrip.qml"), { "remote": Qt.binding(() => screen.remote) })
        }
        Loader {
            active: screen.pickedInTop
            visible: active
            Layout.topMargin: screen.bands ? 4 : 6
            Layout.bottomMargin: screen.bands ? 4 : 0
            Layout.fillWidth: true
            Layout.maximumWidth: 680
            Component.onCompleted: setSource(Qt.resolvedUrl("ValueStrip.qml"), {
                "objectName": "valueStrip",
                "settings": Qt.binding(() => screen.settings),
                "settingId": Qt.binding(() => screen.remote.picked)
            })
        }
        Item {
            id: pictureSpace
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: screen.bands ? 2 : 0
            Layout.bottomMargin: screen.bands ? 2 : 0
        }
        Loader {
            active: screen.pickedShown && !screen.pickedInTop
            visible: active
            Layout.bottomMargin: screen.bands ? 4 : 8
            Layout.fillWidth: true
            Layout.maximumWidth: 680
            Component.onCompleted: setSource(Qt.resolvedUrl("ValueStrip.qml"), {
                "objectName": "valueStrip",
                "settings": Qt.binding(() => screen.settings),
                "settingId": Qt.binding(() => screen.remote.picked)
            })
        }
        RowLayout {
            objectName: "screenBottomRow"
            Layout.fillWidth: true
            Layout.leftMargin: 6
            spacing: 14
            Row {
                objectName: "bottomIndicators"
                spacing: 14
                Repeater {
                    model: bottomSettings
                    delegate: ScreenIndicator { remote: screen.remote }
                }
            }
            MeterBadge {
                feed: screen.feed
                large: true
                compact: true
            }
            NoSettingsText {
                status: screen.status
                visible: screen.settings.count === 0
            }
            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 8
            }
            BatteryLabel {
                status: screen.status
                implicitHeight: 20
                color: "white"
            }
        }
    }

    ShutterControls {
        id: shutterColumn
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        vertical: true
        remote: screen.remote
        status: screen.status
        cameraUse: screen.cameraUse
    }
}
