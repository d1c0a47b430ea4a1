/*
 * Turns the selected photo, the presets, the LUT choices and the community store into the rows,
 * cells and slider of the looks browser, and turns taps back into edits. Most changes end in
 * refresh(), which settles the open folder first and rebuilds everything else from it. Slow work
 * comes back later: LUT choices from a queue, pictures through tickets, downloads through a
 * coroutine. Those answers land on state that may have moved on, so they check that this object
 * still exists before touching it.
 */
#include "phone/LookPanelState.h"

#include "edit/BuiltInLUTs.h"
#include "edit/LUTStore.h"
#include "library/PreviewEngine.h"
#include "phone/LookPanelGeometry.h"
#include "presets/CommunityAPI.h"
#include "presets/CommunityLibrary.h"
#include "presets/PresetGroups.h"
#include "service/AuthManager.h"
#include "util/Dispatch.h"
#include "util/UserDefaults.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace velmora::ui {
namespace {

// The context has to match the one in the QT_TRANSLATE_NOOP marks passed here, or the lookup falls
// back to the source text.
QString translated(const char* key) { return QCoreApplication::translate("Velmora", key); }

// A LUT-only preset answers with that LUT; for others the LUT inside their settings counts, which
// may be none.
std::optional<LUTRef> lutOf(const Preset& preset) {
    if (auto only = preset.lutOnly()) return only;
    return preset.settings.basic.extra.lut;
}

}  // namespace

// Both folder lists start from empty input, so modeFolders() can be read before a preset list or
// the first LUT choices arrive.
LookPanelState::LookPanelState(QObject* parent)
    : SelectedPhotoView(parent),
      m_folders({"key", "title", "icon"}, QStringLiteral("key"), this),
      m_actions({"command", {"actionTitle", "title"}, {"actionIcon", "icon"}}, QStringLiteral("command"), this),
      m_cells(this),
      m_store(this),
      m_presetFolders(presetFolders({})),
      m_lutFolders(lutFolders({})),
      m_slider(this),
      m_queue(std::make_unique<DispatchQueue>("velmora.looks.choices")) {
    connect(&m_store, &CommunityStore::loadingChanged, this, &LookPanelState::communityChanged);
    connect(&m_store, &CommunityStore::errorChanged, this, &LookPanelState::communityChanged);
    // The cells copy the store's items, so a new count needs a rebuild, but only while the
    // community folder is the open one.
    connect(&m_store, &CommunityStore::countChanged, this, [this] {
        Q_EMIT communityChanged();
        if (m_folder == "community") refresh();
    });
}

// Cancelling the tickets first lets renders still waiting for their turn be skipped instead of
// worked through during teardown.
LookPanelState::~LookPanelState() {
    for (auto& [key, ticket] : m_tickets) ticket->cancel();
    m_queue.reset();
    m_thumbs.reset();  // before the rendering whose renderer it uses
}

void LookPanelState::setPresetUse(PresetUse* presetUse) {
    if (!m_presetUse.hold(presetUse)) return;
    // A changed preset list can also change the LUT choices, since imported LUTs come from
    // presets, so the choices are reloaded and not just the cells.
    m_presetUse.follow({&PresetUse::presetsChanged}, this, [this] { reloadChoices(); });
    Q_EMIT partsChanged();
    reloadChoices();
}

// The importer matters here only for its import preset, which buildCells() marks on a cell, so a
// change in its settings needs no more than a refresh.
void LookPanelState::setImporter(Importer* importer) {
    if (!m_importer.hold(importer)) return;
    m_importer.follow({&Importer::importSettingsChanged}, this, [this] { refresh(); });
    Q_EMIT partsChanged();
    refresh();
}

// No refresh: the cells don't depend on the editing part, which is used only when a LUT or its
// strength is written.
void LookPanelState::setEditing(Editing* editing) {
    if (editing == m_editing) return;
    m_editing = editing;
    Q_EMIT partsChanged();
}

void LookPanelState::setRendering(Rendering* rendering) {
    if (rendering == m_rendering) return;
    m_rendering = rendering;
    // The waiting renders are the old renderer's: they would never answer, so the cells ask anew.
    for (auto& [key, ticket] : m_tickets) ticket->cancel();
    // The map has to be empty before refresh(), or requestPictures() would take the cancelled
    // tickets for renders still on their way.
    m_tickets.clear();
    m_thumbs.reset();
    // The new object starts with an empty picture cache. Without a rendering part there is none,
    // and requestPictures() then asks for nothing.
    if (m_rendering) m_thumbs = std::make_unique<LookThumbs>(m_rendering->previewEngine().renderer());
    Q_EMIT partsChanged();
    refresh();
}

void LookPanelState::setNavigation(Navigation* navigation) {
    if (navigation == m_navigation) return;
    m_navigation = navigation;
    Q_EMIT partsChanged();
}

// An empty `lut` takes the LUT off the photo, as the "none" cell does. The velmora:: prefix is
// needed because the plain name would find this member, which hides the free function.
void LookPanelState::applyLUT(const std::optional<LUTRef>& lut) {
    if (m_selection && m_editing) velmora::applyLUT(*m_selection, *m_editing, lut);
}

void LookPanelState::setLutMode(bool lut) {
    if (lut == m_lutMode) return;
    m_lutMode = lut;
    Q_EMIT modeChanged();
    refresh();
    // Checked after refresh(), because each mode remembers its own folder and m_folder may just
    // have changed with the mode.
    if (m_folder == "community") loadCommunity();
}

void LookPanelState::setAuth(AuthManager* auth) {
    if (auth == m_auth) return;
    m_auth = auth;
    m_store.setAuth(auth);
    Q_EMIT authChanged();
}

// Updates the preset side at once and the LUT side later, because the LUT choices read files.
// Until they arrive, the LUT folders and cells keep the previous choices.
void LookPanelState::reloadChoices() {
    if (!m_presetUse) return;
    m_presetFolders = presetFolders(m_presetUse->presets());
    // A job that hasn't started would work from an outdated preset list, so it is dropped before
    // the new one is queued.
    m_queue->cancelPending();
    // The presets travel in the capture, so the job doesn't have to ask m_presetUse from the
    // queue's thread.
    m_queue->async([self = QPointer<LookPanelState>(this), presets = m_presetUse->presets()] {
        auto choices = lutChoices(BuiltInLUTs::refs(), presets, LUTStore::shared());  // reads the store's files
        QMetaObject::invokeMethod(
            self.data(),
            [self, choices = std::move(choices)]() mutable {
                if (!self) return;
                // Choices and folders are replaced in one step on this object's thread, so
                // refresh() never pairs new choices with old folders.
                self->m_choices = std::move(choices);
                self->m_lutFolders = lutFolders(self->m_choices);
                self->refresh();
            },
            Qt::QueuedConnection);
    });
    refresh();
}

QString LookPanelState::folderTitle() const {
    for (const LookFolder& f : modeFolders())
        if (f.key == m_folder) return translated(f.title);
    return {};
}

bool LookPanelState::hasPhoto() const { return current() != nullptr; }

// Each mode has its own condition: a LUT on the photo, or a preset id. The answer also feeds the
// panel's height, which is why refresh() announces the geometry too.
bool LookPanelState::sliderShown() const {
    const PhotoRef photo = current();
    if (!photo) return false;
    return m_lutMode ? photo->settings().basic.extra.lut.has_value() : photo->presetID.has_value();
}

// The preset's strength is held by PresetUse, the LUT's by the photo's own settings. With nothing
// to read, the value is 100, the slider's default.
double LookPanelState::amount() const {
    if (!m_lutMode) return m_presetUse ? m_presetUse->presetAmountPercent() : 100;
    const PhotoRef photo = current();
    return photo && photo->settings().basic.extra.lut ? photo->settings().basic.extra.lut->amount : 100;
}

void LookPanelState::setAmount(double percent) {
    // NaN has to be caught before the clamp, which would let it through since its comparisons are
    // all false. Infinities are ignored as well, while finite values are pulled into range: 130
    // becomes 100 and -5 becomes 0.
    if (!std::isfinite(percent)) return;
    percent = std::clamp(percent, 0.0, 100.0);
    if (!m_lutMode) {
        if (m_presetUse) m_presetUse->setPresetAmountPercent(percent);
        return;
    }
    const PhotoRef photo = current();
    if (!photo || !m_editing || !photo->settings().basic.extra.lut) return;
    // The settings are changed on a copy and written back whole through Editing, so the LUT itself
    // and the other adjustments stay as they were.
    EditSettings settings = photo->settings();
    settings.basic.extra.lut->amount = percent;
    m_editing->setSettings(settings, photo);
}

void LookPanelState::setScreenWidth(double width) {
    if (width == m_screenWidth) return;
    m_screenWidth = width;
    Q_EMIT geometryChanged();
}

void LookPanelState::setScreenHeight(double height) {
    if (height == m_screenHeight) return;
    m_screenHeight = height;
    Q_EMIT geometryChanged();
}

// Worked out on each read. At the default 390 × 844 there are 4 columns of 82, so one row needs
// 297 with the slider and 259 without; both lie between the floor of about 235 and the cap of 422.
double LookPanelState::panelHeight() const {
    return lookPanelGeometry(m_screenWidth, m_screenHeight, sliderShown()).height;
}

// Depends on the width alone; the slider changes only the height. For 390: (390 - 32 - 3 × 10) / 4
// = 82.
double LookPanelState::cellSize() const { return lookPanelGeometry(m_screenWidth, m_screenHeight, sliderShown()).cell; }

// setAmount() doesn't signal a drag itself, so whoever moves the slider has to bracket the changes
// with beginDrag() and endDrag().
void LookPanelState::beginDrag() {
    if (m_rendering) m_rendering->sliderBegan();
}

void LookPanelState::endDrag() {
    if (m_rendering) m_rendering->sliderEnded();
}

// Only the downloads folder has a hint, and only while nothing in the current mode would fill it.
// A community preset that is just a LUT doesn't count in preset mode, so the hint stays there.
QString LookPanelState::emptyHint() const {
    if (m_folder != "downloaded" || !m_presetUse) return {};
    if (m_lutMode) {
        const bool any = std::ranges::any_of(
            m_choices, [](const LUTChoice& c) { return !c.builtIn && c.imported && fromCommunity(*c.imported); });
        return any ? QString() : translated(QT_TRANSLATE_NOOP("Velmora", "Tìm LUT ở Cộng đồng"));
    }
    const bool any = std::ranges::any_of(
        m_presetUse->presets(), [](const Preset& p) { return !p.builtIn && fromCommunity(p) && !p.lutOnly(); });
    return any ? QString() : translated(QT_TRANSLATE_NOOP("Velmora", "Tìm preset ở Cộng đồng"));
}

// The text appears only once loading is over, no error is set and the count is zero, so it can't
// stand beside a spinner or an error.
QString LookPanelState::communityEmpty() const {
    if (m_store.loading() || !QString::fromStdString(m_store.error().value_or("")).isEmpty() || m_store.count() > 0)
        return {};
    return m_lutMode ? translated(QT_TRANSLATE_NOOP("Velmora", "Chưa có LUT nào trong kho cộng đồng."))
                     : translated(QT_TRANSLATE_NOOP("Velmora", "Chưa có preset nào trong kho cộng đồng."));
}

// The key goes to the defaults and refresh() reads it back through shownFolder(), so the test
// below uses the folder really shown, not the key asked for.
void LookPanelState::openFolder(const QString& key) {
    UserDefaults::shared().setString(m_lutMode ? kLUTGroupKey : kPresetGroupKey, key.toStdString());
    refresh();
    if (m_folder == "community") loadCommunity();
}

// Rebuilds the whole panel from the current state. The order matters: the folder decides the
// actions and cells, and the cells have to be in the model before pictures are requested for them.
void LookPanelState::refresh() {
    // Each mode stores its folder under its own key, so switching modes returns to the folder last
    // open there; the first time it is "builtIn" for LUTs and "mine" for presets.
    const std::string stored = UserDefaults::shared()
                                   .string(m_lutMode ? kLUTGroupKey : kPresetGroupKey)
                                   .value_or(m_lutMode ? "builtIn" : "mine");
    m_folder = shownFolder(stored, modeFolders());
    QVariantList folders;
    for (const LookFolder& f : modeFolders())
        folders.append(QVariantMap{{"key", QString::fromStdString(f.key)},
                                   {"title", translated(f.title)},
                                   {"icon", QString::fromUtf8(f.icon)}});
    m_folders.setRows(folders);
    QVariantList actions;
    const auto action = [&](const char* command, const char* title, const char* icon) {
        actions.append(QVariantMap{
            {"command", QString::fromUtf8(command)}, {"title", translated(title)}, {"icon", QString::fromUtf8(icon)}});
    };
    if (m_lutMode) {
        action("importLUT", QT_TRANSLATE_NOOP("Velmora", "Nhập LUT"), "square.and.arrow.down");
        action("shareLUT", QT_TRANSLATE_NOOP("Velmora", "Chia sẻ"), "square.and.arrow.up");
    } else {
        action("savePreset", QT_TRANSLATE_NOOP("Velmora", "Lưu preset"), "plus");
        action("importPreset", QT_TRANSLATE_NOOP("Velmora", "Nhập preset"), "square.and.arrow.down");
        action("share", QT_TRANSLATE_NOOP("Velmora", "Chia sẻ"), "square.and.arrow.up");
    }
    if (m_folder == "community") action("browse", QT_TRANSLATE_NOOP("Velmora", "Xem tất cả"), "square.grid.2x2");
    m_actions.setRows(actions);
    m_cells.setCells(buildCells());
    // Cached pictures are set right here, before changed() goes out; the others follow one by one.
    requestPictures();
    if (sliderShown()) {
        // The slider reads and writes through these functions rather than holding a value, so it
        // follows whichever mode and photo are current when it is used.
        SliderSpec spec{.read = [this] { return amount(); },
                        .write = [this](double v) { setAmount(v); },
                        .from = 0,
                        .to = 100,
                        .defaultValue = 100,
                        .step = 1};
        // These labels are marked for the context "PhoneTiles" and handed over untranslated,
        // unlike the texts that go through translated().
        m_slider.show(QString::fromUtf8(m_lutMode ? QT_TRANSLATE_NOOP("PhoneTiles", "Độ đậm")
                                                  : QT_TRANSLATE_NOOP("PhoneTiles", "Mức độ")),
                      std::move(spec), true);
    } else {
        m_slider.show({}, std::nullopt, true);
    }
    Q_EMIT changed();
    // The slider may have appeared or gone, which changes the panel's height; the community text
    // in turn depends on the mode.
    Q_EMIT geometryChanged();
    Q_EMIT communityChanged();
}

// Makes the "none" cell first and then the looks of one source: the community store, the LUT
// choices or the presets. Without a photo or presets there are no cells at all. The lookKey ties a
// cell to its cached picture and its ticket across rebuilds, so it must stay the same for the same
// look.
std::vector<LookCellModel::Cell> LookPanelState::buildCells() const {
    std::vector<LookCellModel::Cell> cells;
    const PhotoRef photo = current();
    if (!photo || !m_presetUse) return cells;
    const EditSettings& current = photo->settings();
    const std::optional<LUTRef>& currentLut = current.basic.extra.lut;
    using Kind = LookCellModel::Kind;

    LookCellModel::Cell none;
    none.kind = Kind::None;
    none.lookKey = m_lutMode ? "lut:none" : "none";
    none.name = translated(QT_TRANSLATE_NOOP("Velmora", "Không"));
    none.on = m_lutMode ? !currentLut : !photo->presetID;
    // "None" removes only what the mode is about: in LUT mode the rest of the edit stays, in
    // preset mode PresetUse works out the settings without the preset.
    if (m_lutMode) {
        none.settings = current;
        none.settings.basic.extra.lut.reset();
    } else {
        none.settings = m_presetUse->settingsWithoutPreset(*photo);
    }
    cells.push_back(std::move(none));

    if (m_folder == "community") {
        // A list of the other mode's kind stays hidden until the reload replaces it.
        const CommunityStore::Kind wanted = m_lutMode ? CommunityStore::Kind::LUT : CommunityStore::Kind::Preset;
        if (m_store.kind() != wanted) return cells;
        for (const CommunityItem& item : m_store.items()) {
            LookCellModel::Cell cell;
            cell.kind = Kind::Community;
            cell.lookKey = "c:" + item.id;
            cell.name = QString::fromStdString(item.title);
            // An item already downloaded has a preset of its own, and only then can it be marked
            // as the look in use.
            const std::optional<Preset> got = community::downloaded(*m_presetUse, item);
            cell.downloaded = got.has_value();
            if (got) {
                if (m_lutMode) {
                    const auto lut = lutOf(*got);
                    // LUTs are compared by id, so a cell stays marked after the strength has been
                    // changed.
                    cell.on = lut ? (currentLut && currentLut->id == lut->id) : !currentLut;
                } else {
                    cell.on = photo->presetID == got->id;
                }
            }
            cell.busy = m_fetching == item.id;
            if (item.thumbnailURL) {
                // Only http and https addresses are passed on; with another scheme or an invalid
                // address the cell has no remote picture.
                const QUrl url(QString::fromStdString(*item.thumbnailURL));
                if (url.isValid() && (url.scheme() == u"https" || url.scheme() == u"http"))
                    cell.remoteURL = url.toString();
            }
            // The cell carries the whole item, so a tap can download it and cellShown() can
            // recognise the last one. It gets no settings, and requestPictures() skips it.
            cell.item = item;
            cells.push_back(std::move(cell));
        }
        return cells;
    }

    if (m_lutMode) {
        for (const LUTChoice& choice : m_choices) {
            if (rawValue(groupOf(choice)) != m_folder) continue;
            LookCellModel::Cell cell;
            cell.kind = Kind::LUT;
            cell.lookKey = "lut:" + choice.ref.id;
            // An imported LUT shows the name of its preset, which comes before the name in the
            // reference.
            cell.name = QString::fromStdString(choice.imported ? choice.imported->name : choice.ref.name);
            cell.on = currentLut && currentLut->id == choice.ref.id;
            cell.downloaded = !choice.builtIn && choice.imported && fromCommunity(*choice.imported);
            // The picture shows the photo's present edit with just the LUT exchanged, the same
            // change a tap makes.
            cell.settings = withLUT(current, choice.ref);
            cell.lut = choice.ref;
            cell.preset = choice.imported ? std::optional(choice.imported->id) : std::nullopt;
            cells.push_back(std::move(cell));
        }
        return cells;
    }

    // Stays at Mine if no group's raw value equals the folder key.
    PresetGroup group = PresetGroup::Mine;
    for (PresetGroup g : kPresetGroups)
        if (rawValue(g) == m_folder) group = g;
    // Without an importer or an import preset this is empty, and an empty optional equals no id,
    // so no cell gets the mark.
    const std::optional<Uuid> tetherPreset = m_importer ? m_importer->importSettings().presetID : std::nullopt;
    for (const Preset& preset : m_presetUse->presets()) {
        if (!contains(group, preset)) continue;
        LookCellModel::Cell cell;
        cell.kind = Kind::Preset;
        cell.lookKey = "p:" + preset.id.string();
        // Built-in names are source texts to translate; a user's own names are shown exactly as
        // typed.
        cell.name = preset.builtIn ? translated(preset.name.c_str()) : QString::fromStdString(preset.name);
        cell.on = photo->presetID == preset.id;
        cell.downloaded = fromCommunity(preset);
        cell.tether = tetherPreset == preset.id;
        cell.settings = m_presetUse->settingsApplying(preset, *photo);
        cell.preset = preset.id;
        cells.push_back(std::move(cell));
    }
    return cells;
}

// Sorts each cell into one of three cases: its picture is cached, its render is already waiting,
// or a new one is started. Tickets still wanted move to `kept`, and what remains in m_tickets is
// cancelled. Without a photo or renderer nothing is kept, so all waiting renders are cancelled.
void LookPanelState::requestPictures() {
    const PhotoRef photo = current();
    std::map<std::string, std::shared_ptr<LookThumbs::Ticket>> kept;
    if (photo && m_thumbs) {
        const LookThumbs::Photo from{.id = photo->id, .proxy = photo->proxy, .analysis = photo->analysis};
        for (const LookCellModel::Cell& cell : m_cells.cells()) {
            if (cell.kind == LookCellModel::Kind::Community) continue;
            LookThumbs::Job job{LookThumbs::keyOf(photo->id, cell.lookKey), cell.settings};
            if (const auto image = m_thumbs->cached(job, from)) {
                m_cells.setPicture(cell.lookKey, *image);
                continue;
            }
            if (auto waiting = m_tickets.find(job.key); waiting != m_tickets.end()) {
                kept.insert(*waiting);
                // Taking the ticket out of the old map is what spares it from the cancelling
                // below.
                m_tickets.erase(waiting);
            }
            // Also covers two cells with the same key, which share one render.
            if (kept.contains(job.key)) continue;
            QPointer<LookPanelState> self(this);
            // LookThumbs answers through the event loop and never from inside render(), so the
            // ticket is in m_tickets by the time the callback erases it.
            kept[job.key] = m_thumbs->render(job, from, [self, lookKey = cell.lookKey, key = job.key](QImage image) {
                if (!self) return;
                self->m_tickets.erase(key);
                // A null image means cancelled, nothing to render from, or a failed render; the
                // cell is then left as it is.
                if (!image.isNull()) self->m_cells.setPicture(lookKey, image);
            });
        }
    }
    // Cells that went away before their turn are not rendered.
    for (auto& [key, ticket] : m_tickets) ticket->cancel();
    m_tickets = std::move(kept);
}

void LookPanelState::tap(int row) {
    if (!m_presetUse || row < 0 || row >= m_cells.count()) return;
    // A copy, because acting on the cell can refresh the panel and replace the model's cells while
    // this one is still being read.
    const LookCellModel::Cell cell = m_cells.cell(row);
    switch (cell.kind) {
    case LookCellModel::Kind::None:
        if (m_lutMode) applyLUT(std::nullopt);
        else m_presetUse->removePreset();
        break;
    case LookCellModel::Kind::Preset:
        // The cell holds only the id, so the preset is looked up in the present list; if it has
        // been deleted since, the tap does nothing.
        for (const Preset& preset : m_presetUse->presets())
            if (preset.id == cell.preset) {
                m_presetUse->apply(preset);
                break;
            }
        break;
    case LookCellModel::Kind::LUT:
        if (cell.lut) applyLUT(cell.lut);
        break;
    case LookCellModel::Kind::Community:
        if (cell.item) fetch(*cell.item);
        break;
    }
}

// Asked for at each request instead of being stored, so signing in or out counts from the next
// request on. Without an auth part there is no token.
std::optional<std::string> LookPanelState::token() const { return m_auth ? m_auth->sessionToken() : std::nullopt; }

void LookPanelState::fetch(CommunityItem item) {
    if (m_fetching || !m_presetUse || !m_navigation) return;  // one download at a time
    // Set before refresh(), so the item's cell is rebuilt as busy; it also blocks further taps
    // until the download ends.
    m_fetching = item.id;
    refresh();
    // The mode at the time of the tap, since the user may switch modes during the download.
    const bool lut = m_lutMode;
    // Everything comes in as a parameter and nothing as a capture: parameters live in the
    // coroutine's frame, while the lambda object is a temporary that is gone after this statement.
    [](QPointer<LookPanelState> self, QPointer<PresetUse> presets, QPointer<Navigation> navigation, CommunityItem item,
       std::optional<std::string> token, bool lut) -> QCoro::Task<> {
        auto got = co_await community::download(*presets, *navigation, std::move(item), std::move(token));
        // The screen or its parts may have been destroyed during the wait, and the QPointers then
        // read null.
        if (!self || !presets || !navigation) co_return;
        if (got) {
            if (lut) {
                if (const auto ref = lutOf(*got)) self->applyLUT(ref);
            } else {
                presets->apply(*got);
            }
        } else {
            navigation->setLastMessage(CommunityAPI::message(got.error()));
        }
        // Cleared before refresh(), so the cell is no longer drawn as busy and now shows as
        // downloaded if the fetch worked.
        self->m_fetching.reset();
        self->refresh();
    }(QPointer<LookPanelState>(this), QPointer<PresetUse>(m_presetUse.get()), QPointer<Navigation>(m_navigation.data()),
                                                   std::move(item), token(), lut);
}

void LookPanelState::cellShown(int row) {
    if (m_folder != "community" || row < 0 || row >= m_cells.count()) return;
    const LookCellModel::Cell& cell = m_cells.cell(row);
    // Compared with the store's last item by id, so only the end of the list loads more. The
    // "none" cell has no item and never does.
    if (cell.item && !m_store.items().empty() && cell.item->id == m_store.items().back().id) [[maybe_unused]]
        auto task = m_store.loadMore(token());
}

void LookPanelState::loadCommunity() {
    const CommunityStore::Kind wanted = m_lutMode ? CommunityStore::Kind::LUT : CommunityStore::Kind::Preset;
    // Coming back to the folder keeps a list of the right kind; an empty one is asked for again.
    if (m_store.kind() == wanted && !m_store.items().empty()) return;
    if (m_store.loading()) return;
    // Kind and sort have to be settled before the reload starts.
    if (m_store.kind() != wanted) m_store.setKind(wanted);
    m_store.setSort(CommunityStore::Sort::Popular);
    [[maybe_unused]] auto task = m_store.reload(token());
}

// Reloads without the checks of loadCommunity(), with the kind and sort the store already has.
void LookPanelState::retryCommunity() { [[maybe_unused]] auto task = m_store.reload(token()); }

// Gives the id of the photo's LUT only if the user imported it: built-in LUTs and those from the
// community yield nothing.
std::optional<std::string> LookPanelState::shareableLUT() const {
    const PhotoRef photo = current();
    if (!photo || !photo->settings().basic.extra.lut) return std::nullopt;
    const std::string& id = photo->settings().basic.extra.lut->id;
    for (const LUTChoice& choice : m_choices)
        if (!choice.builtIn && choice.imported && !fromCommunity(*choice.imported) && choice.ref.id == id) return id;
    return std::nullopt;
}

void LookPanelState::setSheet(const CommunityStart& start) {
    // An equal start sends no signal, so showing the same sheet again needs closeSheet() in
    // between.
    if (start == m_sheet) return;
    m_sheet = start;
    Q_EMIT sheetChanged();
}

void LookPanelState::runAction(const QString& command) {
    if (!m_presetUse) return;
    if (command == u"importLUT") {
        m_presetUse->chooseAndImportPresets({"cube"});
    } else if (command == u"shareLUT") {
        // If the photo's LUT can't be shared, the start is made with an empty id.
        setSheet(CommunityStart::shareLUT(QString::fromStdString(shareableLUT().value_or(""))));
    } else if (command == u"savePreset") {
        // Opens the folder of the user's own presets before the signal goes out, so that folder is
        // already showing when the name sheet is opened.
        UserDefaults::shared().setString(kPresetGroupKey, "mine");
        refresh();
        Q_EMIT savePresetRequested();
    } else if (command == u"importPreset") {
        m_presetUse->chooseAndImportPresets({"xmp"});
    } else if (command == u"share") {
        setSheet(CommunityStart::share({}));
    } else if (command == u"browse") {
        setSheet(m_lutMode ? CommunityStart::browseLUTs() : CommunityStart::browse());
    }
}

}  // namespace velmora::ui
