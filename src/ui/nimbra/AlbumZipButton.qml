import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Dialogs
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Nimbra

// "Tải cả album (.zip)": the album as one zip file saved where the photographer chooses; an album
// that keeps its originals offers them from a menu. A failure stays below until the next try.
RowLayout {
    id: row
    required property AlbumZipState zip
    property bool full: false
    spacing: 6

    function choose(full) {
        row.full = full;
        zipDialog.currentFolder = row.zip.downloadsFolder();
        zipDialog.selectedFile = row.zip.proposedFile(full);
        zipDialog.open();
    }

    PillButton {
        objectName: "zipButton"
        enabled: !(row.zip?.downloading ?? true)
        symbol: "arrow.down.circle"
        text: row.zip?.label ?? ""
        ToolTip.visible: hovered
        ToolTip.text: qsTranslate("Velmora", "Tải toàn bộ ảnh của album về máy, một file .zip")
        onClicked: {
            if (row.zip?.offersOriginals) zipMenu.popup();
            else row.choose(false);
        }
        Menu {
            id: zipMenu
            objectName: "zipMenu"
            MenuItem {
                objectName: "zipSmall"
                text: qsTranslate("Velmora", "Bản 2048px")
                onTriggered: row.choose(false)
            }
            MenuItem {
                objectName: "zipFull"
                text: qsTranslate("Velmora", "Bản gốc (full size)")
                onTriggered: row.choose(true)
            }
        }
    }
    Text {
        objectName: "zipError"
        visible: (row.zip?.error ?? "") !== ""
        Layout.maximumWidth: 260
        text: row.zip?.error ?? ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: 11
        color: Theme.warning
    }
    FileDialog {
        id: zipDialog
        objectName: "zipDialog"
        fileMode: FileDialog.SaveFile
        parentWindow: row.Window.window
        nameFilters: ["Zip (*.zip)"]
        defaultSuffix: "zip"
        onAccepted: row.zip.start(selectedFile, row.full)
    }
}
