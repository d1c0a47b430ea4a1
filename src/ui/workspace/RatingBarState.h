#pragma once

#include "kit/LibraryBinding.h"
#include "kit/LibraryView.h"
#include "kit/RowsModel.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The culling controls under the canvas: pick, reject, five stars and the colour label. They
// show the current photo and apply to the library's targets.
class RatingBarState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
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

    void setLibrary(Library* library) override;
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
    void changed();

private:
    void refresh();

    CurrentPhotoWatch m_photo;
    RowsModel m_swatches{
        {"label", {"labelColour", "color"}, "title", {"labelHelp", "help"}}, QStringLiteral("label"), this};
};

}  // namespace velmora::ui
