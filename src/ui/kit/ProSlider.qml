import QtQuick
import QtQuick.Controls.Basic
import Velmora.Kit

// The value slider of the edit panels: a title row with the value, over a thin track with a knob.
// The slider never writes `value` itself: each change arrives as `edited`, live during a drag,
// once per reset and once per typed entry; the owner stores it, and `value` follows. A drag is
// bracketed by dragStarted and dragEnded so the owner can make it one undo step.
Item {
    id: root
    property string title               // translation key (context "Velmora")
    property real value
    property real from: 0
    property real to: 100
    property real defaultValue: 0       // target of the resets, anchor of the accent fill
    property real step: 1
    property var format: null           // function(value) -> text; none: no decimals
    property var track: null            // colours of a gradient track; none: plain track and accent fill

    signal edited(real value)
    signal dragStarted()
    signal dragEnded()

    // View state of this slider on screen.
    property bool dragging: false
    property real grabOffset: 0
    property bool startedOnKnob: false
    property real lastKnobClick: 0      // ms since 1970; 0 is the distant past
    property bool typing: false
    property string typed: ""

    readonly property real knobX: (value - from) / (to - from) * strip.width
    readonly property real defaultX: (defaultValue - from) / (to - from) * strip.width
    readonly property bool atDefault: Math.abs(value - defaultValue) < step * 0.5
    // A function the caller hands in: QML has no typed function property.
    readonly property string valueText: format ? format(value) : SliderMath.format(value) // qmllint disable type

    function startTyping() {
        typing = true;
        typed = SliderMath.cleanTyped(valueText);
        field.text = typed;
        field.selectAll();
        field.forceActiveFocus();
    }
    function applyTyped() {
        if (!typing) return;
        typing = false;
        const parsed = SliderMath.parseTyped(typed, step, from, to);
        if (parsed !== undefined) edited(parsed);
    }
    function cancelTyping() {
        typing = false;
        typed = "";
    }

    // One change of a drag: pointer at x, the drag having started at pressX.
    function dragChange(x, pressX) {
        if (!dragging) {
            dragging = true;
            startedOnKnob = Math.abs(pressX - knobX) <= 9;
            grabOffset = startedOnKnob ? knobX - pressX : 0;
            dragStarted();
        }
        const f = SliderMath.fraction(x + grabOffset, strip.width);
        edited(SliderMath.snap(from + f * (to - from), step, from, to));
    }
    function dragEnd(dx, dy) {
        dragging = false;
        if (Math.abs(dx) < 3 && Math.abs(dy) < 3 && startedOnKnob) {
            const now = Date.now();
            if (now - lastKnobClick < Qt.styleHints.mouseDoubleClickInterval) {
                edited(defaultValue);
                lastKnobClick = 0;
            } else {
                lastKnobClick = now;
            }
        } else {
            lastKnobClick = 0;
        }
        dragEnded();
    }

    implicitWidth: 220
    implicitHeight: column.implicitHeight + 4

    Column {
        id: column
        y: 2
        width: parent.width
        spacing: 5

        Item {
            id: titleRow
            objectName: "sliderTitleRow"
            width: parent.width
            height: Math.max(titleText.implicitHeight, valueLabel.implicitHeight, typingBox.implicitHeight)

            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                onPressed: root.forceActiveFocus()
                onDoubleClicked: root.edited(root.defaultValue)
                ToolTip.visible: containsMouse && !valueArea.containsMouse
                ToolTip.text: qsTr("Nhấp đúp vào tên hoặc nút tròn để đặt lại")
                ToolTip.delay: 700
            }
            Text {
                id: titleText
                objectName: "sliderTitle"
                anchors.left: parent.left
                anchors.right: valueLabel.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: qsTranslate("Velmora", root.title)
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: 12   // 11.5 points, rounded to whole pixels
            }
            Text {
                id: valueLabel
                objectName: "sliderValue"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.typing
                text: root.valueText
                textFormat: Text.PlainText
                color: root.atDefault ? Theme.secondary : Theme.accent
                font.family: Theme.monoFontFamily
                font.pixelSize: 12
                MouseArea {
                    id: valueArea
                    anchors.fill: parent
                    anchors.margins: -3
                    hoverEnabled: true
                    onClicked: root.startTyping()
                    ToolTip.visible: containsMouse
                    ToolTip.text: qsTr("Bấm vào số để nhập giá trị")
                    ToolTip.delay: 700
                }
            }
            Rectangle {
                id: typingBox
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.typing
                implicitWidth: 58 + 8
                implicitHeight: field.implicitHeight + 2
                width: implicitWidth
                height: implicitHeight
                radius: 4
                color: Theme.panelRaised
                TextInput {
                    id: field
                    objectName: "sliderField"
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    anchors.topMargin: 1
                    anchors.bottomMargin: 1
                    horizontalAlignment: TextInput.AlignRight
                    clip: true
                    color: Theme.text
                    selectionColor: Theme.accent
                    font.family: Theme.monoFontFamily
                    font.pixelSize: 12
                    onTextChanged: if (root.typing) root.typed = text
                    onAccepted: root.applyTyped()
                    onActiveFocusChanged: if (!activeFocus) root.applyTyped()
                    Keys.onEscapePressed: root.cancelTyping()
                }
            }
        }

        Item {
            id: strip
            objectName: "sliderStrip"
            width: parent.width
            height: 14

            Rectangle {
                objectName: "sliderTrack"
                visible: !root.track
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 3
                radius: 1.5
                color: Qt.rgba(1, 1, 1, 0.12)
            }
            Canvas {
                id: gradientTrack
                objectName: "sliderGradientTrack"
                visible: !!root.track
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 3
                opacity: 0.75
                onWidthChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d");
                    ctx.reset();
                    const colours = root.track;
                    if (!colours || colours.length === 0) return;
                    const gradient = ctx.createLinearGradient(0, 0, width, 0);
                    for (let i = 0; i < colours.length; ++i)
                        gradient.addColorStop(colours.length > 1 ? i / (colours.length - 1) : 0, colours[i]);
                    ctx.fillStyle = gradient;
                    ctx.beginPath();
                    ctx.roundedRect(0, 0, width, height, height / 2, height / 2);
                    ctx.fill();
                }
                Connections {
                    target: root
                    function onTrackChanged() { gradientTrack.requestPaint(); }
                }
            }
            Rectangle {
                objectName: "sliderFill"
                visible: !root.track
                anchors.verticalCenter: parent.verticalCenter
                x: Math.min(root.knobX, root.defaultX)
                width: Math.abs(root.knobX - root.defaultX)
                height: 3
                radius: 1.5
                color: Theme.accent
            }
            ShadowedCircle {
                objectName: "sliderKnob"
                anchors.verticalCenter: parent.verticalCenter
                diameter: root.dragging ? 13 : 11
                x: root.knobX - diameter / 2
            }
            MouseArea {
                property real pressX: 0
                property real pressY: 0
                anchors.fill: parent
                preventStealing: true
                onPressed: (mouse) => {
                    root.forceActiveFocus();
                    pressX = mouse.x;
                    pressY = mouse.y;
                    root.dragChange(mouse.x, pressX);
                }
                onPositionChanged: (mouse) => { if (pressed) root.dragChange(mouse.x, pressX); }
                onReleased: (mouse) => root.dragEnd(mouse.x - pressX, mouse.y - pressY)
                onCanceled: root.dragEnd(3, 3)
            }
        }
    }
}
