pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Session

// The "Gửi đi" rows of the panel project: the send-timing reminder, the live Nimbra album, Google
// Drive and, while edited photos wait, their re-upload.
ColumnLayout {
    id: rows
    required property Importer importer
    required property SessionDeliveryState delivery
    readonly property bool roomy: Environment.roomy

    spacing: 0

    SendTimingNote {
        Layout.fillWidth: true
        Layout.bottomMargin: 6
        importer: rows.importer
    }
    SettingRow {
        objectName: "nimbraRow"
        Layout.fillWidth: true
        icon: "qrcode"
        title: QT_TRANSLATE_NOOP("Velmora", "Gửi lên Nimbra")
        subtitle: rows.delivery.nimbraSubtitle
        help: qsTr("Ảnh chụp xong tự lên album Nimbra; khách quét mã QR để xem và tải. Quản lý: mã QR, ngày tự xoá, mã PIN.")
        control: Component {
            RowLayout {
                spacing: 8
                Text {
                    objectName: "nimbraManage"
                    text: rows.delivery.manageTitle
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: rows.roomy ? 16 : 12
                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    TapHandler { onTapped: rows.delivery.openDeliver() }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
                SettingSwitch {
                    objectName: "nimbraSwitch"
                    on: rows.delivery.liveOn
                    onSwitched: wanted => rows.delivery.setLiveOn(wanted)
                }
            }
        }
    }
    SettingDivider {}
    SettingRow {
        objectName: "driveRow"
        Layout.fillWidth: true
        icon: "externaldrive.badge.icloud"
        title: QT_TRANSLATE_NOOP("Velmora", "Lưu lên Google Drive")
        subtitle: rows.delivery.driveSubtitle
        help: rows.delivery.driveTip
        control: Component {
            SettingSwitch {
                objectName: "driveSwitch"
                enabled: !rows.delivery.driveConnecting
                on: rows.delivery.autoUpload
                onSwitched: wanted => rows.delivery.setAutoUpload(wanted)
            }
        }
    }
    SettingDivider { visible: rows.delivery.refreshInSend }
    RefreshRow {
        objectName: "refreshRowInSend"
        visible: rows.delivery.refreshInSend
        Layout.fillWidth: true
        delivery: rows.delivery
    }
}
