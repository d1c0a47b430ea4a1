#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QStringList>
#include "kit/LibraryView.h"

namespace velmora {
class Library;
}

namespace velmora::ui {

// The numbered styles of the light effects and of the sky, and the light effects' start rule.
class CreativeState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList flashStyles READ flashStyles CONSTANT)
    Q_PROPERTY(QStringList sunStyles READ sunStyles CONSTANT)
    Q_PROPERTY(QStringList shadowStyles READ shadowStyles CONSTANT)
    Q_PROPERTY(QStringList skyStyles READ skyStyles CONSTANT)

public:
    // The level a light effect takes when it is switched on from (nearly) zero.
    static constexpr double kStartAmount = 60;

    using LibraryView::LibraryView;

    QStringList flashStyles() const;
    QStringList sunStyles() const;
    QStringList shadowStyles() const;
    QStringList skyStyles() const;

    // Chooses a style of "flash", "sun" or "shadow" on the current photo, as one undo step: a
    // style other than 0 whose level is below 0.5 starts at kStartAmount; moving between styles
    // keeps the level, and 0 keeps it for later.
    Q_INVOKABLE void pickLightEffect(const QString& effect, int style);

Q_SIGNALS:

private:
};

}  // namespace velmora::ui
