import QtQuick
import Velmora.Kit
import Velmora.Inspector

// A section of the colour panels whose reset is one of the inspector's named section resets.
InspectorSection {
    id: section
    required property InspectorState inspector
    property string resetName

    reset: SectionReset {
        // Read again on every change of the inspector (the photo's edit among them): every
        // property of the inspector announces itself with its one change signal.
        changed: section.inspector.hasCurrent, section.inspector.sectionChanged(section.resetName)
        targetCount: section.inspector.targetCount
        onRequested: (title) => section.inspector.resetNamedSection(section.resetName, qsTranslate("Velmora", title))
    }
}
