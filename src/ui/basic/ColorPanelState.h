#pragma once

#include "kit/HeldPart.h"
#include "kit/SelectedPhotoView.h"
#include "kit/ShownSlice.h"
#include "library/Editing.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace velmora::ui {

// What the colour module's panels show of the current photo beyond its edit: whether it is a RAW
// file, its as-shot white balance once analysed, its capture summary; and the RAW white-balance
// menu and sliders, which write kelvin and tint with undo.
class ColorPanelState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // The undoable write of the RAW white balance, whose edits it also follows.
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY editingChanged)
    Q_PROPERTY(bool isRaw READ isRaw NOTIFY changed)
    // A RAW photo whose analysis gave its as-shot white balance: the kelvin controls show.
    Q_PROPERTY(bool hasRawControls READ hasRawControls NOTIFY changed)
    Q_PROPERTY(double asShotTemperature READ asShotTemperature NOTIFY changed)
    Q_PROPERTY(double asShotTint READ asShotTint NOTIFY changed)
    // "Lúc chụp: 5200 K / +3"
    Q_PROPERTY(QString asShotText READ asShotText NOTIFY changed)
    Q_PROPERTY(QString camera READ camera NOTIFY changed)
    Q_PROPERTY(QString exposureText READ exposureText NOTIFY changed)
    Q_PROPERTY(QString rawModeName READ rawModeName NOTIFY changed)
    Q_PROPERTY(QStringList rawPresetEntries READ rawPresetEntries CONSTANT)
    Q_PROPERTY(double rawTemperature READ rawTemperature NOTIFY changed)
    Q_PROPERTY(double rawTint READ rawTint NOTIFY changed)
    // The eight colour bands and the eight profiles, localised, in stored order.
    Q_PROPERTY(QStringList bandNames READ bandNames CONSTANT)
    Q_PROPERTY(QStringList profileTitles READ profileTitles CONSTANT)
    Q_PROPERTY(QStringList curvePresetNames READ curvePresetNames CONSTANT)
    // The colour grading view, 0 the three wheels, 1…4 one range alone; the same for all photos
    // and kept over restarts.
    Q_PROPERTY(int gradingView READ gradingView WRITE setGradingView NOTIFY gradingViewChanged)

public:
    static constexpr const char* kGradingViewKey = "colorGradingView";
    // The colour grading views, in the order of the mode buttons.
    enum GradingView { ThreeWheels, ShadowsRange, MidtonesRange, HighlightsRange, WholeImage };
    Q_ENUM(GradingView)

    using SelectedPhotoView::SelectedPhotoView;

    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);

    // The kelvin slider's text: the integer part, cut toward zero, and " K".
    Q_INVOKABLE static QString kelvinText(double kelvin);
    // printf's "%+.0f": "+10", "-3", "+0".
    Q_INVOKABLE static QString signedText(double value);
    // The profile a stored number shows: itself when it names one, else the standard profile (0).
    Q_INVOKABLE static int shownProfile(const QVariant& stored);
    Q_INVOKABLE static bool isMonochromeProfile(int profile);
    // The points of a curve preset ({x, y} maps); the identity for an index out of range.
    Q_INVOKABLE static QVariantList curvePreset(int index);
    Q_INVOKABLE static QVariantList identityCurve();

    bool isRaw() const;
    bool hasRawControls() const;
    double asShotTemperature() const;
    double asShotTint() const;
    QString asShotText() const;
    QString camera() const;
    QString exposureText() const;
    QString rawModeName() const;
    QStringList rawPresetEntries() const;
    double rawTemperature() const;
    double rawTint() const;
    QStringList bandNames() const;
    QStringList profileTitles() const;
    QStringList curvePresetNames() const;
    int gradingView() const;
    void setGradingView(int view);

    Q_INVOKABLE void chooseRawAsShot();
    Q_INVOKABLE void chooseRawAutomatic();
    Q_INVOKABLE void chooseRawPreset(int index);
    Q_INVOKABLE void setRawTemperature(double kelvin);
    Q_INVOKABLE void setRawTint(double tint);

Q_SIGNALS:
    void editingChanged();
    void changed();
    void gradingViewChanged();

private:
    template <class Change>
    void changeBasic(Change&& change);
    // Every value the panel shows that `changed` announces.
    struct Shown {
        bool isRaw = false, hasRawControls = false;
        double asShotTemperature = 0, asShotTint = 0, rawTemperature = 0, rawTint = 0;
        QString camera, exposureText, rawModeName;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    void currentPhotoChanged() override;
    void currentPhotoMoved() override;
    // Announces a change when a value shown differs from the last announced.
    void showIfChanged();

    HeldPart<Editing> m_editing;
    ShownSlice<Shown> m_shown;
};

}  // namespace velmora::ui
