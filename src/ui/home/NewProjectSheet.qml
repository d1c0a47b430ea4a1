import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Home

// The sheet that starts a new project: from chosen photos and folders, or a tethered session.
// Clicking a card is the action; there is no confirm button.
Popup {
    id: sheet
    objectName: "newProjectSheet"

    // The projects the photos road makes; the camera whose session wizard the session road opens.
    property Projects projects
    property CameraUse cameraUse
    // Run instead of the session wizard when set (the phone layout's session road).
    property var onSession: null

    // The hint shows the current minute: worked out again on every open and every few seconds.
    property date drawnAt: new Date()

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    width: 620
    padding: 20

    onAboutToShow: drawnAt = new Date()
    property string typedName   // what the name field holds
    // The cards' titles, which the hint names as they read.
    readonly property string photosTitle: qsTr("Chọn ảnh / thư mục")
    readonly property string sessionTitle: qsTr("Phiên chụp ảnh")

    ProjectSheetActions {
        id: actions
        projects: sheet.projects
        cameraUse: sheet.cameraUse
        onPhotosChosen: chosen => sheet.makeFromPhotos(chosen)
    }

    Timer {
        interval: 5000
        repeat: true
        running: sheet.visible
        onTriggered: sheet.drawnAt = new Date()
    }

    function fromPhotos() {
        actions.choosePhotos();
    }

    function makeFromPhotos(chosen) {
        if (chosen.length === 0)
            return;
        const typed = sheet.typedName;
        sheet.close();
        actions.makeProject(chosen, typed);
    }

    // The session wizard is not built yet: without a presenter's own session road the card is
    // shown but disabled, never a door to an empty sheet.
    readonly property bool sessionRoad: typeof sheet.onSession === "function"

    // The name typed here is the session's; the wizard shows it in its own field.
    function startSession() {
        if (!sessionRoad)
            return;
        const typed = sheet.typedName;
        sheet.close();
        if (typeof sheet.onSession === "function")
            // A function the caller hands in: QML has no typed function property.
            sheet.onSession(typed); // qmllint disable type
        else
            actions.openSessionWizard(typed);
    }

    background: Rectangle {
        color: Theme.panel
        radius: 12
        border.width: 1
        border.color: Theme.stroke
    }

    contentItem: ColumnLayout {
        spacing: 14

        Text {
            text: qsTr("Dự án mới")
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 17
            font.bold: true
        }

        RowLayout {
            spacing: 12
            Layout.fillWidth: true
            Layout.fillHeight: false

            NewProjectOption {
                objectName: "photosOption"
                symbol: "photo.on.rectangle.angled"
                title: sheet.photosTitle
                detail: qsTr("Chọn ảnh, thư mục hoặc cả hai cùng lúc. Một thư mục: tên dự án là tên thư mục, ảnh để nguyên chỗ.")
                onClicked: sheet.fromPhotos()
            }
            NewProjectOption {
                objectName: "sessionOption"
                enabled: sheet.sessionRoad
                opacity: enabled ? 1 : 0.45
                symbol: "camera.fill"
                title: sheet.sessionTitle
                detail: qsTr("Chụp có dây: ảnh từ máy ảnh vào thẳng dự án, tên như bạn gõ hoặc theo ngày giờ.")
                onClicked: sheet.startSession()
            }
        }

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true

            Text {
                text: qsTr("Tên dự án (không dùng khi chọn đúng một thư mục)")
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 12
            }
            TextField {
                objectName: "projectName"
                // Each opening starts with an empty name, ready for typing.
                readonly property bool sheetShown: sheet.visible
                onSheetShownChanged: if (sheetShown) { text = ""; forceActiveFocus(); }
                onTextChanged: sheet.typedName = text
                Layout.fillWidth: true
                placeholderText: qsTr("Tự đặt theo ngày giờ")
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
            Text {
                objectName: "nameHint"
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                color: Theme.secondary
                font.family: Theme.fontFamily
                font.pixelSize: 11
                text: {
                    sheet.drawnAt;  // re-evaluated with the clock
                    return qsTr("Để trống: “%1” → %2, “%3” → %4.")
                        .arg(sheet.photosTitle).arg(actions.autoName(qsTr("Album")))
                        .arg(sheet.sessionTitle).arg(actions.autoName(qsTr("Phiên chụp")));
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            PillButton {
                objectName: "cancelButton"
                text: qsTr("Hủy")
                onClicked: sheet.close()
            }
        }
    }
}
