import QtQuick
import Velmora.Camera

// A horizontal pager showing one full-size page at a time: a drag slides the neighbours in, and
// the release turns a page or springs back, with a rubber band at both ends. Only the current
// page and its two neighbours are built, from `model` with `delegate`; each delegate declares
// `required property int pageIndex`. The caller owns the index: a turn asks for it through
// `indexRequested`.
Item {
    id: pager
    objectName: "swipePager"
    required property int count
    required property int index
    required property PageModel model  // one row per page
    required property Component delegate
    property bool locked: false
    property real gap: 16
    signal indexRequested(int index)

    readonly property real step: width + gap
    readonly property alias offset: rules.offset
    clip: true

    SwipePagerState {
        id: rules
        count: pager.count
        index: pager.index
        width: pager.width
        locked: pager.locked
    }

    // The offset as drawn: the drag's, or the spring's on its way back to 0.
    property real drawnOffset
    Binding on drawnOffset {
        when: drag.active
        value: rules.offset
        restoreMode: Binding.RestoreNone
    }
    NumberAnimation {
        id: spring
        target: pager
        property: "drawnOffset"
        to: 0
        duration: 300
        easing.type: Easing.OutCubic
        onFinished: rules.settle()
    }

    PagerWindowModel {
        id: window
        sourceModel: pager.model
        current: pager.index
    }

    Repeater {
        model: window
        delegate: pager.delegate
        onItemAdded: (i, item) => {
            item.width = Qt.binding(() => pager.width);
            item.height = Qt.binding(() => pager.height);
            item.x = Qt.binding(() => (item.pageIndex - pager.index) * pager.step + pager.drawnOffset);
        }
    }

    DragHandler {
        id: drag
        target: null
        enabled: !pager.locked
        xAxis.enabled: true
        yAxis.enabled: false
        dragThreshold: 8
        property real lastX: 0
        property real lastVelocity: 0
        onTranslationChanged: {
            if (!active)
                return;
            lastX = translation.x;
            lastVelocity = centroid.velocity.x;
            rules.drag(lastX);
        }
        onActiveChanged: {
            if (active) {
                spring.stop();
                lastX = 0;
                lastVelocity = 0;
                return;
            }
            const target = rules.release(lastX, lastVelocity);
            // The pages keep their place on screen while the index moves; the spring takes them home.
            pager.drawnOffset = rules.offset + (target - pager.index) * pager.step;
            if (target !== pager.index)
                pager.indexRequested(target);
            spring.restart();
        }
    }
}
