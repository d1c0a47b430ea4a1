import QtQuick
import Velmora.Kit
import Velmora.Inspector

// A section of the colour panels whose reset is one of the inspector's named section resets.
InspectorSection {
    id: section
    required property InspectorState inspector
    property string resetName
    // Re-read on every change of the photo's edit, so the reset state follows it.
    readonly property var edits: inspector.modules

    reset: SectionReset {
        changed: section.edits, section.inspector.sectionChanged(section.resetName)
        targetCount: section.inspector.targetCount
        onRequested: (title) => section.inspector.resetNamedSection(section.resetName, qsTranslate("Velmora", title))
    }
}
