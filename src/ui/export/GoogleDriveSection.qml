import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Export

// The "Google Drive" section of the account page: connect, the connected account with its
// disconnect, the open project's Drive folder, and the last error.
InspectorSection {
    id: root
    property GoogleDrive google: null
    property PhotoCatalog catalog: null
    property BrowsingState browsing: null

    title: "Google Drive"
    systemImage: "externaldrive.badge.icloud"

    GoogleDriveState {
        id: driveState
        objectName: "googleDriveSectionState"
        google: root.google
        catalog: root.catalog
        browsing: root.browsing
    }

    ColumnLayout {
        width: parent ? parent.width : implicitWidth
        spacing: 8
        Text {
            visible: !driveState.connected
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: qsTranslate("Velmora", "Ảnh chụp xong (đã chỉnh, đã xuất) tự lưu vào thư mục Velmora/<dự án> trên Google Drive của bạn — Velmora chỉ thấy các tệp do app tạo.")
            color: Theme.secondary
            font.family: Theme.fontFamily
            font.pixelSize: 10
        }
        PillButton {
            objectName: "driveConnect"
            visible: !driveState.connected
            prominent: true
            symbol: "link"
            text: qsTranslate("Velmora", "Kết nối Google Drive")
            enabled: !driveState.connecting
            onClicked: driveState.connectAccount()
        }
        RowLayout {
            visible: driveState.connected
            Layout.fillWidth: true
            SymbolLabel {
                objectName: "driveAccount"
                Layout.fillWidth: true
                symbol: "checkmark.circle.fill"
                text: driveState.account
                color: Theme.success
                font.pixelSize: 11
            }
            Text {
                objectName: "driveDisconnect"
                text: qsTranslate("Velmora", "Ngắt kết nối")
                color: Theme.accent
                font.family: Theme.fontFamily
                font.pixelSize: 11
                MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: driveState.disconnectAccount() }
            }
        }
        SymbolLabel {
            objectName: "driveFolderLink"
            visible: driveState.folderURL !== ""
            symbol: "arrow.up.forward.square"
            text: qsTranslate("Velmora", "Mở thư mục trên Google Drive")
            color: Theme.accent
            font.pixelSize: 11
            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: Qt.openUrlExternally(driveState.folderURL) }
        }
        Text {
            objectName: "driveSectionError"
            visible: driveState.lastError !== ""
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: driveState.lastError
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: 10
        }
    }
}
