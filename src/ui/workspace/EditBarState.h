#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include "kit/LibraryView.h"

namespace velmora {
class Library;
}

namespace velmora::ui {

// What the toolbar of the edit mode shows and does: the source title, "3 / 12 · IMG_2.JPG",
// auto tone, undo and redo, copy, paste and sync. Everything is derived anew on each change.
class EditBarState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString positionLine READ positionLine NOTIFY changed)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)
    Q_PROPERTY(bool autoToneOn READ autoToneOn NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY changed)
    Q_PROPERTY(bool canPaste READ canPaste NOTIFY changed)
    Q_PROPERTY(bool isProject READ isProject NOTIFY changed)

public:
    using LibraryView::LibraryView;

    // 1 + the current photo's index in the visible list; 0 when it is not there.
    static int currentPosition(const Library& library);
    static QString positionLine(const Library& library);

    void setLibrary(Library* library) override;
    QString title() const;
    QString positionLine() const;
    bool hasCurrent() const;
    bool autoToneOn() const;
    bool canUndo() const;
    bool canRedo() const;
    bool canPaste() const;
    bool isProject() const;

    // Flips the current photo's auto tone as an ordinary edit (grouped with others 0.6 s apart).
    Q_INVOKABLE void toggleAutoTone();
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    Q_INVOKABLE void openCopy();
    Q_INVOKABLE void paste();
    Q_INVOKABLE void openSync();

Q_SIGNALS:
    void changed();

private:
};

}  // namespace velmora::ui
