pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmora.AlbumOptions
import Velmora.Kit
import Velmora.Nimbra

// The new-album wizard: the photos, the name and keep time, the options; the last button makes
// the album and sends the photos. Every opening starts afresh (`files` are taken in first).
Popup {
    id: sheet
    objectName: "newCloudAlbumSheet"
    required property Uploads uploads
    property list<url> files
    signal created(string id)

    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    anchors.centerIn: Overlay.overlay
    width: 500
    height: 680
    padding: 0
    background: Rectangle { color: Theme.panel; radius: 12; border.width: 1; border.color: Theme.stroke }

    function begin(files) {
        sheet.files = files;
    }

    contentItem: ComponentLoader {
        focus: true
        active: sheet.opened || sheet.visible
        sourceComponent: NewCloudAlbumPages {
            uploads: sheet.uploads
            initial: sheet.files
            onCreated: (id) => {
                sheet.close();
                sheet.created(id);
            }
            onDismiss: sheet.close()
        }
    }
    onClosed: sheet.files = []
}
