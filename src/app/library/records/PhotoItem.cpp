/*
 * Keeps one photo's stored record together with the working data of the current run, and gives
 * catalog saves a shared copy of that record. Setters change the record, drop the shared copy and
 * emit `changed`. Other stored fields are written through references without any signal, so the
 * shared copy is compared with them each time it is asked for. Names, export paths and search all
 * build on the file's path and the copy number.
 */
#include "library/PhotoItem.h"

#include "library/SearchText.h"

#include <QCoreApplication>

#include <cmath>
#include <tuple>
#include <type_traits>

namespace velmora {
namespace {

// The record's fields the walk of `publicFieldsMatch` leaves out: the identity, which never
// changes; the observable fields, whose setters drop the stored record; and the preset amount,
// which the item keeps as a number of its own.
constexpr std::tuple kNotWrittenDirectly{&PhotoRecord::id,          &PhotoRecord::path,     &PhotoRecord::settings,
                                         &PhotoRecord::rating,      &PhotoRecord::flag,     &PhotoRecord::label,
                                         &PhotoRecord::keywords,    &PhotoRecord::exported, &PhotoRecord::snapshots,
                                         &PhotoRecord::presetAmount};

// Whether `member` is `field`; a member of another type never is.
template <class Field, class Member>
constexpr bool same(Field field, Member member) {
    // Pointers to members of unrelated types cannot be compared with ==, so the comparison must
    // not even be compiled for them.
    if constexpr (std::is_same_v<Field, Member>) return field == member;
    else return false;
}

// True for a field that is not in the list above. A field newly added to the record's walk is
// therefore compared by default; one with a setter that drops the stored record belongs in the
// list.
template <class Member>
constexpr bool writtenDirectly(Member member) {
    return std::apply([member](auto... kept) { return !(same(kept, member) || ...); }, kNotWrittenDirectly);
}

}  // namespace

// Members are initialised in the order they are declared, so `m_record` reads the path's text
// before `url` takes the path over. Declaring `url` ahead of `m_record` would leave the record
// with the text of a moved-from path.
PhotoItem::PhotoItem(Uuid id, std::filesystem::path url, EditSettings settings, bool fromCamera, QObject* parent)
    : QObject(parent),
      m_record{.id = id,
               .path = url.string(),
               .settings = std::move(settings),
               .added = Date::now(),
               .fromCamera = fromCamera},
      url(std::move(url)) {}

PhotoItem::PhotoItem(const PhotoRecord& r, QObject* parent)
    : QObject(parent), m_record(r), url(r.path), presetAmount(r.presetAmount.value_or(1.0)) {
    // An empty list is kept as none, as `setSnapshots` keeps it.
    if (m_record.snapshots && m_record.snapshots->empty()) m_record.snapshots.reset();
}

PhotoItem::PhotoItem(std::shared_ptr<const PhotoRecord> record, StoredJson bytes, QObject* parent)
    : PhotoItem(*record, parent) {
    // The delegated constructor has already copied the record, so the pointer can be moved now.
    m_stored.record = std::move(record);
    m_stored.bytes = std::move(bytes);
}

PhotoRecord PhotoItem::record() const {
    PhotoRecord r = m_record;
    r.presetAmount = storedPresetAmount();
    return r;
}

// Full strength (and a number that is none) is left out; reading gives 1.0 back.
std::optional<double> PhotoItem::storedPresetAmount() const {
    return presetAmount < 1 ? std::optional<double>(presetAmount) : std::nullopt;
}

bool PhotoItem::publicFieldsMatch(const PhotoRecord& stored) const {
    // Compared in stored form, so an amount of 1.0 here matches a record that has none.
    bool match = stored.presetAmount == storedPresetAmount();
    PhotoRecord::forEachField([&](std::string_view, auto member, const auto&...) {
        if (writtenDirectly(member)) match = match && stored.*member == m_record.*member;
    });
    return match;
}

// Hands out the same record until something stored changes. A setter has then emptied `m_stored`,
// or a directly written field no longer matches; either way a new record is made. The bytes are
// cleared with it, since they spell out the old record and a save would write them again.
PhotoItem::StoredForm PhotoItem::storedForm() const {
    if (!m_stored.record || !publicFieldsMatch(*m_stored.record)) {
        m_stored.record = std::make_shared<const PhotoRecord>(record());
        m_stored.bytes = {};
    }
    return m_stored;
}

std::string PhotoItem::name() const {
    const std::string fileName = url.filename().string();
    if (!copyNumber) return fileName;
    // The pattern has its own dot, so mid(1) takes the one off the extension: copy 2 of "IMG.CR3"
    // reads "IMG (bản sao 2).CR3".
    const QString text = QCoreApplication::translate("Velmora", "%1 (bản sao %2).%3")
                             .arg(QString::fromStdString(url.stem().string()))
                             .arg(*copyNumber)
                             .arg(QString::fromStdString(url.extension().string()).mid(1));
    return text.toStdString();
}

std::filesystem::path PhotoItem::exportBaseURL() const {
    if (!copyNumber) return url;
    return url.parent_path() / (url.stem().string() + "-copy" + std::to_string(*copyNumber) + url.extension().string());
}

bool PhotoItem::matches(std::string_view text) const {
    if (searchMatches(name(), text)) return true;
    for (const auto& keyword : m_record.keywords)
        if (searchMatches(keyword, text)) return true;
    if (meta && meta->camera && searchMatches(*meta->camera, text)) return true;
    if (meta && meta->lens && searchMatches(*meta->lens, text)) return true;
    return false;
}

bool PhotoItem::isEdited() const { return !m_record.settings.isNeutral(); }

std::optional<std::filesystem::path> PhotoItem::exportedURL() const {
    if (!m_record.exported) return std::nullopt;
    return std::filesystem::path(*m_record.exported);
}

const std::vector<Snapshot>& PhotoItem::snapshots() const {
    // A shared empty list gives the returned reference something lasting to point at when the
    // record holds none.
    static const std::vector<Snapshot> none;
    return m_record.snapshots ? *m_record.snapshots : none;
}

void PhotoItem::unload() {
    // The count must be taken before the analyses are dropped. The export's analysis is preferred,
    // and with neither present the earlier count stays.
    if (const auto& last = exportAnalysis ? exportAnalysis : analysis) facesFound = last->faces.size();
    analysis.reset();
    exportAnalysis.reset();
    proxy.reset();
    before.reset();
    // Only a ready photo changes status here, so unloading any other one emits nothing.
    if (m_status.kind == Status::Kind::Ready) setStatus({});
}

QStringList PhotoItem::keywordList() const {
    QStringList list;
    for (const auto& keyword : m_record.keywords) list.append(QString::fromStdString(keyword));
    return list;
}

// Observers are told of every assignment, also of an equal value, as views expect.
void PhotoItem::setSettings(EditSettings settings) {
    // Has to happen in each setter of a stored field: publicFieldsMatch leaves these fields out,
    // so a record kept here would be saved with the old value.
    m_stored.reset();
    m_record.settings = std::move(settings);
    Q_EMIT changed();
}
void PhotoItem::setStatus(Status status) {
    // The status is not part of the record, so the stored form stays valid, as it does for the
    // thumbnail and the blurry mark.
    m_status = std::move(status);
    Q_EMIT changed();
}
void PhotoItem::setThumbnail(std::shared_ptr<const RgbImage> thumbnail) {
    m_thumbnail = std::move(thumbnail);
    Q_EMIT changed();
}
void PhotoItem::setExportedURL(std::optional<std::filesystem::path> url) {
    m_stored.reset();
    m_record.exported = url ? std::optional<std::string>(url->string()) : std::nullopt;
    Q_EMIT changed();
}
void PhotoItem::setRating(long long rating) {
    m_stored.reset();
    m_record.rating = rating;
    Q_EMIT changed();
}
void PhotoItem::setFlag(PhotoFlag flag) {
    m_stored.reset();
    m_record.flag = flag;
    Q_EMIT changed();
}
void PhotoItem::setLabel(ColorLabel label) {
    m_stored.reset();
    m_record.label = label;
    Q_EMIT changed();
}
void PhotoItem::setKeywords(std::vector<std::string> keywords) {
    m_stored.reset();
    m_record.keywords = std::move(keywords);
    Q_EMIT changed();
}
void PhotoItem::setBlurry(bool blurry) {
    m_blurry = blurry;
    Q_EMIT changed();
}
void PhotoItem::setSnapshots(std::vector<Snapshot> snapshots) {
    m_stored.reset();
    if (snapshots.empty()) m_record.snapshots.reset();
    else m_record.snapshots = std::move(snapshots);
    Q_EMIT changed();
}

// Keeps order and duplicates. The cast behind libraryPhoto is unchecked, so each entry must really
// be a PhotoItem.
std::vector<std::shared_ptr<PhotoItem>> libraryPhotos(const std::vector<ExportPhotoRef>& photos) {
    std::vector<std::shared_ptr<PhotoItem>> items;
    items.reserve(photos.size());
    for (const ExportPhotoRef& photo : photos) items.push_back(libraryPhoto(photo));
    return items;
}

}  // namespace velmora
