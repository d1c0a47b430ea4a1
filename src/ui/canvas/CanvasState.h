#pragma once

#include "canvas/CanvasPicture.h"
#include "canvas/ChromeLayout.h"
#include "canvas/MessageLinger.h"
#include "canvas/ZoomPan.h"
#include "kit/HeldPart.h"
#include "kit/SelectedPhotoView.h"
#include "kit/ShownSlice.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Importer.h"
#include "library/Navigation.h"
#include "library/Rendering.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVariantAnimation>
#include <QVariantList>

namespace velmora::ui {

// What the editor canvas shows, read from the library's parts and the current photo: which
// pictures, the before/after modes, the layers over the photo, the chrome and its texts. The panes
// (CanvasPaneState) lay the pictures out; QML only draws what this says.
class CanvasState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    // The view mode and the message; the visible photos of the counter; the camera's countdown;
    // the open tab, tool, compare mode, zoom and pan; the preview and detail pictures; undo and
    // redo; the pictures over the photo and the eyedropper; the empty state's import.
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::CameraUse* cameraUse READ cameraUse WRITE setCameraUse NOTIFY partsChanged)
    Q_PROPERTY(velmora::EditToolState* editTools READ editTools WRITE setEditTools NOTIFY partsChanged)
    Q_PROPERTY(velmora::Rendering* rendering READ rendering WRITE setRendering NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(velmora::EditOperations* editOperations READ editOperations WRITE setEditOperations NOTIFY partsChanged)
    Q_PROPERTY(velmora::Importer* importer READ importer WRITE setImporter NOTIFY partsChanged)
    // The photo's control bar lies below the canvas (desktop): the name box moves to the top and
    // the before button stays in that bar.
    Q_PROPERTY(bool barBelow READ barBelow WRITE setBarBelow NOTIFY changed)
    Q_PROPERTY(bool phoneChrome READ phoneChrome WRITE setPhoneChrome NOTIFY changed)

    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)
    // An edited or unedited picture exists; else the placeholder of the photo's status shows.
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString failure READ failure NOTIFY changed)
    Q_PROPERTY(velmora::ui::PictureRef thumbnail READ thumbnail NOTIFY changed)
    Q_PROPERTY(bool sideBySide READ sideBySide NOTIFY changed)
    Q_PROPERTY(bool showBefore READ showBefore NOTIFY changed)

    // The open tool, whose overlay the edited pane hosts: the crop tab, the retouch or body tab,
    // the local tab.
    Q_PROPERTY(bool cropEditing READ cropEditing NOTIFY changed)
    Q_PROPERTY(bool retouchEditing READ retouchEditing NOTIFY changed)
    Q_PROPERTY(bool maskEditing READ maskEditing NOTIFY changed)
    // The retouch or body tab's on-image tool: "heal", "liquify", "slim", "height", "zoom" or "".
    Q_PROPERTY(QString toolOverlay READ toolOverlay NOTIFY changed)

    // The layers of the edited pane.
    Q_PROPERTY(bool checkerboard READ checkerboard NOTIFY changed)
    Q_PROPERTY(bool splitVisible READ splitVisible NOTIFY changed)
    Q_PROPERTY(velmora::ui::PictureRef splitPicture READ beforePicture NOTIFY changed)
    // The divider's place, a fraction of the photo's width.
    Q_PROPERTY(double split READ split NOTIFY splitChanged)
    Q_PROPERTY(bool facesVisible READ facesVisible NOTIFY changed)
    Q_PROPERTY(int faceCount READ faceCount NOTIFY changed)
    // The face whose beauty settings are edited on their own; -1 for everybody.
    Q_PROPERTY(int beautyPerson READ beautyPerson NOTIFY changed)
    // The library's pictures over the edited photo, each empty while its layer is not shown: the
    // selected mask's tint on the local tab, the heal visualisation of the heal tool, the
    // clipping warning.
    Q_PROPERTY(velmora::ui::PictureRef maskPicture READ maskPicture NOTIFY changed)
    Q_PROPERTY(velmora::ui::PictureRef visualizePicture READ visualizePicture NOTIFY changed)
    Q_PROPERTY(velmora::ui::PictureRef clippingPicture READ clippingPicture NOTIFY changed)
    // An eyedropper is armed: the colour-pick layer takes the pointer over the edited photo.
    Q_PROPERTY(bool colorPicking READ colorPicking NOTIFY changed)
    // The detail render's unedited picture, laid over the split view's left side.
    Q_PROPERTY(velmora::ui::PictureRef detailBefore READ detailBefore NOTIFY changed)

    // The chrome.
    Q_PROPERTY(QString counter READ counter NOTIFY changed)
    // 0 none, 1 top left, 2 top right, 3 bottom left.
    Q_PROPERTY(int nameBoxPlace READ nameBoxPlace NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(QString notes READ notes NOTIFY changed)
    // 0 none, 1 icon only, 2 labelled.
    Q_PROPERTY(int beforeButton READ beforeButton NOTIFY changed)
    Q_PROPERTY(bool undoRedo READ undoRedo NOTIFY changed)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY changed)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY changed)
    // The engine's badge; empty hides it.
    Q_PROPERTY(QString workStatus READ workStatus NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(int countdown READ countdown NOTIFY changed)
    Q_PROPERTY(QString importTitle READ importTitle CONSTANT)

public:
    explicit CanvasState(QObject* parent = nullptr);
    ~CanvasState() override;

    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    CameraUse* cameraUse() const { return m_cameraUse; }
    void setCameraUse(CameraUse* cameraUse);
    EditToolState* editTools() const { return m_editTools; }
    void setEditTools(EditToolState* editTools);
    Rendering* rendering() const { return m_rendering; }
    void setRendering(Rendering* rendering);
    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);
    EditOperations* editOperations() const { return m_editOperations; }
    void setEditOperations(EditOperations* operations);
    Importer* importer() const { return m_importer; }
    void setImporter(Importer* importer);

    bool barBelow() const { return m_barBelow; }
    void setBarBelow(bool below);
    bool phoneChrome() const { return m_phoneChrome; }
    void setPhoneChrome(bool phone);

    bool hasCurrent() const;
    bool hasImage() const { return !editedPicture().empty(); }
    bool loading() const;
    QString failure() const;
    PictureRef thumbnail() const;
    bool sideBySide() const;
    bool showBefore() const;

    // The edited picture (the preview, else the unedited one), the unedited picture, and the
    // picture of the single pane (the unedited one while the before view is held).
    PictureRef editedPicture() const;
    PictureRef beforePicture() const;
    PictureRef singlePicture() const;
    PictureRef detailEdited() const;
    PictureRef detailBefore() const;
    // The detail's rectangle (unit coordinates, origin bottom left); empty without a detail.
    QRectF detailRect() const;

    bool cropEditing() const;
    bool retouchEditing() const;
    QString toolOverlay() const;
    bool maskEditing() const;
    bool checkerboard() const;
    bool splitVisible() const;
    double split() const { return m_split; }
    bool facesVisible() const;
    int faceCount() const;
    // The faces' bounds, unit coordinates with the origin at the bottom left.
    QList<QRectF> faces() const;
    int beautyPerson() const;
    // The brush circle's radius as a fraction of the photo's width; 0 hides it.
    double brushPreview() const;
    PictureRef maskPicture() const;
    PictureRef visualizePicture() const;
    PictureRef clippingPicture() const;
    bool colorPicking() const;

    // A double click's zoom eases in over 0.15 s from what the panes showed before it; the
    // library holds the end state at once. Progress 1 when no ease runs.
    void easeZoomFrom(const canvas::ZoomPan& from);
    void stopZoomEase();
    double zoomEaseProgress() const { return m_easeProgress; }
    const canvas::ZoomPan& zoomEaseFrom() const { return m_easeFrom; }

    QString counter() const;
    int nameBoxPlace() const;
    QString name() const;
    QString notes() const;
    int beforeButton() const;
    bool undoRedo() const;
    bool canUndo() const;
    bool canRedo() const;
    QString workStatus() const;
    QString message() const;
    int countdown() const;
    static QString importTitle();

    // The split handle dragged to `x` points from the photo's left edge of a photo `width` wide.
    Q_INVOKABLE void dragSplit(double x, double width);
    // The mean colour of the shown preview around (x, y), fractions of its size, y from the top;
    // undefined where nothing was sampled.
    Q_INVOKABLE QVariant sampleColor(double x, double y) const;
    // The armed eyedropper's pick at (x, y), fractions of the photo's size, y from the top.
    Q_INVOKABLE void pickColor(double x, double y);
    // A click on a face box: chooses that person, or leaves per-person editing when it is chosen.
    // A two-finger gesture on the canvas began or ended; the on-image tools ignore drags meanwhile.
    Q_INVOKABLE void setTwoFingers(bool on);
    Q_INVOKABLE void clickFace(int index);
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();
    // The empty state's import: the chooser, then the chosen files with the import settings.
    Q_INVOKABLE void importPhotos();

    MessageLinger& messageLinger() { return m_linger; }

Q_SIGNALS:
    void partsChanged();
    void changed();
    void splitChanged();
    void zoomEaseChanged();

private:
    // What the canvas and its panes read of the current photo: its load, pictures and analysis,
    // the fields its notes, checkerboard, faces and crop frame read, its name and its history.
    struct Shown {
        PhotoItem::Status status;
        std::shared_ptr<const RgbImage> thumbnail;
        std::shared_ptr<const Bitmap> before;
        std::shared_ptr<const PhotoAnalysis> analysis;
        bool autoTone = false;
        BeautySettings beauty;
        BackgroundSettings background;
        CropSettings crop;
        double width = 0, height = 0;
        std::string name;
        bool canUndo = false, canRedo = false;
        friend bool operator==(const Shown&, const Shown&) = default;
    };

    // An edit or a change of the photo announces a change only when what the canvas reads of it changed.
    void currentPhotoChanged() override;
    void currentPhotoMoved() override;
    bool shownChanged();
    // What the rendering and the edit operations change of what the canvas and its panes show:
    // every value `changed` announces, and the pictures the panes draw.
    struct Drawn {
        QVariantList values;
        PictureRef edited, single, detailEdited;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    Drawn drawn() const;
    void partMoved();
    void refresh();
    void followCamera();
    canvas::ChromeLayout chrome() const;

    HeldPart<Navigation> m_navigation;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<CameraUse> m_cameraUse;
    HeldPart<EditToolState> m_editTools;
    HeldPart<Rendering> m_rendering;
    HeldPart<Editing> m_editing;
    HeldPart<EditOperations> m_editOperations;
    HeldPart<Importer> m_importer;
    QMetaObject::Connection m_cameraWatch;
    MessageLinger m_linger;
    bool m_barBelow = false;
    bool m_phoneChrome = false;
    double m_split = 0.5;
    QVariantAnimation m_ease;
    canvas::ZoomPan m_easeFrom;
    double m_easeProgress = 1;
    ShownSlice<Shown> m_shown;
    ShownSlice<Drawn> m_drawn;  // as last announced, whichever part announced it
};

}  // namespace velmora::ui
