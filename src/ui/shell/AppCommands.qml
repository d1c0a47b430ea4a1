import QtQuick
import QtQuick.Controls
import Velmora.Shell

// The main window's menu bar. The single-key culling keys are hints in the titles, handled by
// the key monitor.
MenuBar {
    id: bar
    objectName: "appCommands"

    required property MenuCommands commands
    required property Updates updates
    required property AppLanguage language

    Menu {
        objectName: "appMenu"
        title: "Velmora Photo"
        Action {
            objectName: "checkForUpdates"
            text: qsTr("Kiểm tra cập nhật…")
            enabled: bar.updates.canCheck
            onTriggered: bar.updates.checkForUpdates()
        }
        Action {
            objectName: "settings"
            text: qsTr("Cài đặt…")
            shortcut: "Ctrl+,"
            onTriggered: bar.commands.showSettings()
        }
        MenuSeparator {}
        LanguageMenu {
            language: bar.language
        }
        MenuSeparator {}
        Action {
            objectName: "quit"
            text: qsTr("Thoát")
            // Spelled out: some platform themes bind no key to StandardKey.Quit.
            shortcut: "Ctrl+Q"
            onTriggered: Qt.quit()
        }
    }

    Menu {
        objectName: "fileMenu"
        title: qsTr("Tệp")
        Action {
            objectName: "importPhotos"
            text: qsTr("Nhập ảnh / thư mục…")
            shortcut: "Ctrl+I"
            onTriggered: bar.commands.importPhotos()
        }
        MenuSeparator {}
        Action {
            objectName: "exportPhotos"
            text: qsTr("Xuất ảnh…")
            shortcut: "Ctrl+E"
            onTriggered: bar.commands.post("velmora.showExport")
        }
    }

    Menu {
        objectName: "editMenu"
        title: qsTr("Sửa")
        Action { objectName: "undo"; text: qsTr("Hoàn tác"); shortcut: "Ctrl+Z"; onTriggered: bar.commands.undo() }
        Action { objectName: "redo"; text: qsTr("Làm lại"); shortcut: "Ctrl+Shift+Z"; onTriggered: bar.commands.redo() }
    }

    Menu {
        objectName: "photoEditMenu"
        title: qsTr("Chỉnh sửa ảnh")
        Action {
            objectName: "copyEdits"
            text: qsTr("Sao chép chỉnh sửa…  Ctrl+C")
            onTriggered: bar.commands.openCopySheet()
        }
        Action {
            objectName: "copyAllEdits"
            text: qsTr("Sao chép tất cả chỉnh sửa")
            shortcut: "Ctrl+Alt+Shift+C"
            onTriggered: bar.commands.copyAllSettings()
        }
        Action {
            objectName: "pasteEdits"
            text: qsTr("Dán chỉnh sửa  Ctrl+V")
            onTriggered: bar.commands.pasteSettings()
        }
        Action {
            objectName: "syncEdits"
            text: qsTr("Đồng bộ sang ảnh đã chọn…")
            shortcut: "Ctrl+Shift+S"
            onTriggered: bar.commands.openSyncSheet()
        }
        MenuSeparator {}
        Action {
            objectName: "filmstripBottom"
            text: qsTr("Dải ảnh ở dưới")
            checkable: true
            checked: bar.commands.filmstripPlacement === "bottom"
            onTriggered: bar.commands.setFilmstripPlacement("bottom")
        }
        Action {
            objectName: "filmstripLeft"
            text: qsTr("Dải ảnh cạnh trái")
            checkable: true
            checked: bar.commands.filmstripPlacement === "left"
            onTriggered: bar.commands.setFilmstripPlacement("left")
        }
        MenuSeparator {}
        Action {
            objectName: "virtualCopy"
            text: qsTr("Tạo bản sao ảo")
            shortcut: "Ctrl+'"
            enabled: bar.commands.hasCurrent
            onTriggered: bar.commands.createVirtualCopy()
        }
        Action {
            objectName: "saveSnapshot"
            text: qsTr("Lưu snapshot…")
            enabled: bar.commands.hasCurrent
            onTriggered: bar.commands.saveSnapshot()
        }
        Action {
            objectName: "resetPhoto"
            text: qsTr("Đặt lại ảnh này")
            shortcut: "Ctrl+Alt+R"
            onTriggered: bar.commands.resetPhoto()
        }
        Action {
            objectName: "selectAllPhotos"
            text: qsTr("Chọn tất cả ảnh")
            shortcut: "Ctrl+Alt+A"
            onTriggered: bar.commands.selectAll()
        }
    }

    Menu {
        objectName: "nimbraMenu"
        title: "Nimbra"
        Action {
            objectName: "manageNimbra"
            text: qsTr("Quản lý Nimbra")
            shortcut: "Ctrl+Shift+K"
            onTriggered: bar.commands.showNimbra()
        }
        Action { objectName: "exportAndUpload"; text: qsTr("Xuất && tải lên…"); onTriggered: bar.commands.showExportJobs() }
        MenuSeparator { visible: bar.commands.deliveryTitle !== "" }
        MenuItem {
            objectName: "deliverProject"
            visible: bar.commands.deliveryTitle !== ""
            height: visible ? implicitHeight : 0
            text: bar.commands.deliveryTitle
            onTriggered: bar.commands.openDelivery()
        }
    }

    Menu {
        objectName: "libraryMenu"
        title: qsTr("Thư viện")
        Action { objectName: "projectList"; text: qsTr("Danh sách dự án"); shortcut: "Ctrl+Shift+0"; onTriggered: bar.commands.goHome() }
        Action { objectName: "backToProject"; text: qsTr("Về trang ảnh của dự án  G"); onTriggered: bar.commands.backToProject() }
        Action { objectName: "editPhoto"; text: qsTr("Chỉnh sửa ảnh  E"); onTriggered: bar.commands.editPhoto() }
        MenuSeparator {}
        Action { objectName: "allPhotos"; text: qsTr("Tất cả ảnh"); onTriggered: bar.commands.browseAll() }
        Action { objectName: "recentImport"; text: qsTr("Nhập gần đây"); onTriggered: bar.commands.browseRecent() }
        MenuSeparator {}
        Action { objectName: "newAlbumFromSelection"; text: qsTr("Album mới từ ảnh đang chọn"); shortcut: "Ctrl+Shift+N"; onTriggered: bar.commands.newAlbumFromSelection() }
        MenuSeparator {}
        Action { objectName: "pickFlag"; text: qsTr("Gắn cờ chọn  P"); onTriggered: bar.commands.pick() }
        Action { objectName: "rejectFlag"; text: qsTr("Đánh dấu loại  X"); onTriggered: bar.commands.reject() }
        Action { objectName: "clearFilter"; text: qsTr("Bỏ lọc"); onTriggered: bar.commands.clearFilter() }
    }

    Menu {
        objectName: "viewMenu"
        title: qsTr("Xem")
        Action { objectName: "previousPhoto"; text: qsTr("Ảnh trước  ←"); onTriggered: bar.commands.previous() }
        Action { objectName: "nextPhoto"; text: qsTr("Ảnh sau  →"); onTriggered: bar.commands.next() }
        MenuSeparator {}
        Action { objectName: "zoomFit"; text: qsTr("Vừa khung"); shortcut: "Ctrl+0"; onTriggered: bar.commands.zoomFit() }
        Action { objectName: "zoomIn"; text: qsTr("Phóng to"); shortcut: "Ctrl+="; onTriggered: bar.commands.zoomIn() }
        Action { objectName: "zoomOut"; text: qsTr("Thu nhỏ"); shortcut: "Ctrl+-"; onTriggered: bar.commands.zoomOut() }
        MenuSeparator {}
        Action { objectName: "compareOff"; text: qsTr("So sánh: tắt"); shortcut: "Alt+1"; onTriggered: bar.commands.setCompare(0) }
        Action { objectName: "compareSplit"; text: qsTr("So sánh: kéo trượt"); shortcut: "Alt+2"; onTriggered: bar.commands.setCompare(1) }
        Action { objectName: "compareSideBySide"; text: qsTr("So sánh: cạnh nhau"); shortcut: "Alt+3"; onTriggered: bar.commands.setCompare(2) }
    }

    // The two camera menus of the menu list, shown as one.
    Menu {
        objectName: "cameraMenu"
        title: qsTr("Máy ảnh")
        Action {
            objectName: "fullLiveView"
            text: qsTr("Live view toàn màn hình")
            shortcut: "Ctrl+Shift+M"
            onTriggered: bar.commands.post("VelmoraOpenLiveView")
        }
        MenuSeparator {}
        Action { objectName: "capture"; text: qsTr("Chụp"); shortcut: "Ctrl+Return"; enabled: bar.commands.hasCamera; onTriggered: bar.commands.capture() }
        Action { objectName: "readCameraSettings"; text: qsTr("Đọc thông số máy"); enabled: bar.commands.hasCamera; onTriggered: bar.commands.readCameraSettings() }
        MenuSeparator {}
        // Ctrl+Alt+T opens a terminal on common desktops, so the session panel takes Ctrl+Shift+T.
        Action { objectName: "sessionPanel"; text: bar.commands.sessionPanelTitle; shortcut: "Ctrl+Shift+T"; enabled: bar.commands.sessionPanelEnabled; onTriggered: bar.commands.toggleSessionPanel() }
    }

    Menu {
        objectName: "helpMenu"
        title: qsTr("Trợ giúp")
        Action {
            objectName: "gettingStarted"
            text: qsTr("Hướng dẫn bắt đầu")
            onTriggered: bar.commands.post("velmora.showGuide")
        }
    }
}
