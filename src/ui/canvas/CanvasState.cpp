#include "canvas/CanvasState.h"

#include "canvas/ChromeLayout.h"
#include "canvas/OnPhoto.h"
#include "canvas/ToolOverlayChoice.h"
#include "kit/LibraryBinding.h"

#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/EditModule.h"
#include "library/EditOperations.h"
#include "library/EditToolState.h"
#include "library/Editing.h"
#include "library/Library.h"
#include "library/Navigation.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"
#include "render/EditRenderer.h"
#include "tethering/CameraController.h"

#include <QColor>
#include <QCoreApplication>
#include <QEasingCurve>

#include <algorithm>
#include <utility>

namespace velmora::ui {

namespace {

using Kind = PhotoItem::Status::Kind;

// The ease of a double click's zoom: 0.15 s, slowing towards its end.
constexpr int kZoomEaseMs = 150;

QEasingCurve easeOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

}  // namespace

CanvasState::CanvasState(QObject* parent)
    : LibraryView(parent), m_linger([this](const QString& text) {
          if (m_library && m_library->navigation()->lastMessage() &&
              QString::fromStdString(*m_library->navigation()->lastMessage()) == text)
              m_library->navigation()->setLastMessage(std::nullopt);
      }) {
    m_ease.setStartValue(0.0);
    m_ease.setEndValue(1.0);
    m_ease.setDuration(kZoomEaseMs);
    m_ease.setEasingCurve(easeOut());
    connect(&m_ease, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_easeProgress = value.toDouble();
        Q_EMIT zoomEaseChanged();
    });
    connect(&m_ease, &QVariantAnimation::finished, this, [this] {
        m_easeProgress = 1;
        Q_EMIT zoomEaseChanged();
    });
}

CanvasState::~CanvasState() {
    QObject::disconnect(m_cameraWatch);
    for (const auto& watch : m_operationsWatch) QObject::disconnect(watch);
}

void CanvasState::setLibrary(Library* library) {
    if (!bindLibrary(
            m_library, library, this, {},
            {.navigation = {&Navigation::viewModeChanged, &Navigation::lastMessageChanged},
             .browsing = {&BrowsingState::visibleChanged},
             .cameraUse = {&CameraUse::cameraChanged},
             .editTools = {&EditToolState::compareChanged, &EditToolState::showBeforeChanged,
                           &EditToolState::editTabChanged, &EditToolState::retouchToolChanged,
                           &EditToolState::beautyPersonChanged, &EditToolState::brushPreviewChanged},
             .rendering = {&Rendering::previewChanged, &Rendering::detailChanged, &Rendering::renderingChanged},
             .selectionState = {&SelectionState::currentIDChanged}},
            [this] { refresh(); }))
        return;
    // Undo and redo of the current photo; bindLibrary drops this with the other connections.
    if (m_library) connect(m_library->editing(), &Editing::photoEdited, this, [this] { refresh(); });
    for (const auto& watch : m_operationsWatch) QObject::disconnect(watch);
    m_operationsWatch.clear();
    if (m_library) {
        // The pictures over the photo and the armed eyedropper live with the editing operations.
        const EditOperations* operations = &EditOperations::of(*m_library);
        for (auto change : {&EditOperations::maskOverlayChanged, &EditOperations::visualizeImageChanged,
                            &EditOperations::healVisualizeChanged, &EditOperations::clippingImageChanged,
                            &EditOperations::showClippingChanged, &EditOperations::colorPickChanged})
            m_operationsWatch.push_back(connect(operations, change, this, &CanvasState::changed));
        m_operationsWatch.push_back(
            connect(m_library->editTools(), &EditToolState::bodyManualChanged, this, &CanvasState::changed));
    }
    stopZoomEase();
    Q_EMIT libraryChanged();
    refresh();
}

void CanvasState::refresh() {
    m_photoWatch.follow(m_library, this, [this] { Q_EMIT changed(); });
    followCamera();
    m_linger.show(message());
    Q_EMIT changed();
}

void CanvasState::followCamera() {
    QObject::disconnect(m_cameraWatch);
    m_cameraWatch = {};
    if (CameraController* camera = m_library ? m_library->cameraUse()->camera() : nullptr)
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

std::shared_ptr<PhotoItem> CanvasState::current() const {
    return m_library ? m_library->selectionState()->current() : nullptr;
}

bool CanvasState::hasCurrent() const { return bool(current()); }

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

bool CanvasState::showBefore() const { return m_library && m_library->editTools()->showBefore(); }

PictureRef CanvasState::editedPicture() const {
    const auto item = current();
    if (!item) return {};
    if (m_library->rendering()->preview()) return PictureRef(m_library->rendering()->preview());
    return item->before ? PictureRef(item->before) : PictureRef();
}

PictureRef CanvasState::beforePicture() const {
    const auto item = current();
    if (!item) return {};
    if (m_library->rendering()->previewBefore()) return PictureRef(m_library->rendering()->previewBefore());
    return item->before ? PictureRef(item->before) : PictureRef();
}

PictureRef CanvasState::singlePicture() const {
    if (!showBefore()) return editedPicture();
    const PictureRef before = beforePicture();
    return before.empty() ? editedPicture() : before;
}

PictureRef CanvasState::detailEdited() const {
    return m_library && m_library->rendering()->detail() ? PictureRef(m_library->rendering()->detail()->image)
                                                         : PictureRef();
}

PictureRef CanvasState::detailBefore() const {
    return m_library && m_library->rendering()->detail() ? PictureRef(m_library->rendering()->detail()->before)
                                                         : PictureRef();
}

QRectF CanvasState::detailRect() const {
    if (!m_library || !m_library->rendering()->detail()) return {};
    const RectD& r = m_library->rendering()->detail()->rect;
    return {r.x, r.y, r.width, r.height};
}

bool CanvasState::sideBySide() const {
    return m_library && m_library->editTools()->compare() == EditToolState::CompareMode::SideBySide &&
           !m_library->editTools()->cropEditing() && !m_library->editTools()->retouchEditing() &&
           !beforePicture().empty();
}

bool CanvasState::cropEditing() const { return m_library && m_library->editTools()->cropEditing(); }

bool CanvasState::retouchEditing() const { return m_library && m_library->editTools()->retouchEditing(); }

void CanvasState::setTwoFingers(bool on) {
    if (m_library && std::as_const(*m_library).editTools()->twoFingers() != on)
        m_library->editTools()->setTwoFingers(on);
}

QString CanvasState::toolOverlay() const {
    return m_library ? QString::fromLatin1(retouchToolOverlay(*m_library)) : QString();
}

bool CanvasState::maskEditing() const { return m_library && m_library->editTools()->maskEditing(); }

bool CanvasState::checkerboard() const {
    const auto item = current();
    return item && !showBefore() && item->settings().background.mode == BackgroundSettings::Mode::Transparent;
}

bool CanvasState::splitVisible() const {
    return m_library && m_library->editTools()->compare() == EditToolState::CompareMode::Split && !showBefore() &&
           !m_library->editTools()->cropEditing() && !m_library->editTools()->retouchEditing() &&
           !beforePicture().empty();
}

bool CanvasState::facesVisible() const {
    const auto item = current();
    return item && !showBefore() && m_library->editTools()->editTab() == EditModule::Portrait &&
           canvas::cropKeepsGeometry(item->settings().crop) && faceCount() > 0;
}

int CanvasState::faceCount() const {
    const auto item = current();
    return item && item->analysis ? int(item->analysis->faces.size()) : 0;
}

QList<QRectF> CanvasState::faces() const {
    QList<QRectF> out;
    const auto item = current();
    if (!item || !item->analysis) return out;
    for (const auto& face : item->analysis->faces)
        out.append({face.bounds.x, face.bounds.y, face.bounds.width, face.bounds.height});
    return out;
}

int CanvasState::beautyPerson() const { return m_library ? m_library->editTools()->beautyPerson().value_or(-1) : -1; }

double CanvasState::brushPreview() const { return m_library ? m_library->editTools()->brushPreview().value_or(0) : 0; }

namespace {

const EditOperations* operationsOf(Library* library) { return library ? EditOperations::existing(*library) : nullptr; }

PictureRef shownPicture(const Rendering::Picture& picture) { return picture ? PictureRef(picture) : PictureRef(); }

}  // namespace

PictureRef CanvasState::maskPicture() const {
    const EditOperations* operations = operationsOf(m_library);
    if (!operations || !current() || showBefore() || m_library->editTools()->editTab() != EditModule::Local) return {};
    return shownPicture(operations->maskOverlay());
}

PictureRef CanvasState::visualizePicture() const {
    const EditOperations* operations = operationsOf(m_library);
    if (!operations || !current() || showBefore() || !m_library->editTools()->retouchEditing() ||
        m_library->editTools()->retouchTool() != EditToolState::RetouchTool::Heal || !operations->healVisualize())
        return {};
    return shownPicture(operations->visualizeImage());
}

PictureRef CanvasState::clippingPicture() const {
    const EditOperations* operations = operationsOf(m_library);
    if (!operations || !current() || showBefore() || !operations->showClipping()) return {};
    return shownPicture(operations->clippingImage());
}

bool CanvasState::colorPicking() const {
    const EditOperations* operations = operationsOf(m_library);
    return operations && current() && !showBefore() && operations->colorPick().has_value();
}

QVariant CanvasState::sampleColor(double x, double y) const {
    const EditOperations* operations = operationsOf(m_library);
    const auto sample = operations ? operations->sampleShown(x, y) : std::nullopt;
    if (!sample) return {};
    return QColor::fromRgbF(float(sample->r), float(sample->g), float(sample->b));
}

void CanvasState::pickColor(double x, double y) {
    if (m_library) EditOperations::of(*m_library).pickColor(x, y);
}

void CanvasState::easeZoomFrom(const canvas::ZoomPan& from) {
    m_ease.stop();
    m_easeFrom = from;
    m_easeProgress = 0;
    Q_EMIT zoomEaseChanged();
    m_ease.start();
}

void CanvasState::stopZoomEase() {
    if (m_ease.state() == QAbstractAnimation::Stopped && m_easeProgress == 1) return;
    m_ease.stop();
    m_easeProgress = 1;
    Q_EMIT zoomEaseChanged();
}

namespace {

canvas::ChromeLayout chromeOf(const Library* library, bool phone, bool barBelow) {
    canvas::ChromeInput in;
    in.phoneChrome = phone;
    in.barBelow = barBelow;
    if (library) {
        const PhotoRef item = library->selectionState()->current();
        in.hasCurrent = bool(item);
        in.sideBySide = library->editTools()->compare() == EditToolState::CompareMode::SideBySide;
        in.compareOff = library->editTools()->compare() == EditToolState::CompareMode::Off;
        in.toolOpen = library->editTools()->cropEditing() || library->editTools()->retouchEditing();
        const auto& visible = library->browsing()->visible();
        in.visibleCount = int(visible.size());
        if (item) {
            const auto found = std::find_if(visible.begin(), visible.end(),
                                            [&](const PhotoRef& photo) { return photo && photo->id == item->id; });
            if (found != visible.end()) in.currentIndex = int(found - visible.begin());
        }
    }
    return canvas::chromeLayout(in);
}

}  // namespace

QString CanvasState::counter() const { return chromeOf(m_library, m_phoneChrome, m_barBelow).counter; }

int CanvasState::nameBoxPlace() const { return int(chromeOf(m_library, m_phoneChrome, m_barBelow).nameBox); }

int CanvasState::beforeButton() const { return int(chromeOf(m_library, m_phoneChrome, m_barBelow).before); }

bool CanvasState::undoRedo() const { return chromeOf(m_library, m_phoneChrome, m_barBelow).undoRedo; }

QString CanvasState::name() const {
    const auto item = current();
    return item ? QString::fromStdString(item->name()) : QString();
}

QString CanvasState::notes() const {
    const auto item = current();
    if (!item || !item->analysis) return {};
    QStringList parts;
    for (const std::string& note : m_library->rendering()->renderer().notes(*item->analysis, item->settings()))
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

QString CanvasState::workStatus() const {
    if (!m_library) return {};
    canvas::WorkInput in;
    if (const auto item = current()) {
        in.status = item->status().kind;
        in.hasBefore = bool(item->before);
    }
    in.rendering = m_library->rendering()->rendering();
    in.quietRender = m_library->rendering()->quietRender();
    in.renderingWhat = m_library->rendering()->renderingWhat();
    return canvas::workStatus(in).value_or(QString());
}

QString CanvasState::message() const {
    return m_library && m_library->navigation()->lastMessage()
               ? QString::fromStdString(*m_library->navigation()->lastMessage())
               : QString();
}

int CanvasState::countdown() const {
    const CameraController* camera = m_library ? m_library->cameraUse()->camera() : nullptr;
    return camera ? camera->countdown() : 0;
}

QString CanvasState::importTitle() { return QString::fromStdString(Library::importTitle()); }

void CanvasState::dragSplit(double x, double width) {
    const auto fraction = canvas::splitFraction(x, width);
    if (!fraction || *fraction == m_split) return;
    m_split = *fraction;
    Q_EMIT splitChanged();
}

void CanvasState::clickFace(int index) {
    if (!m_library || index < 0 || index >= faceCount()) return;
    if (m_library->editTools()->beautyPerson() == index) m_library->editTools()->setBeautyPerson(std::nullopt);
    else m_library->editTools()->setBeautyPerson(index);
}

void CanvasState::undo() {
    if (canUndo()) m_library->editing()->undo();
}

void CanvasState::redo() {
    if (canRedo()) m_library->editing()->redo();
}

void CanvasState::importPhotos() { importPickedFiles(m_library); }

}  // namespace velmora::ui
