pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Velmora.Kit
import Velmora.Browse

// The local trash: restore or delete for good what the library keeps for 30 days. Each opening
// starts with picking off and nothing picked; deleting for good always asks first.
Popup {
    id: sheet
    objectName: "libraryTrashSheet"

    // The catalog whose trash it lists, the bin that restores and deletes, and the questions it asks.
    property PhotoCatalog catalog
    property TrashBin trashBin
    property Questions questions
    readonly property alias trash: trashState

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    anchors.centerIn: Overlay.overlay
    padding: 0
    width: parent ? Math.max(Math.min(600, parent.width - 40), Math.min(520, parent.width)) : 600
    height: parent ? Math.max(Math.min(560, parent.height - 40), Math.min(440, parent.height)) : 560
    onAboutToShow: trashState.reset()

    background: Rectangle {
        color: Theme.window
        radius: 12
        border.width: 1
        border.color: Theme.stroke
    }

    LibraryTrashState {
        id: trashState
        objectName: "libraryTrashState"
        catalog: sheet.catalog
        trashBin: sheet.trashBin
        questions: sheet.questions
    }

    contentItem: TrashFrame {
        title: QT_TRANSLATE_NOOP("Velmora", "Thùng rác")
        note: QT_TRANSLATE_NOOP("Velmora", "Dự án, album, ảnh, preset… đã xoá trên máy này. Tự xoá hẳn sau 30 ngày.")
        empty: trashState.empty
        pickable: true
        picking: trashState.picking
        radius: 12
        clip: true
        onTogglePicking: trashState.picking = !trashState.picking
        onEmptyAll: trashState.askEmptyAll()
        onDismiss: sheet.close()

        inset: TrashPickBar {
            objectName: "trashPickBar"
            visible: trashState.picking
            width: sheet.availableWidth
            height: visible ? implicitHeight : 0
            count: trashState.pickedCount
            onClear: trashState.clearPicked()
            onRestore: trashState.restorePicked()
            onPurge: trashState.askPurgePicked()
        }

        Repeater {
            model: trashState.rows
            delegate: TrashRowView {
                required property string rowId
                required property string symbol
                required photoId
                required photoPath
                required title
                required detail
                required cellLabel
                required daysLeft
                objectName: "trashRow-" + rowId
                width: sheet.availableWidth - 32
                icon: symbol
                // Qt 6.4's linter knows no JavaScript array methods on lists from C++.
                check: trashState.picking ? trashState.picked.indexOf(rowId) >= 0 : null // qmllint disable type
                onToggle: trashState.toggle(rowId)
                onRestore: trashState.restore(rowId)
                onPurge: trashState.askPurge(rowId)
            }
        }
    }
}
