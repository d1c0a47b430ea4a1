/*
 * Drives a sheet that looks for the original files of the photos a client hearted and copies them
 * into one folder. setUp() fills in the places and the destination, then open() connects the
 * signals and starts the first search. Each search reads the hearted names, loaded once, and turns
 * them into rows; files() derives the copy list from those rows and the unticked names. Searches
 * are numbered, so the result of an outdated one is dropped. The copy's progress and result stay
 * in the ClientSelection and are read from there on each call.
 */
#include "export/OriginalsCopyState.h"

#include "delivery/FileTypes.h"
#include "delivery/OriginalsFolders.h"
#include "delivery/VolumeMonitor.h"
#include "kit/QtText.h"
#include "library/Browsing.h"
#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/Importer.h"
#include "library/Navigation.h"
#include "service/OffMainThread.h"
#include "util/Localized.h"
#include "util/UserDefaults.h"
#include "util/Uuid.h"

#include <QDesktopServices>
#include <QDir>

#include <algorithm>
#include <system_error>

#include <qcoro/qcorotask.h>

namespace velmora::ui {
namespace fs = std::filesystem;
namespace {

constexpr const char* kJpegKey = "copyOriginalsJPEG";
const char* const kRawFolder = "Da chon RAW";
const char* const kJpegFolder = "Da chon JPEG";

std::string number(long long value) { return std::to_string(value); }

// Compares paths as written, without asking the disk, so one folder spelled two ways counts as
// two. That is why addFolders() passes each folder through standardPath first.
bool contains(const std::vector<fs::path>& list, const fs::path& path) {
    return std::find(list.begin(), list.end(), path) != list.end();
}

QString shortPath(const fs::path& path) {
    return homeShortened(QString::fromStdString(path.string()), QDir::homePath());
}

}  // namespace

OriginalsCopyState::OriginalsCopyState(QObject* parent) : QObject(parent) {}

OriginalsCopyState::~OriginalsCopyState() {
    // Matters for an object destroyed while still open; after close() the list is empty.
    for (const auto& connection : m_connections) disconnect(connection);
}

ClientSelection& OriginalsCopyState::selection() const {
    return m_selection ? *m_selection : ClientSelection::shared();
}
VolumeMonitor& OriginalsCopyState::volumes() const { return m_volumes ? *m_volumes : VolumeMonitor::system(); }
UserDefaults& OriginalsCopyState::defaults() const { return m_defaults ? *m_defaults : UserDefaults::shared(); }

// open() connects to the objects in use at that moment and these setters do not reconnect, so set
// them before opening.
void OriginalsCopyState::setSelection(ClientSelection* selection) { m_selection = selection; }
void OriginalsCopyState::setVolumes(VolumeMonitor* volumes) { m_volumes = volumes; }
void OriginalsCopyState::setProject(ProjectParts parts, std::string projectId) {
    m_browsing = parts.browsing;
    m_exports = parts.exports;
    m_navigation = parts.navigation;
    m_importer = parts.importer;
    m_projectId = std::move(projectId);
}

// Only prepares the state; the search starts with open(). The folder name follows the remembered
// mode: base folder "/p/Anh" gives "/p/Anh/Da chon JPEG" in JPEG mode and "/p/Anh/Da chon RAW"
// otherwise. All current cards and the project folder, if there is one, start as ticked sources.
void OriginalsCopyState::setUp(const QString& gallery, const QString& title, const QString& baseFolder,
                               const QString& projectFolder) {
    m_gallery = gallery.toStdString();
    m_title = title;
    // An empty folder stays an empty path, because showPlaces() and the sources below test for
    // that to know there is no project folder.
    m_projectFolder = projectFolder.isEmpty() ? fs::path() : standardPath(projectFolder.toStdString());
    m_jpeg = defaults().boolean(kJpegKey, false);
    m_destination = standardPath(baseFolder.toStdString()) / (m_jpeg ? kJpegFolder : kRawFolder);
    m_cards = ClientSelection::cards(volumes());
    std::vector<fs::path> sources = m_cards;
    if (!m_projectFolder.empty()) sources.push_back(m_projectFolder);
    m_sources = std::move(sources);
    showPlaces();
    Q_EMIT setUpChanged();
    Q_EMIT modeChanged();
    Q_EMIT destinationChanged();
    Q_EMIT sourcesChanged();
}

void OriginalsCopyState::open() {
    if (m_open) return;
    m_open = true;
    ClientSelection& model = selection();
    // Clears the result left from an earlier opening, but a copy still running keeps its state, so
    // the reopened sheet goes on showing its progress.
    if (!model.copying()) model.clearCopyResult();
    m_connections.push_back(connect(&model, &ClientSelection::copyingChanged, this, &OriginalsCopyState::copyChanged));
    m_connections.push_back(
        connect(&model, &ClientSelection::copyResultChanged, this, &OriginalsCopyState::copyChanged));
    // A changed error is announced through namesChanged, not through a signal of its own.
    m_connections.push_back(connect(&model, &ClientSelection::errorChanged, this, &OriginalsCopyState::namesChanged));
    m_connections.push_back(
        connect(&volumes(), &VolumeMonitor::volumesChanged, this, &OriginalsCopyState::cardsChanged));
    Q_EMIT copyChanged();
    startScan();
}

void OriginalsCopyState::close() {
    if (!m_open) return;
    m_open = false;
    ++m_scanNumber;  // a search still running is dropped
    for (const auto& connection : m_connections) disconnect(connection);
    m_connections.clear();
    // The dropped search returns without touching the flag, so it has to be cleared here.
    setScanning(false);
}

// Keeps the user's choice across card changes. With cards A and B, B unticked, and a folder F, the
// sources are A and F. Inserting C gives A, F and C, since a new card starts ticked; B stays
// unticked. Removing A then leaves F and C.
void OriginalsCopyState::cardsChanged() {
    const std::vector<fs::path> now = ClientSelection::cards(volumes());
    std::vector<fs::path> sources = m_sources;
    std::erase_if(sources, [&](const fs::path& source) { return contains(m_cards, source) && !contains(now, source); });
    for (const fs::path& card : now)
        if (!contains(m_cards, card) && !contains(sources, card)) sources.push_back(card);
    // Must come before setSources(), whose showPlaces() builds the card rows from m_cards.
    m_cards = now;
    setSources(std::move(sources));
}

void OriginalsCopyState::setSources(std::vector<fs::path> sources) {
    const bool changed = sources != m_sources;
    m_sources = std::move(sources);
    // Runs even when the sources are the same: pulling out an unticked card changes the list of
    // places but not what is searched.
    showPlaces();
    if (!changed) return;
    Q_EMIT sourcesChanged();
    startScan();
}

// Lists all cards first, ticked or not, then the added folders. A folder has a row only while it
// is a source, so its tick is always true.
void OriginalsCopyState::showPlaces() {
    std::vector<OriginalsSources::Entry> entries;
    for (const fs::path& card : m_cards)
        entries.push_back({card, QString::fromStdString(standardPath(card).filename().string()),
                           say(QT_TRANSLATE_NOOP("Velmora", "Thẻ nhớ")), contains(m_sources, card), true});
    for (const fs::path& folder : m_sources) {
        // A ticked card is also in m_sources and would otherwise appear twice.
        if (contains(m_cards, folder)) continue;
        const QString name = !m_projectFolder.empty() && folder == m_projectFolder
                                 ? say(QT_TRANSLATE_NOOP("Velmora", "Thư mục phiên"))
                                 : QString::fromStdString(standardPath(folder).filename().string());
        entries.push_back({folder, name, shortPath(folder), true, false});
    }
    m_places.show(std::move(entries));
}

void OriginalsCopyState::toggleCard(const QString& path) {
    const fs::path card = path.toStdString();
    std::vector<fs::path> sources = m_sources;
    if (contains(sources, card)) std::erase(sources, card);
    else sources.push_back(card);
    setSources(std::move(sources));
}

// Unlike an unticked card, a removed folder disappears from the list. A path that is not a source
// changes nothing and starts no search.
void OriginalsCopyState::removeFolder(const QString& path) {
    std::vector<fs::path> sources = m_sources;
    std::erase(sources, fs::path(path.toStdString()));
    setSources(std::move(sources));
}

void OriginalsCopyState::addFolders(const QList<QUrl>& folders) {
    std::vector<fs::path> sources = m_sources;
    for (const QUrl& url : folders) {
        if (!url.isLocalFile()) continue;
        const fs::path folder = standardPath(url.toLocalFile().toStdString());
        std::error_code error;
        // With the error code, a folder that can't be read counts as not a directory instead of
        // throwing. Folders already among the sources, including ones added earlier in this loop,
        // are skipped.
        if (!fs::is_directory(folder, error) || contains(sources, folder)) continue;
        sources.push_back(folder);
    }
    // One call after the loop, so dropping several folders starts a single search.
    setSources(std::move(sources));
}

void OriginalsCopyState::setJpeg(bool jpeg) {
    if (jpeg == m_jpeg) return;
    m_jpeg = jpeg;
    defaults().setBoolean(kJpegKey, jpeg);
    const std::string last = m_destination.filename().string();
    // Only a destination ending in one of the two standard names follows the mode: "/p/Da chon
    // RAW" becomes "/p/Da chon JPEG", while a chosen "/p/Khach" stays as it is.
    if (last == kRawFolder || last == kJpegFolder) {
        m_destination = m_destination.parent_path() / (jpeg ? kJpegFolder : kRawFolder);
        Q_EMIT destinationChanged();
    }
    // The ticks were made for the other mode's files, so every row starts ticked again.
    m_unchecked.clear();
    Q_EMIT modeChanged();
    Q_EMIT filesChanged();
    startScan();
}

// Needs no new search: the rows already carry their sidecars, and files() decides whether to
// include them.
void OriginalsCopyState::setWithSidecars(bool on) {
    if (on == m_withSidecars) return;
    m_withSidecars = on;
    Q_EMIT filesChanged();
}

void OriginalsCopyState::setFilter(Filter filter) {
    if (filter == m_filter) return;
    m_filter = filter;
    // Filters the rows already held in m_allRows, so switching the filter never searches again.
    showRows();
    Q_EMIT filterChanged();
}

void OriginalsCopyState::toggleRow(const QString& name) {
    const std::string key = name.toStdString();
    // The set holds the unticked names, so a name not in it is ticked. erase() returns 0 when the
    // name was absent, and it is then added.
    if (!m_unchecked.erase(key)) m_unchecked.insert(key);
    m_rows.recheck(m_unchecked);
    Q_EMIT filesChanged();
}

// Takes the chosen folder itself and appends no RAW or JPEG subfolder.
void OriginalsCopyState::setDestination(const QUrl& folder) {
    if (!folder.isLocalFile()) return;
    m_destination = standardPath(folder.toLocalFile().toStdString());
    Q_EMIT destinationChanged();
}

// The search -------------------------------------------------------------------------------------

void OriginalsCopyState::startScan() {
    // While closed, changes to the sources or the mode are only stored; open() searches with them
    // later.
    if (!m_open) return;
    // The coroutine goes on after its task object is dropped. Raising the number first makes every
    // earlier search outdated.
    [[maybe_unused]] auto task = scan(++m_scanNumber);
}

// Fetches the gallery's details and photos one after the other. The object may be destroyed during
// either wait, so self is tested after each one before a member is touched.
QCoro::Task<> OriginalsCopyState::loadNames() {
    QPointer<OriginalsCopyState> self(this);
    ClientSelection& model = selection();
    const std::string gallery = m_gallery;
    co_await model.refresh(gallery);
    if (!self) co_return;
    std::vector<std::string> names;
    // A gallery without details gives an empty list, not an unset one, so scan() counts the names
    // as loaded and does not fetch them again.
    if (const auto detail = model.details().find(gallery); detail != model.details().end())
        names = detail->second.hearted;
    const auto photos = co_await model.photos(gallery);
    if (!self) co_return;
    // A thumbnail address already known for a photo is kept.
    if (photos)
        for (const auto& photo : photos->photos)
            if (auto url = model.thumbURL(gallery, photo); url && !m_thumbs.contains(photo.n)) m_thumbs[photo.n] = *url;
    // Set only after both waits, because scan() takes a set m_names as the sign that loading is
    // over.
    m_names = std::move(names);
    Q_EMIT namesChanged();
}

// Runs one numbered search. The first one also loads the names; without names or sources it
// finishes at once, and otherwise findOriginals does the work away from this object.
QCoro::Task<> OriginalsCopyState::scan(quint64 number) {
    QPointer<OriginalsCopyState> self(this);
    if (!m_names) {
        // If search 1 is waiting for the names and a ticked card starts search 2, search 2 ends
        // here. Search 1 then takes over number 2 and goes on with the current sources and mode.
        if (m_loadingNames) co_return;  // the loading search goes on with the newest key
        m_loadingNames = true;
        setScanning(true);
        co_await loadNames();
        if (!self) co_return;
        // Cleared before the test for a closed sheet; otherwise a search that loaded the names
        // while the sheet closed would block loading for good.
        m_loadingNames = false;
        number = m_scanNumber;
        if (!m_open) co_return;
    }
    if (m_names->empty()) {
        applyRows({}, false);
        setScanning(false);
        Q_EMIT scanFinished();
        co_return;
    }
    // With nowhere to look, each name still gets a row without a match. Passing false for
    // `searched` makes the header show the plain count instead of "0/12".
    if (m_sources.empty()) {
        std::vector<OriginalsRow> rows;
        for (const std::string& name : *m_names) {
            PickResult result;
            result.pick = fs::path("/") / name;
            rows.push_back({name, std::move(result)});
        }
        applyRows(std::move(rows), false);
        setScanning(false);
        Q_EMIT scanFinished();
        co_return;
    }
    setScanning(true);
    // Folders handed to the search to leave out: the destination, and the export folder that
    // localFiles() may append. The call must therefore come before the list is moved into the
    // lambda.
    std::vector<fs::path> skipping{m_destination};
    ClientSelection::LocalFiles local = localFiles(skipping);
    // Named, not a temporary of the co_await: g++ 12 destroys such a temporary twice.
    auto search = [names = *m_names, jpeg = m_jpeg, local = std::move(local), roots = m_sources,
                   skipping = std::move(skipping)] {
        // Works on captured copies, so the main thread may change the names, mode and sources
        // meanwhile.
        return ClientSelection::findOriginals(names, jpeg, local, roots, skipping);
    };
    auto future = offMainThread(std::move(search));
    auto results = co_await future;
    if (!self) co_return;
    // A newer search runs (and clears `scanning` when it ends), or the sheet was closed.
    if (number != m_scanNumber) co_return;
    std::vector<OriginalsRow> rows;
    // Results are matched to names by position; the smaller size keeps the index inside both
    // lists.
    for (std::size_t i = 0; i < std::min(m_names->size(), results.size()); ++i)
        rows.push_back({(*m_names)[i], std::move(results[i])});
    applyRows(std::move(rows), true);
    setScanning(false);
    Q_EMIT scanFinished();
}

// Maps the upper-cased stem of each photo in the project's album to its file. If two photos share
// a stem, the later one wins. Without a browsing state, exports or a valid project id the map is
// empty and the search has only its source folders.
ClientSelection::LocalFiles OriginalsCopyState::localFiles(std::vector<fs::path>& skipping) const {
    ClientSelection::LocalFiles local;
    if (!m_browsing || !m_exports || m_projectId.empty()) return local;
    const auto id = Uuid::parse(m_projectId);
    if (!id) return local;
    const auto photos = m_browsing->photos(LibrarySource::album(*id));
    for (const PhotoRef& photo : photos) local[upperStem(photo->url.filename().string())] = photo->url;
    // The export folder is taken from the first photo, so an empty album adds none.
    if (!photos.empty()) skipping.push_back(m_exports->exportFolder(photos.front()));
    return local;
}

void OriginalsCopyState::applyRows(std::vector<OriginalsRow> rows, bool searched) {
    m_allRows = std::move(rows);
    m_searched = searched;
    // The row model is refreshed before the signals, so listeners find the new rows in place.
    showRows();
    Q_EMIT rowsChanged();
    Q_EMIT filesChanged();
}

void OriginalsCopyState::showRows() {
    std::vector<OriginalsRow> visible;
    // Missing shows rows without a match, Review shows rows with a note. m_allRows stays complete,
    // so files(), copy() and the counts don't depend on the filter.
    for (const OriginalsRow& row : m_allRows) {
        const bool shown = m_filter == Filter::All || (m_filter == Filter::Missing && !row.result.match) ||
                           (m_filter == Filter::Review && row.result.note);
        if (shown) visible.push_back(row);
    }
    m_rows.show(std::move(visible), m_unchecked, m_thumbs);
}

void OriginalsCopyState::setScanning(bool scanning) {
    // Signals only a real change, so the search and close() may both clear the flag.
    if (scanning == m_scanning) return;
    m_scanning = scanning;
    Q_EMIT scanningChanged();
}

// Derived values ----------------------------------------------------------------------------------

int OriginalsCopyState::foundCount() const {
    return int(std::count_if(m_allRows.begin(), m_allRows.end(),
                             [](const auto& row) { return row.result.match.has_value(); }));
}

int OriginalsCopyState::reviewCount() const {
    return int(
        std::count_if(m_allRows.begin(), m_allRows.end(), [](const auto& row) { return row.result.note.has_value(); }));
}

// Builds the copy list in row order from ticked rows with a match. A file reached through two
// names, or a sidecar shared by two rows, is taken once. Sidecars are added only in RAW mode.
std::vector<SourceFile> OriginalsCopyState::files() const {
    std::vector<SourceFile> list;
    std::set<fs::path> taken;
    const auto take = [&](const SourceFile& file) {
        if (taken.insert(file.url).second) list.push_back(file);
    };
    for (const OriginalsRow& row : m_allRows) {
        if (!row.result.match || m_unchecked.contains(row.name)) continue;
        take(*row.result.match);
        if (m_withSidecars && !m_jpeg)
            for (const SourceFile& sidecar : row.result.sidecars) take(sidecar);
    }
    return list;
}

// Counts files, not photos: two ticked RAW rows, one of them with an .xmp, read "Chép 3 tệp"
// followed by their total size.
QString OriginalsCopyState::copyButtonText() const {
    const auto list = files();
    if (list.empty()) return say(QT_TRANSLATE_NOOP("Velmora", "Chép file gốc"));
    std::int64_t bytes = 0;
    for (const SourceFile& file : list) bytes += file.size;
    return say(QT_TRANSLATE_NOOP("Velmora", "Chép %lld tệp · %@"),
               {number(list.size()), fileSizeText(bytes).toStdString()});
}

QString OriginalsCopyState::modeHint() const {
    return m_jpeg ? say(QT_TRANSLATE_NOOP(
                        "Velmora", "Chép JPEG gốc của máy ảnh (đủ độ phân giải), không phải bản đã gửi lên album."))
                  : say(QT_TRANSLATE_NOOP("Velmora", "Chép RAW của ảnh khách chọn, kèm .xmp nếu có."));
}

QString OriginalsCopyState::foundText() const {
    return say(QT_TRANSLATE_NOOP("Velmora", "Tìm thấy file gốc của %lld/%lld ảnh"),
               {number(foundCount()), number(rowCount())});
}
QString OriginalsCopyState::missingText() const {
    return say(QT_TRANSLATE_NOOP("Velmora", "%lld ảnh không thấy file gốc"), {number(missingCount())});
}
QString OriginalsCopyState::reviewText() const {
    return say(QT_TRANSLATE_NOOP("Velmora", "%lld ảnh nên xem lại"), {number(reviewCount())});
}
QString OriginalsCopyState::heartsText() const {
    return say(QT_TRANSLATE_NOOP("Velmora", "Khách đã tim %lld ảnh"), {number(nameCount())});
}
QString OriginalsCopyState::headerCountText() const {
    // With 9 of 12 found this reads "9/12 có file gốc"; before a search, or without sources, it is
    // "12 ảnh".
    if (m_searched)
        return say(QT_TRANSLATE_NOOP("Velmora", "%lld/%lld có file gốc"), {number(foundCount()), number(rowCount())});
    return say(QT_TRANSLATE_NOOP("Velmora", "%lld ảnh"), {number(rowCount())});
}

QString OriginalsCopyState::destinationName() const {
    return QString::fromStdString(m_destination.filename().string());
}
QString OriginalsCopyState::destinationParent() const { return shortPath(m_destination.parent_path()); }

bool OriginalsCopyState::copying() const { return selection().copying().has_value(); }
double OriginalsCopyState::copyDone() const {
    const auto& running = selection().copying();
    return running ? double(running->done) : 0;
}
double OriginalsCopyState::copyTotal() const {
    const auto& running = selection().copying();
    // Never below 1, so a progress bar has a valid range even when nothing is to be copied or no
    // copy runs.
    return running ? double(std::max<std::int64_t>(running->total, 1)) : 1;
}
QString OriginalsCopyState::progressText() const {
    const auto& running = selection().copying();
    if (!running) return {};
    return say(QT_TRANSLATE_NOOP("Velmora", "Đang chép %lld/%lld · %@"),
               {number(running->done), number(running->total), fileSizeText(running->bytes).toStdString()});
}

// A result still held while another copy runs stays hidden until that copy ends.
bool OriginalsCopyState::hasResult() const { return selection().copyResult().has_value() && !copying(); }

QString OriginalsCopyState::resultText() const {
    const auto& result = selection().copyResult();
    if (!result) return {};
    // Parts with a zero count are left out: 12 copied, 3 skipped and 0 failed give "Đã chép 12 tệp
    // · 3 đã có sẵn".
    QString line = say(QT_TRANSLATE_NOOP("Velmora", "Đã chép %lld tệp"), {number(result->copied)});
    if (result->skipped >= 1) line += say(QT_TRANSLATE_NOOP("Velmora", " · %lld đã có sẵn"), {number(result->skipped)});
    if (result->failed >= 1) line += say(QT_TRANSLATE_NOOP("Velmora", " · %lld lỗi"), {number(result->failed)});
    if (!result->missing.empty())
        line +=
            say(QT_TRANSLATE_NOOP("Velmora", " · không thấy file gốc của %lld ảnh"), {number(result->missing.size())});
    return line;
}

// Files skipped because they were already there are no reason for a warning.
bool OriginalsCopyState::resultWarning() const {
    const auto& result = selection().copyResult();
    return result && (!result->missing.empty() || result->failed > 0);
}

int OriginalsCopyState::resultPhotoCount() const {
    const auto& result = selection().copyResult();
    return result ? int(result->photos.size()) : 0;
}

QString OriginalsCopyState::editButtonText() const {
    return say(QT_TRANSLATE_NOOP("Velmora", "Chỉnh %lld ảnh trong Velmora"), {number(resultPhotoCount())});
}

QString OriginalsCopyState::error() const {
    return selection().error() ? QString::fromStdString(*selection().error()) : QString();
}

// Copying ----------------------------------------------------------------------------------------

void OriginalsCopyState::copy() {
    // During a search the rows may still belong to the previous sources or mode, so no copy
    // starts.
    if (m_scanning) return;
    std::vector<std::string> missing;
    // Missing means no file was found. A row the user unticked is in neither list, so the result
    // doesn't report it as missing.
    for (const OriginalsRow& row : m_allRows)
        if (!row.result.match) missing.push_back(row.name);
    selection().copy(files(), m_destination, std::move(missing));
}

void OriginalsCopyState::reportDialogFailure() {
    if (m_navigation) m_navigation->reportDialogFailure();
}

void OriginalsCopyState::openCopiedFolder() {
    const auto& result = selection().copyResult();
    if (!result) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(result->folder.string())));
}

void OriginalsCopyState::editCopied() {
    const auto& result = selection().copyResult();
    if (!result || result->photos.empty()) return;
    QList<QUrl> urls;
    for (const fs::path& photo : result->photos) urls << QUrl::fromLocalFile(QString::fromStdString(photo.string()));
    // The importer is optional; editRequested is emitted with the same files either way.
    if (m_importer) m_importer->editCopied(urls);
    Q_EMIT editRequested(urls);
}

}  // namespace velmora::ui
