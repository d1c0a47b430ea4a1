/*
 * Builds the cards of the upload-status panel and the lines of waiting jobs from the engine's
 * state, and serves both to the views as list models. The builders, statusCards() and
 * NimbraWaitingLines::of(), only read their arguments and return plain values. The models keep
 * copies and have no tie to the engine, so after a change a fresh list has to be built and handed
 * to show(). There it is compared with the one held, so that views hear only of what differs.
 */
#include "NimbraStatusRows.h"

#include "service/Api.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace velmora::ui {
namespace {

// An empty link becomes no link at all, so a card never holds an empty text made here in place of
// a missing one.
std::optional<std::string> present(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

// The folder's own name: the path stands before the first "|" of the key.
std::string folderTitle(const std::string& key) {
    // A key without "|" is used whole, since find() then gives npos and substr() takes it all.
    // "/shoots/Lan|2" gives the path "/shoots/Lan" and the title "Lan".
    const std::string path = key.substr(0, key.find('|'));
    return QFileInfo(QString::fromStdString(path)).fileName().toStdString();
}

}  // namespace

std::vector<StatusCard> statusCards(const std::vector<Album>& albums, const LiveShare& engine,
                                    const std::vector<gallery::Remote>& listed) {
    std::set<std::string> used;
    std::vector<StatusCard> cards;
    // The first card of a gallery id wins and later ones are dropped, so the order of the blocks
    // below decides the title and source shown: a project beats a folder, and a folder beats the
    // queue.
    const auto add = [&](StatusCard card) {
        if (used.insert(card.id).second) cards.push_back(std::move(card));
    };
    for (const Album& album : albums) {
        if (!album.kind.isSession()) continue;
        if (album.live)
            add({album.live->id, album.name, StatusCard::Source::Live, present(album.live->guestLink),
                 present(album.live->link), album.id});
        if (album.delivery)
            add({album.delivery->id, album.name, StatusCard::Source::Delivery, present(album.delivery->guestLink),
                 present(album.delivery->link), album.id});
    }

    std::vector<std::pair<std::string, const LiveGallery*>> folders;
    for (const auto& [key, gallery] : engine.folders()) folders.emplace_back(key, &gallery);
    // When two folder keys hold the same gallery, this order also picks the one whose name is
    // shown: the latest expiry is added first.
    std::stable_sort(folders.begin(), folders.end(),
                     [](const auto& a, const auto& b) { return a.second->expiresAt > b.second->expiresAt; });
    for (const auto& [key, gallery] : folders)
        add({gallery->id, folderTitle(key), StatusCard::Source::Folder, present(gallery->guestLink),
             present(gallery->link), std::nullopt});

    // Every gallery of the queue is met by its first job; the walk ends once the galleries met
    // hold every job, by the engine's counts.
    std::set<std::string> queued;
    // Counts the queue's jobs covered by the galleries met so far. For a queue of A, B, A, A, B,
    // the first job adds 3 and the second adds 2; that makes 5, the queue's length, so the walk
    // stops at the third job.
    std::size_t jobsMet = 0;
    for (const LiveShare::Job& job : engine.queue()) {
        if (jobsMet >= engine.queue().size()) break;
        if (!queued.insert(job.gallery).second) continue;
        // A negative count is raised to 0 first: as std::size_t it would wrap to a huge number and
        // end the walk early.
        jobsMet += std::size_t(std::max(0, engine.pending(job.gallery)));
        const auto remote = std::find_if(listed.begin(), listed.end(),
                                         [&](const gallery::Remote& gallery) { return gallery.id == job.gallery; });
        // A gallery the service's list does not name has only its id to show as a title, and no
        // links.
        if (remote == listed.end()) add({job.gallery, job.gallery, StatusCard::Source::Queue, {}, {}, {}});
        else add({job.gallery, remote->title, StatusCard::Source::Queue, remote->guestLink, present(remote->link), {}});
    }

    const auto& lastUpload = engine.lastUploadDates();
    // The infinities place cards without comparing dates: waiting photos put a card above any
    // finite date, and no known upload puts it below.
    const auto sortTime = [&](const StatusCard& card) {
        if (engine.pending(card.id) > 0) return std::numeric_limits<double>::infinity();
        const auto found = lastUpload.find(card.id);
        return found == lastUpload.end() ? -std::numeric_limits<double>::infinity() : found->second.unixSeconds();
    };
    std::vector<std::pair<double, StatusCard>> timed;
    timed.reserve(cards.size());
    // std::move is only a cast here, so sortTime() still reads the id before the pair takes the
    // card's contents. The key is worked out once per card, not at each comparison of the sort.
    for (StatusCard& card : cards) timed.emplace_back(sortTime(card), std::move(card));
    std::stable_sort(timed.begin(), timed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    cards.clear();
    for (auto& [time, card] : timed) cards.push_back(std::move(card));
    return cards;
}

QUrl remoteThumb(const std::optional<std::string>& thumb) {
    // Without the test for empty text, the base URL alone would be taken for a picture's address.
    if (!thumb || thumb->empty()) return {};
    const std::string text = thumb->starts_with("http") ? *thumb : API::baseURL() + *thumb;
    const auto url = API::checkedURL(text);
    return url ? *url : QUrl();
}

// Rows ---------------------------------------------------------------------------------------------

int NimbraStatusRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant NimbraStatusRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_rows.size())) return {};
    const Row& row = m_rows[std::size_t(index.row())];
    switch (role) {
    case GalleryIdRole: return QString::fromStdString(row.card.id);
    case TitleRole: return QString::fromStdString(row.card.title);
    case KindRole: return row.kind;
    case SymbolRole: return row.symbol;
    // A missing link reaches the view as empty text, not as an undefined value.
    case LinkRole: return QString::fromStdString(row.card.link.value_or(""));
    case PickLinkRole: return QString::fromStdString(row.card.pickLink.value_or(""));
    case CoverRole: return row.cover;
    case ThumbRole: return row.thumb;
    case CountsRole: return row.counts;
    case TimeRole: return row.time;
    case BlockedRole: return row.blocked;
    default: return {};
    }
}

QHash<int, QByteArray> NimbraStatusRows::roleNames() const {
    return {{GalleryIdRole, "galleryId"}, {TitleRole, "title"},       {KindRole, "kind"},      {SymbolRole, "symbol"},
            {LinkRole, "link"},           {PickLinkRole, "pickLink"}, {CoverRole, "cover"},    {ThumbRole, "thumb"},
            {CountsRole, "counts"},       {TimeRole, "time"},         {BlockedRole, "blocked"}};
}

// A reset makes views drop their delegates, so it is kept for when the ids or their order differ;
// a new count or time leaves the rows in place.
void NimbraStatusRows::show(std::vector<Row> rows) {
    // The sizes are compared first because this form of std::equal reads as many held rows as
    // there are new ones, and would run past the end of a shorter list.
    const bool sameCards =
        rows.size() == m_rows.size() && std::equal(rows.begin(), rows.end(), m_rows.begin(),
                                                   [](const Row& a, const Row& b) { return a.card.id == b.card.id; });
    if (!sameCards) {
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == m_rows[i]) continue;
        m_rows[i] = std::move(rows[i]);
        // The row is stored before the signal, as views read it back through data() at once. No
        // roles are named, which means any of them may have changed.
        Q_EMIT dataChanged(index(int(i)), index(int(i)));
    }
}

// Waiting lines ------------------------------------------------------------------------------------

int NimbraWaitingLines::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_lines.size()); }

QVariant NimbraWaitingLines::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(m_lines.size())) return {};
    const Line& line = m_lines[std::size_t(index.row())];
    switch (role) {
    case NameRole: return line.name;
    case FileRole: return line.file;
    case ProgressRole: return int(line.progress);
    case FractionRole: return line.fraction;
    case PercentRole: return line.percent;
    case SinceRole: return line.since;
    default: return {};
    }
}

QHash<int, QByteArray> NimbraWaitingLines::roleNames() const {
    return {{NameRole, "name"},         {FileRole, "file"},       {ProgressRole, "progress"},
            {FractionRole, "fraction"}, {PercentRole, "percent"}, {SinceRole, "since"}};
}

// Because of() stops at kShown, a queue going from 45 to 44 jobs still gives 30 lines: their
// contents move up one place without a reset.
void NimbraWaitingLines::show(std::vector<Line> lines) {
    if (lines.size() != m_lines.size()) {
        beginResetModel();
        m_lines = std::move(lines);
        endResetModel();
        return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] == m_lines[i]) continue;
        m_lines[i] = std::move(lines[i]);
        Q_EMIT dataChanged(index(int(i)), index(int(i)));
    }
}

QString NimbraWaitingLines::percent(double fraction) {
    // Must come before the cast below, as turning NaN or infinity into an integer is undefined.
    // Truncation keeps 0.999 at "99%".
    if (!std::isfinite(fraction)) return {};
    return QString::number(static_cast<long long>(std::trunc(fraction * 100))) + QLatin1Char('%');
}

std::vector<NimbraWaitingLines::Line> NimbraWaitingLines::of(const LiveShare& engine) {
    std::vector<Line> lines;
    const auto& queue = engine.queue();
    const std::size_t shown = std::min(queue.size(), kShown);
    lines.reserve(shown);
    for (std::size_t i = 0; i < shown; ++i) {
        const LiveShare::Job& job = queue[i];
        Line line{.name = QString::fromStdString(job.name), .file = QString::fromStdString(job.file)};
        const std::string key = job.gallery + "/" + job.uid;
        // Video progress is looked up first, so a job found in both maps shows its fraction and
        // not its start time.
        if (const auto video = engine.videoProgress().find(key); video != engine.videoProgress().end()) {
            line.progress = Progress::Video;
            // The bar's fraction is held to 0–1 while the percent text takes the raw value: 1.2
            // gives a full bar and "120%".
            line.fraction = std::isfinite(video->second) ? std::clamp(video->second, 0.0, 1.0) : 0.0;
            line.percent = percent(video->second);
        } else if (const auto started = engine.uploading().find(key); started != engine.uploading().end()) {
            line.progress = Progress::Sending;
            line.since = started->second.unixSeconds() * 1000;
        } else {
            // Blocking is by gallery, so a blocked gallery's jobs show as paused unless one is
            // already being sent.
            line.progress = engine.blocked().contains(job.gallery) ? Progress::Paused : Progress::Waiting;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace velmora::ui
