#pragma once

#include "library/CloudAITask.h"
#include "library/Rendering.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Desktop;
class EditToolState;
class Editing;
class MainWindowRequests;
class Navigation;
class PhotoCatalog;
class PhotoLoading;
class SelectionState;

// The editing operations on the current photo beyond plain settings changes: auto level, masks
// and their components, heal spots and body areas, the mask, heal and clipping overlays, the
// colour picker, colour match and the server AI retouch. Every settings change goes through the
// library's undo history. Lives on the main thread.
class EditOperations : public QObject {
    Q_OBJECT

public:
    using Picture = Rendering::Picture;
    using CloudAITask = velmora::CloudAITask;

    // The parts it works with, all of which outlive it. `desktop` is the library's slot, which
    // tests may fill with their own.
    struct Parts {
        PhotoCatalog& catalog;
        SelectionState& selection;
        PhotoLoading& loading;
        Rendering& rendering;
        Editing& editing;
        EditToolState& editTools;
        Navigation& navigation;
        MainWindowRequests& windowRequests;
        const std::shared_ptr<Desktop>& desktop;
    };
    explicit EditOperations(Parts parts);

    // Auto level (EditOperationsAutoLevel.cpp) -------------------------------------------------------
    // Measures the current photo's tilt off the main thread and writes the correcting crop angle
    // with undo. `done` runs once on the main thread with the angle written, or none.
    void autoLevel(std::function<void(std::optional<double>)> done);

    // Masks and their components on the current photo (EditOperationsMasks.cpp) -----------------------
    // Each change is one settings change with undo; the selection and the overlay switch follow.
    void addMask(MaskComponent::Kind kind);
    void addComponent(MaskComponent::Kind kind, MaskComponent::Op op);
    // Edits the selected mask; nothing without one. A changed tone value hides the overlay.
    void updateMask(const std::function<void(LocalAdjustment&)>& change);
    // The slider of the phone-sized edit screen: one value of the selected mask by its key
    // ("exposure", "amount" or one of adjustmentKeys); an unknown key changes nothing.
    void setMaskValue(std::string_view key, double value);
    void setMaskInvert(bool invert);
    void resetMaskValues();
    void updateComponent(const std::optional<Uuid>& id, const std::function<void(MaskComponent&)>& change);
    // The last component removes the whole mask.
    void removeComponent(const Uuid& id);
    void removeMask(const Uuid& id);
    void duplicateMask(const Uuid& id);
    // Flip one field of the mask with that id, selected or not, with undo; the selection and the
    // overlay switch stay. Nothing when no mask has the id.
    void flipMaskHidden(const Uuid& id);
    void flipMaskInvert(const Uuid& id);
    // Whether a mask of the kind can be made from the current photo's analysis.
    bool maskKindAvailable(MaskComponent::Kind kind) const;
    // Whether the current photo's analysis found a person (the people menu needs one).
    bool maskPeopleAvailable() const;

    // The mask brush, copied into each stroke as it starts; strokes drawn keep their own values.
    // The size is the library's (`Library::maskBrushSize`), shared with the brush preview.
    double maskBrushFeather() const { return m_maskBrushFeather; }
    void setMaskBrushFeather(double feather);
    double maskBrushFlow() const { return m_maskBrushFlow; }
    void setMaskBrushFlow(double flow);
    bool maskBrushAuto() const { return m_maskBrushAuto; }
    void setMaskBrushAuto(bool on);
    bool maskBrushErase() const { return m_maskBrushErase; }
    void setMaskBrushErase(bool on);
    // Asks for one image file and makes it the photo's replacement background.
    void chooseBackgroundImage();
    // The same for the photo current when asked, as the inspector's background panel does: one
    // picture chosen becomes its background with the image mode, as one undo step; a cancelled
    // choice, anything but one file of a picture type, or another photo current by then changes
    // nothing.
    void chooseBackgroundImageOfCurrent();

    // Heal spots, slim and zoom areas and the height band (EditOperationsBodyAreas.cpp) ---------------
    // Each addition appends to the current photo's manual retouch with undo and selects it; new
    // areas start at amount 0, so they change no pixels until their amount moves.
    double healFeather() const { return m_healFeather; }
    void setHealFeather(double feather);
    const std::optional<Uuid>& healSelectedID() const { return m_healSelectedID; }
    void setHealSelectedID(std::optional<Uuid> id);
    const std::optional<Uuid>& slimSelectedID() const { return m_slimSelectedID; }
    void setSlimSelectedID(std::optional<Uuid> id);
    const std::optional<Uuid>& zoomSelectedID() const { return m_zoomSelectedID; }
    void setZoomSelectedID(std::optional<Uuid> id);
    void addHealSpot(double x, double y);
    // A brushed stroke in photo coordinates; fewer than two points are ignored.
    void addHealPath(const std::vector<LiquifyStroke::Point>& stroke);
    void refreshHealSource();
    void deleteSelectedHealSpot();
    void addSlimArea(double x, double y);
    void addZoomArea(double x, double y);
    // The slim or zoom tool's add button: a copy beside the selected area, else a default one.
    void addBodyArea();
    void deleteSelectedSlim();
    void deleteSelectedZoom();
    // In the body tab, makes sure the slim or zoom tool has an area selected, adding a default
    // one to a photo without.
    void placeBodyHandles();
    // A slim area over the torso (no point given and all four torso joints known), else sized
    // from the faces at the point (or at (0.5, 0.6)).
    SlimArea defaultBodyFrame(std::optional<PointD> point = std::nullopt) const;
    // A circle over the widest face, else centred at (0.5, 0.45).
    ZoomArea defaultZoomCircle() const;
    // The band the height tool shows: the stored one once changed, else one found from the legs
    // or the faces.
    HeightStretch heightBand() const;

    // Mask overlay and heal visualisation (EditOperationsOverlays.cpp) -------------------------------
    // The selected mask as a translucent red tint in the preview's geometry; none when not shown.
    const Picture& maskOverlay() const { return m_maskOverlay; }
    void refreshMaskOverlay();
    // A high-contrast texture map of the preview in which remaining spots stand out.
    const Picture& visualizeImage() const { return m_visualizeImage; }
    bool healVisualize() const { return m_healVisualize; }
    void setHealVisualize(bool on);
    double healVisualizeLevel() const { return m_healVisualizeLevel; }
    // Stores the level (meaningful from 0 to 1), then refreshes the visualisation.
    void setHealVisualizeLevel(double level);
    void refreshVisualize();
    // A new preview arrived: the overlays drawn from it follow.
    void previewArrived();

    // Colour picker and clipping overlay (EditOperationsColorPick.cpp) --------------------------------
    enum class ColorPick { WhiteBalance, Point };
    struct Rgb {
        double r = 0, g = 0, b = 0;
        friend bool operator==(const Rgb&, const Rgb&) = default;
    };
    struct Hsv {
        double h = 0, s = 0, v = 0;
        friend bool operator==(const Hsv&, const Hsv&) = default;
    };
    const std::optional<ColorPick>& colorPick() const { return m_colorPick; }
    void setColorPick(std::optional<ColorPick> pick);
    const std::optional<Uuid>& selectedPointID() const { return m_selectedPointID; }
    void setSelectedPointID(std::optional<Uuid> id);
    bool showClipping() const { return m_showClipping; }
    void setShowClipping(bool show);
    const Picture& clippingImage() const { return m_clippingImage; }
    // The mean sRGB colour (0…1) of the 7 × 7 preview pixels around a point of the shown image
    // (normalised, y from the top); none without a preview or outside it.
    std::optional<Rgb> sampleShown(double x, double y) const;
    // With the picker armed: neutralises the white balance at the point, or adds (or replaces the
    // selected) point colour.
    void pickColor(double x, double y);
    // Hue, saturation and value, each 0…1.
    static Hsv hsv(const Rgb& rgb);
    // Recomputes the clipping overlay of the preview off the main thread, or clears it.
    void refreshClipping();

    // Colour match (EditOperationsColorMatch.cpp) ------------------------------------------------------
    // What the running match is doing ("Đang đo màu ảnh mẫu…", "Đồng bộ màu 2/3…"); none while idle.
    const std::optional<std::string>& colorMatchProgress() const { return m_colorMatchProgress; }
    // Brings the white balance and exposure of the other selected photos in line with the current
    // photo, measured on the faces, one photo at a time, each with its own undo step. Nothing
    // while a match runs.
    void matchColorsToCurrent();
    // Ends the running match after the photo in hand; photos already adjusted stay adjusted.
    void cancelColorMatch();

    // Server AI retouch (EditOperationsCloudAI.cpp) -----------------------------------------------------
    // The retouch under way (its progress for the views); none while idle. One at a time.
    const std::optional<CloudAITask>& cloudAIBusy() const { return m_cloudAIBusy; }
    // Sends the faces (at most four, widest first) or the photo to the service and records the
    // stored results in the settings with undo; the outcome is told in lastMessage.
    void makeAISkin();
    void makeAISky();
    void runCloudAI(CloudAITask task);
    void removeAISky();
    // Stops waiting for the retouch under way: its answer is dropped (result files already
    // stored stay) and the settings stay as they are.
    void cancelCloudAI();
    // The signed-in account's token for the service; none: signed out. The app shell installs it.
    void setCloudAIToken(std::function<std::optional<std::string>()> token) { m_cloudAIToken = std::move(token); }

Q_SIGNALS:
    void retouchSelectionChanged();
    void maskBrushChanged();
    void healFeatherChanged();
    void maskOverlayChanged();
    void visualizeImageChanged();
    void healVisualizeChanged();
    void colorPickChanged();
    void selectedPointIDChanged();
    void showClippingChanged();
    void clippingImageChanged();
    void colorMatchProgressChanged();
    void cloudAIBusyChanged();

private:
    void applyLevel(const Uuid& photo, std::optional<double> tilt,
                    const std::function<void(std::optional<double>)>& done);
    // Changes the current photo's manual retouch with undo; false without a current photo.
    bool changeRetouch(const std::function<void(ManualRetouch&)>& change);
    void setMaskOverlay(Picture overlay);

    struct ColorMatchRun;
    void setColorMatchProgress(std::optional<std::string> progress);
    void measureReference(const std::shared_ptr<ColorMatchRun>& run);
    void matchNext(const std::shared_ptr<ColorMatchRun>& run, std::size_t index);
    void afterMatch(const std::shared_ptr<ColorMatchRun>& run, std::size_t index);

    friend class CloudAISteps;
    struct CloudAIRun;
    std::optional<std::string> cloudAIToken(CloudAITask task);
    void setCloudAIBusy(std::optional<CloudAITask> task);

    Parts m_parts;
    double m_healFeather = 0.5;
    double m_maskBrushFeather = 0.5;
    double m_maskBrushFlow = 1.0;
    bool m_maskBrushAuto = false;
    bool m_maskBrushErase = false;
    std::optional<Uuid> m_healSelectedID;
    std::optional<Uuid> m_slimSelectedID;
    std::optional<Uuid> m_zoomSelectedID;
    Picture m_maskOverlay;
    Picture m_visualizeImage;
    bool m_healVisualize = false;
    double m_healVisualizeLevel = 0.5;
    std::optional<ColorPick> m_colorPick;
    std::optional<Uuid> m_selectedPointID;
    bool m_showClipping = false;
    Picture m_clippingImage;
    std::optional<std::string> m_colorMatchProgress;
    std::shared_ptr<ColorMatchRun> m_colorMatchRun;  // the match under way; its steps drop out once replaced
    std::optional<CloudAITask> m_cloudAIBusy;
    std::function<std::optional<std::string>()> m_cloudAIToken;
    std::shared_ptr<CloudAIRun> m_cloudAIRun;  // the retouch under way; its steps drop out once replaced
};

}  // namespace velmora
