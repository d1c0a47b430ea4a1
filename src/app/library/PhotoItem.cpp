#include "library/PhotoItem.h"

#include "library/SearchText.h"

#include <QCoreApplication>

#include <cmath>

namespace velmora {

PhotoItem::PhotoItem(Uuid id, std::filesystem::path url, EditSettings settings, bool fromCamera, QObject* parent)
    : QObject(parent), id(id), url(std::move(url)), fromCamera(fromCamera), m_settings(std::move(settings)) {}

PhotoItem::PhotoItem(const PhotoRecord& r, QObject* parent)
    : PhotoItem(r.id, r.path, r.settings, r.fromCamera, parent) {
    m_rating = r.rating;
    m_flag = r.flag;
    m_label = r.label;
    m_keywords = r.keywords;
    added = r.added;
    if (r.exported) m_exportedURL = std::filesystem::path(*r.exported);
    meta = r.meta;
    importBatch = r.importBatch;
    copyOf = r.copyOf;
    copyNumber = r.copyNumber;
    m_snapshots = r.snapshots.value_or(std::vector<Snapshot>{});
    presetID = r.presetID;
    presetBefore = r.presetBefore;
    presetAmount = r.presetAmount.value_or(1.0);
}

PhotoRecord PhotoItem::record() const {
    PhotoRecord r;
    r.id = id;
    r.path = url.string();
    r.settings = m_settings;
    r.rating = m_rating;
    r.flag = m_flag;
    r.label = m_label;
    r.keywords = m_keywords;
    r.added = added;
    r.fromCamera = fromCamera;
    if (m_exportedURL) r.exported = m_exportedURL->string();
    r.meta = meta;
    r.importBatch = importBatch;
    r.copyOf = copyOf;
    r.copyNumber = copyNumber;
    if (!m_snapshots.empty()) r.snapshots = m_snapshots;
    r.presetID = presetID;
    r.presetBefore = presetBefore;
    r.presetAmount = storedPresetAmount();
    return r;
}

// Full strength (and a number that is none) is left out; reading gives 1.0 back.
std::optional<double> PhotoItem::storedPresetAmount() const {
    return presetAmount < 1 ? std::optional<double>(presetAmount) : std::nullopt;
}

bool PhotoItem::publicFieldsMatch(const PhotoRecord& r) const {
    return r.added == added && r.fromCamera == fromCamera && r.meta == meta && r.importBatch == importBatch &&
           r.copyOf == copyOf && r.copyNumber == copyNumber && r.presetID == presetID &&
           r.presetAmount == storedPresetAmount() && r.presetBefore == presetBefore;
}

std::shared_ptr<const PhotoRecord> PhotoItem::storedRecord() const {
    if (!m_stored || !publicFieldsMatch(*m_stored)) m_stored = std::make_shared<const PhotoRecord>(record());
    return m_stored;
}

std::string PhotoItem::name() const {
    const std::string fileName = url.filename().string();
    if (!copyNumber) return fileName;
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
    for (const auto& keyword : m_keywords)
        if (searchMatches(keyword, text)) return true;
    if (meta && meta->camera && searchMatches(*meta->camera, text)) return true;
    if (meta && meta->lens && searchMatches(*meta->lens, text)) return true;
    return false;
}

bool PhotoItem::isEdited() const { return m_settings != EditSettings::neutral(); }

void PhotoItem::unload() {
    analysis.reset();
    proxy.reset();
    before.reset();
    if (m_status.kind == Status::Kind::Ready) setStatus({});
}

QStringList PhotoItem::keywordList() const {
    QStringList list;
    for (const auto& keyword : m_keywords) list.append(QString::fromStdString(keyword));
    return list;
}

// Observers are told of every assignment, also of an equal value, as views expect.
void PhotoItem::setSettings(EditSettings settings) {
    m_stored.reset();
    m_settings = std::move(settings);
    Q_EMIT changed();
}
void PhotoItem::setStatus(Status status) {
    m_status = std::move(status);
    Q_EMIT changed();
}
void PhotoItem::setThumbnail(std::shared_ptr<const RgbImage> thumbnail) {
    m_thumbnail = std::move(thumbnail);
    Q_EMIT changed();
}
void PhotoItem::setExportedURL(std::optional<std::filesystem::path> url) {
    m_stored.reset();
    m_exportedURL = std::move(url);
    Q_EMIT changed();
}
void PhotoItem::setRating(long long rating) {
    m_stored.reset();
    m_rating = rating;
    Q_EMIT changed();
}
void PhotoItem::setFlag(PhotoFlag flag) {
    m_stored.reset();
    m_flag = flag;
    Q_EMIT changed();
}
void PhotoItem::setLabel(ColorLabel label) {
    m_stored.reset();
    m_label = label;
    Q_EMIT changed();
}
void PhotoItem::setKeywords(std::vector<std::string> keywords) {
    m_stored.reset();
    m_keywords = std::move(keywords);
    Q_EMIT changed();
}
void PhotoItem::setBlurry(bool blurry) {
    m_blurry = blurry;
    Q_EMIT changed();
}
void PhotoItem::setSnapshots(std::vector<Snapshot> snapshots) {
    m_stored.reset();
    m_snapshots = std::move(snapshots);
    Q_EMIT changed();
}

}  // namespace velmora
