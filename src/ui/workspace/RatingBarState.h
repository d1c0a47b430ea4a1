#pragma once

#include "kit/RowsModel.h"
#include "kit/SelectedPhotoView.h"
#include "kit/ShownSlice.h"
#include "library/Culling.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

namespace velmora::ui {

// The culling controls under the canvas: pick, reject, five stars and the colour label. They
// show the current photo and apply to the selection's targets.
class RatingBarState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // Marks the targets.
    Q_PROPERTY(velmora::Culling* culling READ culling WRITE setCulling NOTIFY cullingChanged)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)
    Q_PROPERTY(bool picked READ picked NOTIFY changed)
    Q_PROPERTY(bool rejected READ rejected NOTIFY changed)
    Q_PROPERTY(int rating READ rating NOTIFY changed)
    Q_PROPERTY(int label READ label NOTIFY changed)
    Q_PROPERTY(QColor labelColor READ labelColor NOTIFY changed)
    Q_PROPERTY(QString labelTitle READ labelTitle NOTIFY changed)
    // The five labels of the picker: roles label, labelColour, title and labelHelp.
    Q_PROPERTY(velmora::ui::RowsModel* swatches READ swatchRows CONSTANT)

public:
    explicit RatingBarState(QObject* parent = nullptr);

    static QColor color(int label);

    Culling* culling() const { return m_culling; }
    void setCulling(Culling* culling);
    bool hasCurrent() const;
    bool picked() const;
    bool rejected() const;
    int rating() const;
    int label() const;
    QColor labelColor() const { return color(label()); }
    QString labelTitle() const;
    // Each: {label, color, title, help}.
    QVariantList swatches() const;
    RowsModel* swatchRows() { return &m_swatches; }

    // Toggle the flag on every target; the current photo stays current.
    Q_INVOKABLE void pick();
    Q_INVOKABLE void reject();
    // The star of the shown rating clears it; any other sets that many stars on every target.
    Q_INVOKABLE void star(int stars);
    Q_INVOKABLE void chooseLabel(int label);

Q_SIGNALS:
    void cullingChanged();
    void changed();

private:
    // The marks the bar shows: an edit of the photo leaves them as they are.
    struct Shown {
        bool hasCurrent = false, picked = false, rejected = false;
        int rating = 0, label = 0;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    void currentPhotoChanged() override;
    void currentPhotoMoved() override;

    QPointer<Culling> m_culling;
    ShownSlice<Shown> m_shown;
    RowsModel m_swatches{
        {"label", {"labelColour", "color"}, "title", {"labelHelp", "help"}}, QStringLiteral("label"), this};
};

}  // namespace velmora::ui
