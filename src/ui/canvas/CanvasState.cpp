/*
 * Gathers what the photo canvas shows from the library's parts: the selected photo, edit tools,
 * rendering, editing operations, navigation, browsing and camera. Each part's setter holds the
 * part and, where there is something to watch, connects its signals, then announces the swap
 * through partMoved(). Incoming signals end in changed(), some directly and some through
 * refresh(), which also renews the camera connection and the lingering message. Two remembered
 * snapshots, m_shown for the photo and m_drawn for the canvas's values, filter out signals that
 * alter nothing visible. The getters compute their answers afresh from the parts and give an empty
 * or neutral value when one is absent.
 */
#include "canvas/CanvasState.h"

#include "canvas/ChromeLayout.h"
#include "canvas/OnPhoto.h"
#include "canvas/ToolOverlayChoice.h"

#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/EditModule.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Navigation.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "render/EditRenderer.h"
#include "tethering/CameraController.h"

#include <QColor>
#include <QCoreApplication>
#include <QEasingCurve>
#include <QMetaMethod>
#include <QMetaProperty>

#include <algorithm>

namespace velmora::ui {

namespace {

using Kind = PhotoItem::Status::Kind;

// The ease of a double click's zoom: 0.15 s, slowing towards its end.
constexpr int kZoomEaseMs = 150;

// The second control point lies level with the end point, so the curve arrives at 1 with no speed
// left. The first coincides with the start, so the motion sets off at once instead of building up.
QEasingCurve easeOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

}  // namespace

// The callback clears the library's message only while it still reads the same text, so a newer
// message that has taken its place is kept.
CanvasState::CanvasState(QObject* parent)
    : SelectedPhotoView(parent), m_linger([this](const QString& text) {
          if (m_navigation && m_navigation->lastMessage() &&
              QString::fromStdString(*m_navigation->lastMessage()) == text)
              m_navigation->setLastMessage(std::nullopt);
      }) {
    m_ease.setStartValue(0.0);
    m_ease.setEndValue(1.0);
    m_ease.setDuration(kZoomEaseMs);
    m_ease.setEasingCurve(easeOut());
    connect(&m_ease, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_easeProgress = value.toDouble();
        Q_EMIT zoomEaseChanged();
    });
    // Sets exactly 1, the value stopZoomEase() compares with to tell that nothing is left to
    // settle. Qt emits finished only when the animation reaches its end, not when it is stopped
    // midway, so the two zoom ease methods set the progress themselves.
    connect(&m_ease, &QVariantAnimation::finished, this, [this] {
        m_easeProgress = 1;
        Q_EMIT zoomEaseChanged();
    });
    // Whatever the cause of changed(), the snapshot is renewed here. Later comparisons in
    // setRendering() and setEditOperations() are thus made against what was last announced, not
    // against the last render signal.
    connect(this, &CanvasState::changed, this, [this] { m_drawn.changedTo(drawn()); });
}

// Cut before the members go, so that a countdown tick cannot reach a partly destroyed object;
// QObject would drop the connection only later, in its own destructor.
CanvasState::~CanvasState() { QObject::disconnect(m_cameraWatch); }

// The pattern of the part setters: when hold() returns false nothing is connected or announced;
// otherwise the new part is followed first and partMoved() comes last, so that listeners already
// read the new part.
void CanvasState::setNavigation(Navigation* navigation) {
    if (!m_navigation.hold(navigation)) return;
    m_navigation.follow({&Navigation::viewModeChanged, &Navigation::lastMessageChanged}, this, [this] { refresh(); });
    partMoved();
}

void CanvasState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    m_browsing.follow({&BrowsingState::visibleChanged}, this, [this] { refresh(); });
    partMoved();
}

// A change of camera has to go through refresh(), not just changed(), because followCamera() there
// moves the countdown connection to the new camera.
void CanvasState::setCameraUse(CameraUse* cameraUse) {
    if (!m_cameraUse.hold(cameraUse)) return;
    m_cameraUse.follow({&CameraUse::cameraChanged}, this, [this] { refresh(); });
    partMoved();
}

void CanvasState::setEditTools(EditToolState* editTools) {
    if (!m_editTools.hold(editTools)) return;
    m_editTools.follow(
        {&EditToolState::compareChanged, &EditToolState::showBeforeChanged, &EditToolState::editTabChanged,
         &EditToolState::retouchToolChanged, &EditToolState::beautyPersonChanged, &EditToolState::brushPreviewChanged},
        this, [this] { refresh(); });
    // Needs only a redraw, so it skips the camera and message work of refresh().
    m_editTools.follow({&EditToolState::bodyManualChanged}, this, [this] { Q_EMIT changed(); });
    // An ease from another zoom and pan than these tools hold would jump.
    stopZoomEase();
    partMoved();
}

void CanvasState::setRendering(Rendering* rendering) {
    if (!m_rendering.hold(rendering)) return;
    // A render starts and ends on every tick of a slider: the canvas wakes when it shows something new.
    m_rendering.follow({&Rendering::previewChanged, &Rendering::detailChanged, &Rendering::renderingChanged}, this,
                       [this] {
                           // changedTo() also stores the new snapshot, so it must run once per
                           // signal; a second call with the same values would report no change.
                           if (m_drawn.changedTo(drawn())) refresh();
                       });
    partMoved();
}

// The part may be null after hold(), hence the check before connecting.
void CanvasState::setEditing(Editing* editing) {
    if (!m_editing.hold(editing)) return;
    // Undo and redo of the current photo.
    if (m_editing)
        m_editing.keep(connect(m_editing, &Editing::photoEdited, this, [this] {
            // Shares its snapshot with currentPhotoChanged(): if an edit reaches both, the first
            // one announces it and the second finds nothing new.
            if (shownChanged()) refresh();
        }));
    partMoved();
}

void CanvasState::setEditOperations(EditOperations* operations) {
    if (!m_editOperations.hold(operations)) return;
    // The pictures over the photo and the armed eyedropper live with the editing operations.
    m_editOperations.follow({&EditOperations::maskOverlayChanged, &EditOperations::visualizeImageChanged,
                             &EditOperations::healVisualizeChanged, &EditOperations::clippingImageChanged,
                             &EditOperations::showClippingChanged, &EditOperations::colorPickChanged},
                            this, [this] {
                                // A mask overlay remade while another tab is open, for example,
                                // leaves maskPicture() empty as before and so does not wake the
                                // canvas by itself.
                                if (m_drawn.changedTo(drawn())) Q_EMIT changed();
                            });
    partMoved();
}

// Nothing to follow here: the importer is only called, from importPhotos().
void CanvasState::setImporter(Importer* importer) {
    if (!m_importer.hold(importer)) return;
    partMoved();
}

void CanvasState::currentPhotoChanged() {
    if (shownChanged()) Q_EMIT changed();
}

// Another photo is current. The old snapshot is dropped and a new one taken, its result ignored on
// purpose: the refresh must happen even if both photos would compare equal.
void CanvasState::currentPhotoMoved() {
    m_shown.forget();
    shownChanged();
    refresh();
}

// Tells whether the current photo differs from the last snapshot in something listed here, and
// stores the new one. A photo field that a getter starts to use must be added to this list, or its
// edits may go unannounced. The undo and redo stacks count only as empty or not: a first edit (0
// to 1 steps) is a change through them, a fourth (3 to 4) is not.
bool CanvasState::shownChanged() {
    const PhotoRef item = current();
    if (!item) return m_shown.changedTo(Shown{});
    const EditSettings& settings = item->settings();
    return m_shown.changedTo({item->status(), item->thumbnail(), item->before, item->analysis, settings.basic.autoTone,
                              settings.beauty, settings.background, settings.crop, item->fullSize.width,
                              item->fullSize.height, item->name(), !item->undoStack.empty(), !item->redoStack.empty()});
}

// Reads through Qt's property system the properties whose notify signal is changed(), so a new
// property declared that way joins the comparison without an edit here. Starting at QObject's own
// property count skips the inherited objectName. Every read runs its getter, so those getters
// should stay cheap and free of side effects.
CanvasState::Drawn CanvasState::drawn() const {
    Drawn now{.edited = editedPicture(), .single = singlePicture(), .detailEdited = detailEdited()};
    const int announced = QMetaMethod::fromSignal(&CanvasState::changed).methodIndex();
    const QMetaObject& type = *metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < type.propertyCount(); ++i)
        if (type.property(i).notifySignalIndex() == announced) now.values.append(type.property(i).read(this));
    return now;
}

void CanvasState::partMoved() {
    Q_EMIT partsChanged();
    refresh();
}

// The message is handed over before changed() goes out, so listeners that read the lingering text
// then find it up to date.
void CanvasState::refresh() {
    followCamera();
    m_linger.show(message());
    Q_EMIT changed();
}

// Dropping the old connection first leaves at most one, although this runs on every refresh;
// otherwise each countdown tick would emit changed() several times.
void CanvasState::followCamera() {
    QObject::disconnect(m_cameraWatch);
    m_cameraWatch = {};
    if (CameraController* camera = m_cameraUse ? m_cameraUse->camera() : nullptr)
        m_cameraWatch = connect(camera, &CameraController::countdownChanged, this, &CanvasState::changed);
}

void CanvasState::setBarBelow(bool below) {
    if (below == m_barBelow) return;
    m_barBelow = below;
    Q_EMIT changed();
}

void CanvasState::setPhoneChrome(bool phone) {
    if (phone == m_phoneChrome) return;
    m_phoneChrome = phone;
    Q_EMIT changed();
}

bool CanvasState::hasCurrent() const { return bool(current()); }

// A photo whose loading has not begun counts as loading too; no photo at all does not.
bool CanvasState::loading() const {
    const auto item = current();
    return item && (item->status().kind == Kind::Idle || item->status().kind == Kind::Loading);
}

QString CanvasState::failure() const {
    const auto item = current();
    if (!item || item->status().kind != Kind::Failed) return {};
    return QString::fromStdString(item->status().message);
}

PictureRef CanvasState::thumbnail() const {
    const auto item = current();
    return item && item->thumbnail() ? PictureRef(item->thumbnail()) : PictureRef();
}

bool CanvasState::showBefore() const { return m_editTools && m_editTools->showBefore(); }

// Falls back step by step: the rendered preview, then the photo's own before picture, then an
// empty picture. A photo is thus visible while its first render is still under way, if its before
// picture exists.
PictureRef CanvasState::editedPicture() const {
    const auto item = current();
    if (!item) return {};
    if (m_rendering && m_rendering->preview()) return PictureRef(m_rendering->preview());
    return item->before ? PictureRef(item->before) : PictureRef();
}

PictureRef CanvasState::beforePicture() const {
    const auto item = current();
    if (!item) return {};
    if (m_rendering && m_rendering->previewBefore()) return PictureRef(m_rendering->previewBefore());
    return item->before ? PictureRef(item->before) : PictureRef();
}

// With no before picture to show, the edited one stays instead of a blank pane.
PictureRef CanvasState::singlePicture() const {
    if (!showBefore()) return editedPicture();
    const PictureRef before = beforePicture();
    return before.empty() ? editedPicture() : before;
}

// The detail's image may itself be null; wrapped in a PictureRef it has width 0 and so counts as
// empty.
PictureRef CanvasState::detailEdited() const {
    return m_rendering && m_rendering->detail() ? PictureRef(m_rendering->detail()->image) : PictureRef();
}

PictureRef CanvasState::detailBefore() const {
    return m_rendering && m_rendering->detail() ? PictureRef(m_rendering->detail()->before) : PictureRef();
}

QRectF CanvasState::detailRect() const {
    if (!m_rendering || !m_rendering->detail()) return {};
    const RectD& r = m_rendering->detail()->rect;
    return {r.x, r.y, r.width, r.height};
}

// Cropping and retouching fall back to the single pane while the chosen compare mode is kept, so
// the two panes return when the tool closes.
bool CanvasState::sideBySide() const {
    return m_editTools && m_editTools->compare() == EditToolState::CompareMode::SideBySide &&
           !m_editTools->cropEditing() && !m_editTools->retouchEditing() && !beforePicture().empty();
}

bool CanvasState::cropEditing() const { return m_editTools && m_editTools->cropEditing(); }

bool CanvasState::retouchEditing() const { return m_editTools && m_editTools->retouchEditing(); }

void CanvasState::setTwoFingers(bool on) {
    if (m_editTools && m_editTools->twoFingers() != on) m_editTools->setTwoFingers(on);
}

QString CanvasState::toolOverlay() const {
    return m_editTools ? QString::fromLatin1(retouchToolOverlay(*m_editTools)) : QString();
}

bool CanvasState::maskEditing() const { return m_editTools && m_editTools->maskEditing(); }

bool CanvasState::checkerboard() const {
    const auto item = current();
    return item && !showBefore() && item->settings().background.mode == BackgroundSettings::Mode::Transparent;
}

bool CanvasState::splitVisible() const {
    return m_editTools && m_editTools->compare() == EditToolState::CompareMode::Split && !showBefore() &&
           !m_editTools->cropEditing() && !m_editTools->retouchEditing() && !beforePicture().empty();
}

// The face bounds are passed on without applying the crop, so they are offered only while the crop
// leaves the geometry as it was.
bool CanvasState::facesVisible() const {
    const auto item = current();
    return item && m_editTools && !showBefore() && m_editTools->editTab() == EditModule::Portrait &&
           canvas::cropKeepsGeometry(item->settings().crop) && faceCount() > 0;
}

int CanvasState::faceCount() const {
    const auto item = current();
    return item && item->analysis ? int(item->analysis->faces.size()) : 0;
}

// Keeps the analysis's order, because clickFace() takes a position in this list as the person's
// index.
QList<QRectF> CanvasState::faces() const {
    QList<QRectF> out;
    const auto item = current();
    if (!item || !item->analysis) return out;
    for (const auto& face : item->analysis->faces)
        out.append({face.bounds.x, face.bounds.y, face.bounds.width, face.bounds.height});
    return out;
}

// -1 stands for no chosen person, since 0 is the first face.
int CanvasState::beautyPerson() const { return m_editTools ? m_editTools->beautyPerson().value_or(-1) : -1; }

double CanvasState::brushPreview() const { return m_editTools ? m_editTools->brushPreview().value_or(0) : 0; }

namespace {

PictureRef shownPicture(const Rendering::Picture& picture) { return picture ? PictureRef(picture) : PictureRef(); }

}  // namespace

PictureRef CanvasState::maskPicture() const {
    const EditOperations* operations = m_editOperations.get();
    if (!operations || !m_editTools || !current() || showBefore() || m_editTools->editTab() != EditModule::Local)
        return {};
    return shownPicture(operations->maskOverlay());
}

// Needs both the heal tool open and its visualize switch on; a picture left over from earlier is
// not shown otherwise.
PictureRef CanvasState::visualizePicture() const {
    const EditOperations* operations = m_editOperations.get();
    if (!operations || !m_editTools || !current() || showBefore() || !m_editTools->retouchEditing() ||
        m_editTools->retouchTool() != EditToolState::RetouchTool::Heal || !operations->healVisualize())
        return {};
    return shownPicture(operations->visualizeImage());
}

PictureRef CanvasState::clippingPicture() const {
    const EditOperations* operations = m_editOperations.get();
    if (!operations || !current() || showBefore() || !operations->showClipping()) return {};
    return shownPicture(operations->clippingImage());
}

bool CanvasState::colorPicking() const {
    const EditOperations* operations = m_editOperations.get();
    return operations && current() && !showBefore() && operations->colorPick().has_value();
}

// Without a sample the result is an invalid QVariant, which QML sees as undefined, so callers must
// check before using it as a colour.
QVariant CanvasState::sampleColor(double x, double y) const {
    const EditOperations* operations = m_editOperations.get();
    const auto sample = operations ? operations->sampleShown(x, y) : std::nullopt;
    if (!sample) return {};
    return QColor::fromRgbF(float(sample->r), float(sample->g), float(sample->b));
}

void CanvasState::pickColor(double x, double y) {
    if (m_editOperations) m_editOperations->pickColor(x, y);
}

// The start and the progress of 0 are set before the signal, so the first frame is drawn from the
// old place and does not flash the new one. A running ease is simply replaced.
void CanvasState::easeZoomFrom(const canvas::ZoomPan& from) {
    m_ease.stop();
    m_easeFrom = from;
    m_easeProgress = 0;
    Q_EMIT zoomEaseChanged();
    m_ease.start();
}

// Jumps to the end state, where only the layout's own zoom and pan count. At rest it stays silent,
// so it can be called freely.
void CanvasState::stopZoomEase() {
    if (m_ease.state() == QAbstractAnimation::Stopped && m_easeProgress == 1) return;
    m_ease.stop();
    m_easeProgress = 1;
    Q_EMIT zoomEaseChanged();
}

namespace {

// Parts that are null leave their inputs at ChromeInput's defaults, so the layout can be asked for
// before everything is connected.
canvas::ChromeLayout chromeOf(const SelectionState* selection, const EditToolState* editTools,
                              const BrowsingState* browsing, bool phone, bool barBelow) {
    canvas::ChromeInput in;
    in.phoneChrome = phone;
    in.barBelow = barBelow;
    const PhotoRef item = selection ? selection->current() : nullptr;
    in.hasCurrent = bool(item);
    if (editTools) {
        in.sideBySide = editTools->compare() == EditToolState::CompareMode::SideBySide;
        in.compareOff = editTools->compare() == EditToolState::CompareMode::Off;
        in.toolOpen = editTools->cropEditing() || editTools->retouchEditing();
    }
    if (browsing) {
        const auto& visible = browsing->visible();
        in.visibleCount = int(visible.size());
        // Matched by id, counted from 0: the third visible photo gives 2. A current photo that the
        // filter hides leaves currentIndex unset, while visibleCount still holds.
        if (item) {
            const auto found = std::find_if(visible.begin(), visible.end(),
                                            [&](const PhotoRef& photo) { return photo && photo->id == item->id; });
            if (found != visible.end()) in.currentIndex = int(found - visible.begin());
        }
    }
    return canvas::chromeLayout(in);
}

}  // namespace

// Worked out anew on each call, including the search through the visible photos; the getters below
// each ask for it separately.
canvas::ChromeLayout CanvasState::chrome() const {
    return chromeOf(m_selection, m_editTools, m_browsing, m_phoneChrome, m_barBelow);
}

QString CanvasState::counter() const { return chrome().counter; }

int CanvasState::nameBoxPlace() const { return int(chrome().nameBox); }

int CanvasState::beforeButton() const { return int(chrome().before); }

bool CanvasState::undoRedo() const { return chrome().undoRedo; }

QString CanvasState::name() const {
    const auto item = current();
    return item ? QString::fromStdString(item->name()) : QString();
}

QString CanvasState::notes() const {
    const auto item = current();
    if (!item || !item->analysis || !m_rendering) return {};
    QStringList parts;
    for (const std::string& note : m_rendering->renderer().notes(*item->analysis, item->settings()))
        parts.append(QString::fromStdString(note));
    return parts.join(QStringLiteral(" · "));
}

bool CanvasState::canUndo() const {
    const auto item = current();
    return item && !item->undoStack.empty();
}

bool CanvasState::canRedo() const {
    const auto item = current();
    return item && !item->redoStack.empty();
}

// Without a photo the status and before inputs keep their defaults, and the render's state alone
// decides; no status to report becomes an empty string.
QString CanvasState::workStatus() const {
    if (!m_rendering) return {};
    canvas::WorkInput in;
    if (const auto item = current()) {
        in.status = item->status().kind;
        in.hasBefore = bool(item->before);
    }
    in.rendering = m_rendering->rendering();
    in.quietRender = m_rendering->quietRender();
    in.renderingWhat = m_rendering->renderingWhat();
    return canvas::workStatus(in).value_or(QString());
}

QString CanvasState::message() const {
    return m_navigation && m_navigation->lastMessage() ? QString::fromStdString(*m_navigation->lastMessage())
                                                       : QString();
}

int CanvasState::countdown() const {
    const CameraController* camera = m_cameraUse ? m_cameraUse->camera() : nullptr;
    return camera ? camera->countdown() : 0;
}

QString CanvasState::importTitle() { return QString::fromStdString(Importer::importTitle()); }

// When no fraction comes back for this position and width, the divider stays where it was.
void CanvasState::dragSplit(double x, double width) {
    const auto fraction = canvas::splitFraction(x, width);
    if (!fraction || *fraction == m_split) return;
    m_split = *fraction;
    Q_EMIT splitChanged();
}

// Clicking the chosen face again clears the choice: with person 1 chosen, a click on 1 gives -1
// from beautyPerson(), a click on 0 chooses 0. The range check drops an index from faces that a
// newer analysis no longer has.
void CanvasState::clickFace(int index) {
    if (!m_editTools || index < 0 || index >= faceCount()) return;
    if (m_editTools->beautyPerson() == index) m_editTools->setBeautyPerson(std::nullopt);
    else m_editTools->setBeautyPerson(index);
}

// Checks canUndo() itself, so a shortcut pressed with an empty stack does nothing.
void CanvasState::undo() {
    if (m_editing && canUndo()) m_editing->undo();
}

void CanvasState::redo() {
    if (m_editing && canRedo()) m_editing->redo();
}

void CanvasState::importPhotos() {
    if (m_importer) m_importer->pickAndImport();
}

}  // namespace velmora::ui
