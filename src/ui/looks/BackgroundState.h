#pragma once

#include "kit/RowsModel.h"
#include "kit/SelectedPhotoView.h"
#include "kit/ShownSlice.h"
#include "library/EditOperations.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

namespace velmora::ui {

// What the background panel shows beyond its bound fields: the modes with their titles and
// symbols, the swatches, the chosen picture's file name and whether the analysis found no person.
class BackgroundState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // What asks for the background picture.
    Q_PROPERTY(velmora::EditOperations* editOperations READ editOperations WRITE setEditOperations NOTIFY
                   editOperationsChanged)
    // The modes in the stored order: roles modeName (the stored text), title and symbol.
    Q_PROPERTY(velmora::ui::RowsModel* modes READ modeRows CONSTANT)
    // Roles red, green and blue (sRGB 0…1).
    Q_PROPERTY(velmora::ui::RowsModel* swatches READ swatchRows CONSTANT)
    // "Chưa chọn ảnh" without a picture.
    Q_PROPERTY(QString imageName READ imageName NOTIFY changed)
    Q_PROPERTY(bool noPerson READ noPerson NOTIFY changed)

public:
    explicit BackgroundState(QObject* parent = nullptr);

    EditOperations* editOperations() const { return m_operations; }
    void setEditOperations(EditOperations* operations);

    // Exactly equal components, as many of them.
    Q_INVOKABLE static bool sameColour(const QVariant& a, const QVariant& b);

    // Each: {mode, title, symbol}.

    QVariantList modes() const;

    RowsModel* modeRows() { return &m_modes; }
    // Each an array of red, green, blue.
    QVariantList swatches() const;
    RowsModel* swatchRows() { return &m_swatches; }
    QString imageName() const;
    bool noPerson() const;

    Q_INVOKABLE void chooseImage();

Q_SIGNALS:
    void editOperationsChanged();
    void changed();

private:
    // What `changed` announces: an edit of any other field leaves the panel as it is.
    struct Shown {
        QString imageName;
        bool noPerson = false;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    void currentPhotoChanged() override;
    void currentPhotoMoved() override;

    QPointer<EditOperations> m_operations;
    ShownSlice<Shown> m_shown;
    RowsModel m_modes{{{"modeName", "mode"}, "title", "symbol"}, QStringLiteral("mode"), this};
    RowsModel m_swatches{{"red", "green", "blue"}, QStringLiteral("place"), this};
};

}  // namespace velmora::ui
