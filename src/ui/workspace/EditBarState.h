#pragma once

#include "kit/HeldPart.h"
#include "kit/SelectedPhotoView.h"
#include "library/BrowsingState.h"
#include "library/Editing.h"
#include "library/MainWindowRequests.h"
#include "library/PhotoCatalog.h"
#include "library/PresetUse.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora::ui {

// What the toolbar of the edit mode shows and does: the source title, "3 / 12 · IMG_2.JPG",
// auto tone, undo and redo, copy, paste and sync. Everything is derived anew on each change.
class EditBarState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // The browsed source and its visible list; the catalog that holds the browsed album; the
    // undoable edits; the settings clipboard; the copy and sync sheets.
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(velmora::PresetUse* presetUse READ presetUse WRITE setPresetUse NOTIFY partsChanged)
    Q_PROPERTY(
        velmora::MainWindowRequests* windowRequests READ windowRequests WRITE setWindowRequests NOTIFY partsChanged)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString positionLine READ positionLine NOTIFY changed)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)
    Q_PROPERTY(bool autoToneOn READ autoToneOn NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY changed)
    Q_PROPERTY(bool canPaste READ canPaste NOTIFY changed)
    Q_PROPERTY(bool isProject READ isProject NOTIFY changed)

public:
    using SelectedPhotoView::SelectedPhotoView;

    // 1 + the current photo's index in the visible list; 0 when it is not there.
    static int currentPosition(const SelectionState& selection, const BrowsingState& browsing);
    static QString positionLine(const SelectionState& selection, const BrowsingState& browsing);

    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);
    PresetUse* presetUse() const { return m_presetUse; }
    void setPresetUse(PresetUse* presetUse);
    MainWindowRequests* windowRequests() const { return m_windowRequests; }
    void setWindowRequests(MainWindowRequests* requests);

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
    void partsChanged();
    void changed();

private:
    void currentPhotoChanged() override { Q_EMIT changed(); }
    void partMoved();

    HeldPart<BrowsingState> m_browsing;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<Editing> m_editing;
    HeldPart<PresetUse> m_presetUse;
    HeldPart<MainWindowRequests> m_windowRequests;
};

}  // namespace velmora::ui
