import QtQuick
import QtQuick.Layouts
import Velmora.Kit
import Velmora.Session

// The session tab: what happens to each new shot, where it is saved and how it is delivered.
TetherImportSection {
    objectName: "sessionSessionTab"
}
