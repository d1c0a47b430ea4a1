/*
 * Turns the sliders, pills and buttons of the body tools into reads and writes of stored state.
 * Values of the photo are read through manual() and written through changeManual(), which replaces
 * the layer as a whole; brush settings and the tool choice live in EditToolState, area selections
 * in EditOperations. Either part may be unset, so it is tested before use. Stored fractions are
 * multiplied on reading and divided by the same factor on writing. A change made in a part comes
 * back through the signals the base class follows, which end in changed.
 */
#include "retouch/BodyToolStates.h"

#include "library/EditOperations.h"
#include "library/EditToolState.h"

#include <QCoreApplication>

#include <algorithm>

namespace velmora::ui {
namespace {

// Looks the text up in the "Velmora" context. The titles in kBodyTools are marked under the same
// context, and a lookup under another one would not find their translations.
QString toolText(const char* text) { return QCoreApplication::translate("Velmora", text); }

}  // namespace

// Liquify ----------------------------------------------------------------------------------------

LiquifyControlsState::LiquifyControlsState(QObject* parent) : RetouchToolState(parent) {
    // The QML property is CONSTANT, so the view keeps this one model and never asks for another.
    // Its rows have to be refilled on each changed, or the selected mark would stay on the old
    // tool.
    connect(this, &LiquifyControlsState::changed, this, [this] { m_tools.setRows(tools()); });
    // Fills the list at once, since no changed has been emitted yet.
    m_tools.setRows(tools());
}

QVariantList LiquifyControlsState::tools() const {
    QVariantList out;
    // Without the tool state the list is still complete, with Push marked.
    const auto chosen = editTools() ? editTools()->liquifyMode() : LiquifyStroke::Mode::Push;
    for (const auto mode : LiquifyStroke::allModes())
        out.append(QVariantMap{{QStringLiteral("title"), QString::fromStdString(LiquifyStroke::title(mode))},
                               {QStringLiteral("icon"), QString::fromLatin1(LiquifyStroke::icon(mode))},
                               {QStringLiteral("selected"), mode == chosen}});
    return out;
}

// A stored size of 0.08 is shown as 80, which is also the number shown while there is no tool
// state.
double LiquifyControlsState::size() const { return editTools() ? editTools()->liquifySize() * 1000 : 80; }
double LiquifyControlsState::pressure() const { return editTools() ? editTools()->liquifyPressure() * 100 : 50; }
double LiquifyControlsState::density() const { return editTools() ? editTools()->liquifyDensity() * 100 : 50; }

void LiquifyControlsState::pickTool(int index) {
    // tools() appends its rows in the order of allModes(), so a row's index is also the index of
    // its mode here. An index outside the list leaves the mode as it is.
    const auto& modes = LiquifyStroke::allModes();
    if (editTools() && index >= 0 && std::size_t(index) < modes.size())
        editTools()->setLiquifyMode(modes[std::size_t(index)]);
}

void LiquifyControlsState::setSize(double shown) {
    if (editTools()) editTools()->setLiquifySize(shown / 1000);  // shows the brush circle when it changes
}

void LiquifyControlsState::setPressure(double shown) {
    if (editTools()) editTools()->setLiquifyPressure(shown / 100);
}

void LiquifyControlsState::setDensity(double shown) {
    if (editTools()) editTools()->setLiquifyDensity(shown / 100);
}

void LiquifyControlsState::removeLast() {
    changeManual([](ManualRetouch& m) {
        // pop_back() on an empty list is undefined, so without strokes the layer stays as it is.
        if (!m.liquify.empty()) m.liquify.pop_back();
    });
}

void LiquifyControlsState::removeAll() {
    changeManual([](ManualRetouch& m) { m.liquify.clear(); });
}

// Slim bands and zoom circles -------------------------------------------------------------------

void BodyAreaControlsState::setZoom(bool zoom) {
    // Setting the same kind again emits nothing.
    if (zoom == m_zoom) return;
    m_zoom = zoom;
    // The count, the selection and the amount all switch to the other list with m_zoom, so one
    // changed makes QML read them all again.
    refresh();
}

// Slim bands and zoom circles each have their own selected id, and m_zoom decides which one the
// panel works on.
std::optional<Uuid> BodyAreaControlsState::selectedID() const {
    if (!editOperations()) return std::nullopt;
    return m_zoom ? editOperations()->zoomSelectedID() : editOperations()->slimSelectedID();
}

int BodyAreaControlsState::count() const { return int(m_zoom ? manual().zoom.size() : manual().slim.size()); }

// A template, so that one search serves both lists, const in the getters and writable inside
// changeManual().
template <class Areas>
static auto findArea(Areas& areas, const std::optional<Uuid>& id) {
    // Without an id nothing matches and the result is end(), the same as for an id that is not in
    // the list. Callers therefore need just one test.
    return std::find_if(areas.begin(), areas.end(), [&](const auto& a) { return id && a.id == *id; });
}

// An id alone is not enough: it must name an area in the current photo's list. anySelected() tests
// the id only, so the two can differ.
bool BodyAreaControlsState::hasSelection() const {
    const auto id = selectedID();
    // Both calls of manual() must refer to the same layer, because iterators of two different
    // lists may not be compared.
    return m_zoom ? findArea(manual().zoom, id) != manual().zoom.end()
                  : findArea(manual().slim, id) != manual().slim.end();
}

double BodyAreaControlsState::amount() const {
    const auto id = selectedID();
    if (m_zoom) {
        const auto found = findArea(manual().zoom, id);
        // A stored -0.25 is shown as -25; without a matching area the slider stands at 0.
        return found != manual().zoom.end() ? found->amount * 100 : 0;
    }
    const auto found = findArea(manual().slim, id);
    return found != manual().slim.end() ? found->amount * 100 : 0;
}

void BodyAreaControlsState::setAmount(double shown) {
    const auto id = selectedID();
    // The search runs in m, the copy that changeManual() stores. An area found through manual()
    // would belong to the layer that is being replaced.
    changeManual([&](ManualRetouch& m) {
        if (m_zoom) {
            // A slider at 35 stores 0.35. If the id names no area, nothing in the layer changes.
            if (const auto found = findArea(m.zoom, id); found != m.zoom.end()) found->amount = shown / 100;
        } else if (const auto found = findArea(m.slim, id); found != m.slim.end()) {
            found->amount = shown / 100;
        }
    });
}

void BodyAreaControlsState::add() {
    if (editOperations()) editOperations()->addBodyArea();
}

void BodyAreaControlsState::removeSelected() {
    if (!editOperations()) return;
    if (m_zoom) editOperations()->deleteSelectedZoom();
    else editOperations()->deleteSelectedSlim();
}

void BodyAreaControlsState::removeAll() {
    // Only the list of the current kind is emptied; the other kind keeps its areas.
    changeManual([&](ManualRetouch& m) {
        if (m_zoom) m.zoom.clear();
        else m.slim.clear();
    });
    if (!editOperations()) return;
    // Drops the selection of the same kind, or anySelected() would stay true for an area that is
    // gone. This runs even when changeManual() had no photo to write to.
    if (m_zoom) editOperations()->setZoomSelectedID(std::nullopt);
    else editOperations()->setSlimSelectedID(std::nullopt);
}

// Height stretch ---------------------------------------------------------------------------------

void HeightControlsState::store(const std::function<void(HeightStretch&)>& change) {
    // The band to start from comes from this part, so without it there is nothing to store.
    if (!editOperations()) return;
    HeightStretch band = editOperations()->heightBand();
    change(band);
    // Replaces the whole height value, so the fields that the change left alone are stored as
    // heightBand() gave them.
    changeManual([&](ManualRetouch& m) { m.height = band; });
}

void HeightControlsState::setAmount(double shown) {
    store([&](HeightStretch& b) { b.amount = shown / 100; });
}

void HeightControlsState::setKeepFace(bool on) {
    store([&](HeightStretch& b) {
        // keepFace() reads as on when either flag is set. If lockHead stayed set, turning the
        // switch off would still show it as on.
        b.lockHead = false;
        b.keepFace = on;
    });
}

void HeightControlsState::reset() {
    // Goes past store(), because the band is to return to its default too. canReset() compares
    // with the same default value and so becomes false afterwards.
    changeManual([](ManualRetouch& m) { m.height = HeightStretch{}; });
}

// Body panel -------------------------------------------------------------------------------------

namespace {

// Ties a tool to the key QML uses for it. The title is the untranslated source text.
struct BodyTool {
    EditToolState::RetouchTool tool;
    const char* value;
    const char* title;
    const char* icon;
};

// The order here is the order of the pills. The titles are only marked for translation, as a
// constexpr table cannot translate; toolText() does it on each call of tools(). A new tool with
// controls of its own must also be named in controls(), or it gets the slim ones.
constexpr BodyTool kBodyTools[] = {
    {EditToolState::RetouchTool::Height, "height", QT_TRANSLATE_NOOP("Velmora", "Chiều cao"),
     "arrow.up.and.down.text.horizontal"},
    {EditToolState::RetouchTool::Slim, "slim", QT_TRANSLATE_NOOP("Velmora", "Cơ thể"),
     "arrow.right.and.line.vertical.and.arrow.left"},
    {EditToolState::RetouchTool::Zoom, "zoom", QT_TRANSLATE_NOOP("Velmora", "Thu phóng"), "plus.magnifyingglass"},
    {EditToolState::RetouchTool::Liquify, "liquify", QT_TRANSLATE_NOOP("Velmora", "Méo hình"), "hand.draw"},
};

}  // namespace

QVariantList BodyPanelState::tools() const {
    QVariantList out;
    for (const BodyTool& t : kBodyTools)
        out.append(QVariantMap{{QStringLiteral("value"), QString::fromLatin1(t.value)},
                               {QStringLiteral("title"), toolText(t.title)},
                               {QStringLiteral("icon"), QString::fromLatin1(t.icon)}});
    return out;
}

QString BodyPanelState::tool() const {
    // No tool state gives an empty string, while a tool that is not in the table gives "heal".
    if (!editTools()) return {};
    for (const BodyTool& t : kBodyTools)
        if (t.tool == editTools()->retouchTool()) return QString::fromLatin1(t.value);
    return QStringLiteral("heal");
}

QString BodyPanelState::controls() const {
    const QString chosen = tool();
    // Everything but the three named keys falls to "slim": the slim tool itself, "heal" and the
    // empty string.
    return chosen == QLatin1String("height") || chosen == QLatin1String("zoom") || chosen == QLatin1String("liquify")
               ? chosen
               : QStringLiteral("slim");
}

void BodyPanelState::setManualMode(bool on) {
    if (editTools()) editTools()->setBodyManual(on);
}

void BodyPanelState::pickTool(const QString& tool) {
    if (!editTools()) return;
    // A key that is not in the table matches no row and leaves the current tool alone.
    for (const BodyTool& t : kBodyTools)
        if (tool == QLatin1String(t.value)) editTools()->setRetouchTool(t.tool);
}

}  // namespace velmora::ui
