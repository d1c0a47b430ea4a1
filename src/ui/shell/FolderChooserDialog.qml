import QtQuick
import QtQuick.Dialogs

// The system's folder chooser (folders only; new ones can be made in it); `finished` reports
// its end once.
FolderDialog {
    property string prompt
    property bool confirmed: false
    signal finished(bool accepted)

    acceptLabel: prompt
    onAccepted: { confirmed = true; finished(true) }
    onRejected: finished(false)
}
