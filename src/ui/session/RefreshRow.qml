pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Session

// "Tự cập nhật khi chỉnh lại": re-sending the project's photos edited after they went up, with
// "Cập nhật" while some wait.
SettingRow {
    id: row
    required property SessionDeliveryState delivery
    icon: "arrow.triangle.2.circlepath.icloud"
    title: QT_TRANSLATE_NOOP("Velmora", "Tự cập nhật khi chỉnh lại")
    subtitle: delivery.refreshSubtitle
    help: qsTr("Ảnh đã tải lên mà chỉnh lại: sửa từng ảnh thì tự gửi lại khi bạn về lưới ảnh; sửa nhiều ảnh cùng lúc thì chờ bạn bấm Cập nhật. Tắt: mọi ảnh chỉnh lại đều chờ bấm Cập nhật.")
    control: Component {
        RowLayout {
            spacing: 8
            PillButton {
                objectName: "refreshUpdate"
                visible: row.delivery.staleCount >= 1
                prominent: true
                text: qsTr("Cập nhật")
                onClicked: row.delivery.updateStale()
            }
            SettingSwitch {
                objectName: "refreshSwitch"
                on: row.delivery.autoRefresh
                onSwitched: wanted => row.delivery.setAutoRefresh(wanted)
            }
        }
    }
}
