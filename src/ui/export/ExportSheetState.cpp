/*
 * Holds the choices of the export sheet and starts the export. The scope decides which photos are
 * meant, the format, size and naming choices live in the export settings of the exports, and the
 * upload switches live in the user defaults. Signals from the attached parts are passed on as
 * changed, after which texts and button states are computed afresh from the current values. Attach
 * the parts before relying on any result: until hasParts() holds, getters return fallbacks and
 * setters of export settings do nothing. exportNow gathers these choices, signs in to Google where
 * needed and hands the photos over.
 */
#include "export/ExportSheetState.h"

#include "delivery/GoogleDrive.h"
#include "edit/EditSettings.h"
#include "kit/QtText.h"
#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/PhotoCatalog.h"
#include "library/PhotoItem.h"
#include "library/SelectionState.h"
#include "service/AuthManager.h"
#include "util/Localized.h"
#include "util/UserDefaults.h"

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace velmora::ui {
namespace {

// These names are the keys under which the switches are stored; renaming one makes earlier choices
// read as unset.
constexpr const char* kUploadAfterKey = "exportUploadAfter";
constexpr const char* kToNimbraKey = "exportToNimbra";
constexpr const char* kToDriveKey = "exportToDrive";
constexpr const char* kToPhotosKey = "exportToPhotos";
// advancedSummary leaves the file name out while the template equals this text.
constexpr const char* kDefaultTemplate = "{name}_edit";

}  // namespace

ExportSheetState::ExportSheetState(QObject* parent) : QObject(parent) {}
ExportSheetState::~ExportSheetState() = default;

AuthManager* ExportSheetState::auth() const { return m_auth; }
GoogleDrive* ExportSheetState::google() const { return m_google; }

void ExportSheetState::setSelectionState(SelectionState* selectionState) {
    if (!m_selectionState.hold(selectionState)) return;
    // Both the selection and the current photo feed targets(), so either one can change the photo
    // counts, the button and the example name.
    m_selectionState.follow({&SelectionState::selectionChanged, &SelectionState::currentIDChanged}, this,
                            &ExportSheetState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void ExportSheetState::setBrowsing(BrowsingState* browsing) {
    if (!m_browsing.hold(browsing)) return;
    // A new source can change the browsed project, and a new visible list changes the edited and
    // all scopes.
    m_browsing.follow({&BrowsingState::sourceChanged, &BrowsingState::visibleChanged}, this,
                      &ExportSheetState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void ExportSheetState::setCatalog(PhotoCatalog* catalog) {
    // No signal of the catalog is followed; browsedProject and browsedAlbumName look the album up
    // on each call.
    if (!m_catalog.hold(catalog)) return;
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void ExportSheetState::setExports(Exports* exports) {
    if (!m_exports.hold(exports)) return;
    m_exports.follow({&Exports::exportSettingsChanged}, this, &ExportSheetState::changed);
    Q_EMIT partsChanged();
    Q_EMIT changed();
}

void ExportSheetState::setAuth(AuthManager* auth) {
    // The old object is disconnected before the pointer is replaced, since afterwards there would
    // be no way to reach it from here.
    if (m_auth) disconnect(m_auth, nullptr, this, nullptr);
    m_auth = auth;
    if (m_auth) connect(m_auth, &AuthManager::stateChanged, this, &ExportSheetState::changed);
    Q_EMIT changed();
}

void ExportSheetState::setGoogle(GoogleDrive* google) {
    if (m_google) disconnect(m_google, nullptr, this, nullptr);
    m_google = google;
    if (m_google) connect(m_google, &GoogleDrive::changed, this, &ExportSheetState::changed);
    Q_EMIT changed();
}

void ExportSheetState::setDefaults(UserDefaults* defaults) {
    m_defaults = defaults;
    Q_EMIT changed();
}

bool ExportSheetState::flag(const char* key, bool fallback) const {
    // Without defaults of its own the sheet falls back to the library's standard ones, for reading
    // here and for writing in setFlag alike.
    return (m_defaults ? *m_defaults : Library::standardDefaults()).boolean(key, fallback);
}

void ExportSheetState::setFlag(const char* key, bool value) {
    // Asking with the opposite value as fallback makes an unset key look different, so it gets
    // written. Switching the cloud flag on while unset stores true, although toCloud already read
    // true from its own fallback.
    if (flag(key, !value) == value) return;
    (m_defaults ? *m_defaults : Library::standardDefaults()).setBoolean(key, value);
    Q_EMIT changed();
}

// Scopes and targets ----------------------------------------------------------------------------

void ExportSheetState::setScope(int scope) {
    // Relies on Current being the first and All the last scope; anything outside, or the scope
    // already set, raises no signal.
    if (scope < Current || scope > All || scope == m_scope) return;
    m_scope = scope;
    Q_EMIT changed();
}

std::vector<PhotoRef> ExportSheetState::targets(Scope scope) const {
    if (!hasParts()) return {};
    // Gives a list of one photo or of none, so a missing current photo leads to a count of 0 and a
    // disabled button.
    const auto current = [this]() -> std::vector<PhotoRef> {
        if (PhotoRef photo = m_selectionState->current()) return {photo};
        return {};
    };
    switch (scope) {
    case Current: return current();
    case Selected: {
        auto selected = m_selectionState->selectedItems();
        // An empty selection means the current photo.
        return selected.empty() ? current() : selected;
    }
    case Edited: {
        std::vector<PhotoRef> edited;
        for (const PhotoRef& photo : m_browsing->visible())
            if (photo && photo->isEdited()) edited.push_back(photo);
        return edited;
    }
    case All: return m_browsing->visible();
    }
    return {};
}

QVariantList ExportSheetState::scopes() const {
    // Indexed by the scope number, so the order must follow the Scope enum.
    static const char* const labels[] = {
        QT_TRANSLATE_NOOP("Velmora", "Ảnh hiện tại"), QT_TRANSLATE_NOOP("Velmora", "Ảnh đang chọn"),
        QT_TRANSLATE_NOOP("Velmora", "Chỉ ảnh đã chỉnh sửa"), QT_TRANSLATE_NOOP("Velmora", "Tất cả ảnh trong dự án")};
    // With fewer than two photos selected the entry would only repeat what the current photo
    // offers, so it is left out. The other scopes keep their numbers, which is why each entry
    // carries its scope instead of relying on its position.
    const bool offerSelected = hasParts() && m_selectionState->selectedItems().size() >= 2;
    QVariantList list;
    for (int scope = Current; scope <= All; ++scope) {
        if (scope == Selected && !offerSelected) continue;
        list.append(QVariantMap{{QStringLiteral("scope"), scope},
                                {QStringLiteral("label"), text(localized(labels[scope])) + " (" +
                                                              QString::number(targets(Scope(scope)).size()) + ")"}});
    }
    return list;
}

void ExportSheetState::appear() {
    // Chosen anew at each opening: two or more selected photos start on the selection, otherwise
    // the current photo is proposed.
    m_scope = hasParts() && m_selectionState->selection().size() >= 2 ? Selected : Current;
    Q_EMIT changed();
}

// Settings ---------------------------------------------------------------------------------------

namespace {
// A long edge of 0 stands for the original size; 2048 gives "2048 px".
QString sizeText(long long edge) {
    return edge == 0 ? text(localized(QT_TRANSLATE_NOOP("Velmora", "cỡ gốc"))) : QString::number(edge) + " px";
}
}  // namespace

QString ExportSheetState::summary() const {
    if (!hasParts()) return {};
    const ExportSettings& s = m_exports->exportSettings();
    return text(localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh"), targetCount())) + " · " +
           text(ExportSettings::title(s.format)) + " · " + sizeText(s.longEdge) + " · " +
           text(ExportSettings::title(s.colorSpace));
}

// Changes a copy of the settings and hands it back only if something differs, so setting the same
// value again does not reach setExportSettings. It declares s and before and may return early, so
// use it once, as the last step of a void method. A comma in the body has to sit inside
// parentheses, as in the clamp call of setQuality, or the preprocessor splits the argument.
#define VELMORA_EDIT_SETTINGS(body)                 \
    if (!hasParts()) return;                        \
    ExportSettings s = m_exports->exportSettings(); \
    const ExportSettings before = s;                \
    body;                                           \
    if (!(s == before)) m_exports->setExportSettings(std::move(s));

int ExportSheetState::format() const { return hasParts() ? int(m_exports->exportSettings().format) : 0; }
void ExportSheetState::setFormat(int format) {
    // The number comes from the position in formatTitles, so it is checked against the same list
    // before it is cast to the enum.
    if (format < 0 || format >= int(ExportSettings::allFormats.size())) return;
    VELMORA_EDIT_SETTINGS(s.format = ExportSettings::Format(format))
}
QStringList ExportSheetState::formatTitles() {
    QStringList titles;
    for (auto format : ExportSettings::allFormats) titles.append(text(ExportSettings::title(format)));
    return titles;
}
bool ExportSheetState::showsQuality() const {
    const auto f = ExportSettings::Format(format());
    return f == ExportSettings::Format::Jpeg || f == ExportSettings::Format::Heic;
}
double ExportSheetState::quality() const { return hasParts() ? m_exports->exportSettings().quality : 0.92; }
void ExportSheetState::setQuality(double quality) {
    // NaN would pass through the clamp unchanged and, being unequal to itself, would look like a
    // change each time. Infinite values are turned away too; finite ones are limited, so 0.3
    // becomes 0.5.
    if (!std::isfinite(quality)) return;
    VELMORA_EDIT_SETTINGS(s.quality = std::clamp(quality, 0.5, 1.0))
}
// Cut off, not rounded: 0.925 shows as 92.
int ExportSheetState::qualityNumber() const { return int(std::trunc(quality() * 100)); }

int ExportSheetState::sizeIndex() const {
    const long long edge = hasParts() ? m_exports->exportSettings().longEdge : 0;
    for (int i = 0; i < int(std::size(kSizes)); ++i)
        if (kSizes[i] == edge) return i;
    // The stored edge is none of the offered sizes, so no entry is marked.
    return -1;
}
void ExportSheetState::setSizeIndex(int index) {
    if (index < 0 || index >= int(std::size(kSizes))) return;
    VELMORA_EDIT_SETTINGS(s.longEdge = kSizes[index])
}
// Built from kSizes in order, so a position in this list is the index that setSizeIndex expects.
QStringList ExportSheetState::sizeTitles() {
    QStringList titles;
    for (long long edge : kSizes)
        titles.append(edge == 0
                          ? text(localized(QT_TRANSLATE_NOOP("Velmora", "Gốc (đầy đủ)")))
                          : text(localized(QT_TRANSLATE_NOOP("Velmora", "Cạnh dài %lld px"), {std::to_string(edge)})));
    return titles;
}

int ExportSheetState::colorSpace() const { return hasParts() ? int(m_exports->exportSettings().colorSpace) : 0; }
void ExportSheetState::setColorSpace(int space) {
    if (space < 0 || space >= int(ExportSettings::allColorSpaces.size())) return;
    VELMORA_EDIT_SETTINGS(s.colorSpace = ExportSettings::ColorSpace(space))
}
QStringList ExportSheetState::colorSpaceTitles() {
    QStringList titles;
    for (auto space : ExportSettings::allColorSpaces) titles.append(text(ExportSettings::title(space)));
    return titles;
}

QString ExportSheetState::nameTemplate() const {
    return hasParts() ? text(m_exports->exportSettings().nameTemplate) : QString();
}
void ExportSheetState::setNameTemplate(const QString& value) {
    VELMORA_EDIT_SETTINGS(s.nameTemplate = value.toStdString())
}
// Reads true while the parts are not attached, as does revealAfterExport.
bool ExportSheetState::keepMetadata() const { return !hasParts() || m_exports->exportSettings().keepMetadata; }
void ExportSheetState::setKeepMetadata(bool keep) { VELMORA_EDIT_SETTINGS(s.keepMetadata = keep) }
bool ExportSheetState::revealAfterExport() const {
    return !hasParts() || m_exports->exportSettings().revealAfterExport;
}
void ExportSheetState::setRevealAfterExport(bool reveal) { VELMORA_EDIT_SETTINGS(s.revealAfterExport = reveal) }
// Clearing the path is what returns to the default folder; folderFixed is then false.
void ExportSheetState::useDefaultFolder() { VELMORA_EDIT_SETTINGS(s.folderPath.reset()) }

#undef VELMORA_EDIT_SETTINGS

void ExportSheetState::chooseFolder() {
    if (hasParts()) m_exports->chooseExportFolder();
}

QString ExportSheetState::folder() const {
    // The current photo is passed along, so the folder shown may change with it.
    return hasParts() ? text(m_exports->exportFolder(m_selectionState->current()).string()) : QString();
}
bool ExportSheetState::folderFixed() const { return hasParts() && m_exports->exportSettings().folderPath.has_value(); }

QString ExportSheetState::advancedSummary() const {
    if (!hasParts()) return {};
    const ExportSettings& s = m_exports->exportSettings();
    QStringList parts;
    // Only departures from the usual choices are named. With sRGB, the default template and no
    // fixed folder, but metadata switched off, the text is just "Không giữ EXIF".
    if (s.colorSpace != ExportSettings::ColorSpace::SRGB) parts.append(text(ExportSettings::title(s.colorSpace)));
    if (s.nameTemplate != kDefaultTemplate)
        parts.append(text(localized(QT_TRANSLATE_NOOP("Velmora", "Tên file"))) + ": " + text(s.nameTemplate));
    if (!s.keepMetadata) parts.append(text(localized(QT_TRANSLATE_NOOP("Velmora", "Không giữ EXIF"))));
    if (s.folderPath)
        parts.append(text(localized(QT_TRANSLATE_NOOP("Velmora", "Thư mục"))) + ": " +
                     text(m_exports->exportFolder(m_selectionState->current()).filename().string()));
    // With nothing to report, the line lists what can be set here instead of staying blank.
    if (parts.isEmpty()) return text(localized(QT_TRANSLATE_NOOP("Velmora", "Hệ màu, tên file, EXIF, thư mục")));
    return parts.join(QStringLiteral(" · "));
}

QString ExportSheetState::example() const {
    if (!hasParts()) return {};
    const PhotoRef current = m_selectionState->current();
    // A sample file name stands in when no photo is current, so the template can still be
    // previewed.
    const std::filesystem::path source = current ? current->url : std::filesystem::path("P1000123.JPG");
    return text(m_exports->exportSettings().fileName(source, 1));
}

// Delivery ----------------------------------------------------------------------------------------

bool ExportSheetState::uploadAfter() const { return flag(kUploadAfterKey, false); }
void ExportSheetState::setUploadAfter(bool on) { setFlag(kUploadAfterKey, on); }
bool ExportSheetState::toCloud() const { return flag(kToNimbraKey, true); }
void ExportSheetState::setToCloud(bool on) { setFlag(kToNimbraKey, on); }
bool ExportSheetState::toDrive() const { return flag(kToDriveKey, false); }
void ExportSheetState::setToDrive(bool on) { setFlag(kToDriveKey, on); }
bool ExportSheetState::toPhotos() const { return flag(kToPhotosKey, false); }
void ExportSheetState::setToPhotos(bool on) { setFlag(kToPhotosKey, on); }

// Gives null unless an album is being browsed, the catalog knows it and it is a session; callers
// have to test the result.
const Album* ExportSheetState::browsedProject() const {
    if (!hasParts() || m_browsing->source().kind != LibrarySource::Kind::Album) return nullptr;
    const Album* album = m_catalog->album(m_browsing->source().albumID);
    return album && album->kind.isSession() ? album : nullptr;
}

QString ExportSheetState::browsedAlbumName() const {
    if (!hasParts() || m_browsing->source().kind != LibrarySource::Kind::Album) return QStringLiteral("…");
    const Album* album = m_catalog->album(m_browsing->source().albumID);
    return album ? text(album->name) : QStringLiteral("…");
}

bool ExportSheetState::googleConnected() const { return m_google && m_google->tokens().has_value(); }
// Implies googleConnected, so a photos grant alone is enough to skip both sign-ins in exportNow.
bool ExportSheetState::photosGranted() const { return googleConnected() && m_google->photosGranted(); }
QString ExportSheetState::accountLabel() const { return m_google ? text(m_google->account().value_or("")) : QString(); }

// Needs a session token as well as a browsed project, which is why cloudSubtitle may use
// browsedProject() without testing it once this is true.
bool ExportSheetState::canCloud() const { return m_auth && m_auth->sessionToken().has_value() && browsedProject(); }

QString ExportSheetState::cloudSubtitle() const {
    if (!canCloud()) return text(localized(QT_TRANSLATE_NOOP("Velmora", "Cần đăng nhập và mở một dự án (phiên chụp)")));
    if (browsedProject()->live)
        return text(localized(QT_TRANSLATE_NOOP("Velmora", "Thay vào album của phiên chụp (khách thấy bản mới)")));
    return text(localized(QT_TRANSLATE_NOOP("Velmora", "Album “Ảnh đã chỉnh” của dự án, gửi link cho khách")));
}

QString ExportSheetState::driveSubtitle() const {
    if (!googleConnected()) return text(localized(QT_TRANSLATE_NOOP("Velmora", "Kết nối Google khi xuất")));
    return "Velmora/" + browsedAlbumName() + " · " + accountLabel();
}

QString ExportSheetState::photosSubtitle() const {
    if (!photosGranted()) return text(localized(QT_TRANSLATE_NOOP("Velmora", "Kết nối Google Photos khi xuất")));
    return QStringLiteral("Album “Velmora · ") + browsedAlbumName() + QStringLiteral("” · ") + accountLabel();
}

// The main switch alone is not enough: with uploadAfter on and no destination chosen, the export
// stays local and the button says so.
bool ExportSheetState::uploading() const { return uploadAfter() && (toCloud() || toDrive() || toPhotos()); }

QString ExportSheetState::buttonTitle() const {
    return text(localizedCount(uploading() ? QT_TRANSLATE_N_NOOP("Velmora", "Xuất & gửi lên %n ảnh")
                                           : QT_TRANSLATE_N_NOOP("Velmora", "Xuất %n ảnh"),
                               targetCount()));
}

QString ExportSheetState::buttonSymbol() const {
    return uploading() ? QStringLiteral("icloud.and.arrow.up") : QStringLiteral("square.and.arrow.up");
}

bool ExportSheetState::buttonEnabled() const {
    // Nothing to export, or an export still being started.
    if (targetCount() == 0 || m_exporting) return false;
    if (m_google && m_google->connecting()) return false;
    // Blocks only a chosen cloud upload that cannot run. A missing Google sign-in does not block,
    // since exportNow asks for it.
    return !(uploading() && toCloud() && !canCloud());
}

void ExportSheetState::presetFromProject() {
    const Album* project = browsedProject();
    // Without a project the stored switches are left as they are.
    if (!project) return;
    const bool cloud = project->live.has_value() || project->delivery.has_value();
    const bool drive = project->googleDriveAuto.value_or(false);
    setToCloud(cloud);
    setToDrive(drive);
    // A project with a live album but no automatic Drive gives cloud on, Drive off and upload on.
    // One with neither turns uploading off. The photos switch is not touched, and the values are
    // stored like those set by hand.
    setUploadAfter(cloud || drive);
}

void ExportSheetState::exportNow() {
    if (!buttonEnabled() || !hasParts()) return;
    // Set before the coroutine starts, so buttonEnabled turns a second call away while a sign-in
    // is still waiting.
    m_exporting = true;
    Q_EMIT changed();
    QPointer<ExportSheetState> self(this);
    // The pointer is a parameter because parameters are copied into the coroutine, while the
    // captures of this temporary lambda would be gone after the first suspension. It becomes null
    // if the sheet is destroyed during a sign-in.
    [](QPointer<ExportSheetState> self) -> QCoro::Task<> {
        // The destinations are fixed here, before any waiting; the photos are read only after
        // sign-in, from the scope and selection of that moment.
        const bool delivering = self->uploading();
        const bool drive = delivering && self->toDrive();
        const bool cloud = delivering && self->toCloud() && self->canCloud();
        bool photos = false;
        bool signedIn = true;
        if (delivering && self->toPhotos()) {
            if (self->photosGranted()) {
                photos = true;
            } else if (self->m_google) {
                // The argument asks for photos access as well; the Drive sign-in below passes
                // false.
                signedIn = co_await self->m_google->connectAccount(true);
                photos = signedIn;
            } else {
                signedIn = false;
            }
        }
        // Runs only if no photos sign-in has settled the matter. With Drive and photos both wanted
        // and no connection yet, the first sign-in serves both and this one is skipped.
        if (self && signedIn && !photos && drive && !self->googleConnected()) {
            if (self->m_google) signedIn = co_await self->m_google->connectAccount(false);
            else signedIn = false;
        }
        if (!self) co_return;
        // Cleared whether or not the sign-in succeeded, so the button can be used again after a
        // refusal.
        self->m_exporting = false;
        // A failed sign-in cancels the whole export, the local files included, and finished then
        // reports false.
        if (signedIn && self->hasParts())
            self->m_exports->exportPhotos(self->targets(Scope(self->m_scope)),
                                          {.upload = drive, .toNimbra = cloud, .toPhotos = photos});
        Q_EMIT self->changed();
        Q_EMIT self->finished(signedIn);
    }(self);
}

}  // namespace velmora::ui
