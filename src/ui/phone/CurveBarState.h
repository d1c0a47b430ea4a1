#pragma once

#include "library/Editing.h"
#include "library/SelectionState.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace velmora::ui {

// The phone's curve bar: which of the four tone curves (all, red, green, blue) the overlay edits,
// the histogram series the editor draws behind it, and the presets and reset that write the chosen
// curve alone, each one settings change with undo.
class CurveBarState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The current photo whose curve is written, and the undoable write.
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(int channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(QString path READ path NOTIFY channelChanged)
    Q_PROPERTY(int histogramChannel READ histogramChannel NOTIFY channelChanged)
    Q_PROPERTY(QColor color READ color NOTIFY channelChanged)
    Q_PROPERTY(QStringList presetNames READ presetNames CONSTANT)
    Q_PROPERTY(int channelCount READ channelCount CONSTANT)

public:
    static constexpr int kChannels = 4;

    using QObject::QObject;

    SelectionState* selectionState() const { return m_selectionState; }
    void setSelectionState(SelectionState* selectionState);
    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);

    int channel() const { return m_channel; }
    // Out of range is ignored.
    void setChannel(int channel);
    // The settings field of the chosen curve ("basic.curveRed").
    QString path() const { return pathOf(m_channel); }
    // Luminance (3) for all channels, else the colour's series: 0 red, 1 green, 2 blue.
    int histogramChannel() const { return m_channel == 0 ? 3 : m_channel - 1; }
    QColor color() const { return colorOf(m_channel); }
    QStringList presetNames() const;
    int channelCount() const { return kChannels; }

    Q_INVOKABLE static QString pathOf(int channel);
    Q_INVOKABLE static QColor colorOf(int channel);

    // Writes the named preset's points, or the straight curve, to the chosen curve of the current
    // photo; nothing without a current photo.
    Q_INVOKABLE void applyPreset(int index);
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void partsChanged();
    void channelChanged();

private:
    void writeCurve(const QVariantList& points);

    QPointer<SelectionState> m_selectionState;
    QPointer<Editing> m_editing;
    int m_channel = 0;
};

}  // namespace velmora::ui
