/*
 * Turns guest requests and an album's photos into list rows for QML. show() is the one way in: it
 * sorts the requests, builds a thumbnail strip for each and swaps the whole content inside a model
 * reset. After that data() only reads the stored rows, formatting texts on demand. Pointers handed
 * out by request() and the thumbnails role belong to the rows and end with the next show().
 */
#include "nimbra/GuestRequestRows.h"

#include "delivery/GalleryDates.h"
#include "util/Localized.h"

#include <QLocale>

#include <algorithm>
#include <map>
#include <set>

namespace velmora::ui {

GuestRequestRows::~GuestRequestRows() = default;

// The numbers serve twice: as sort order and, cast in data(), as values of Status, so they must
// stay in step with the order of that enum. An unknown status gets 3, which is Status::Other.
int GuestRequestRows::rank(const std::string& status) {
    if (status == "new") return 0;
    if (status == "accepted") return 1;
    if (status == "declined") return 2;
    return 3;
}

std::vector<gallery::GuestRequest> GuestRequestRows::sorted(std::vector<gallery::GuestRequest> requests) {
    std::stable_sort(requests.begin(), requests.end(), [](const auto& a, const auto& b) {
        const int ra = rank(a.status), rb = rank(b.status);
        if (ra != rb) return ra < rb;
        // Compared as text, which equals time order as long as the stamps share one format and
        // zone: "2025-05-12T18:05" comes before "2025-05-12T09:00".
        return a.createdAt > b.createdAt;
    });
    return requests;
}

// Merges the hearted and the print photos into one list, ordered by index and without duplicates.
// With h = {5, 2}, p = {2, 9} and an album holding photos 2 and 5, the result is 2 (heart and
// print), then 5 (heart); 9 has no photo and is left out.
std::vector<ThumbStrip::Thumb> GuestRequestRows::thumbsOf(const gallery::GuestRequest& request,
                                                          const std::vector<gallery::AlbumPhoto>& photos,
                                                          const ThumbAddress& address) {
    // Holds pointers into `photos`, which outlives the map, so no photo is copied.
    std::map<std::int64_t, const gallery::AlbumPhoto*> byIndex;
    for (const auto& photo : photos) byIndex.try_emplace(photo.i, &photo);  // the first one wins
    std::set<std::int64_t> indexes(request.h.begin(), request.h.end());
    indexes.insert(request.p.begin(), request.p.end());
    const std::set<std::int64_t> hearts(request.h.begin(), request.h.end());
    const std::set<std::int64_t> prints(request.p.begin(), request.p.end());
    std::vector<ThumbStrip::Thumb> thumbs;
    for (const auto i : indexes) {
        const auto found = byIndex.find(i);
        if (found == byIndex.end()) continue;
        // An empty std::function throws when called, so it is tested first. A photo without an
        // address keeps its thumbnail, with an empty URL.
        const auto url = address ? address(*found->second) : std::nullopt;
        thumbs.push_back({.i = i,
                          .thumb = url.value_or(QUrl()),
                          .name = QString::fromStdString(found->second->n),
                          .print = prints.contains(i),
                          .heart = hearts.contains(i)});
    }
    return thumbs;
}

QString GuestRequestRows::metaLine(const gallery::GuestRequest& request) {
    QString line;
    // A date that cannot be read is left out, and the line then starts with the counts.
    if (const auto time = gallery::serviceDate(request.createdAt))
        line = QLocale().toString(time->toLocalTime(), QStringLiteral("H:mm dd/MM")) + QStringLiteral(" · ");
    return line +
           QString::fromStdString(localized(QT_TRANSLATE_NOOP("Velmora", "♥ %lld lấy · 🖨 %lld in"),
                                            {std::to_string(request.h.size()), std::to_string(request.p.size())}));
}

void GuestRequestRows::show(const std::vector<gallery::GuestRequest>& requests,
                            const std::vector<gallery::AlbumPhoto>& photos,
                            const std::optional<std::string>& printing) {
    // Views must drop their indexes before the rows go, so every change to them stays between the
    // begin and end calls.
    beginResetModel();
    m_printing = printing;
    m_rows.clear();
    for (auto& request : sorted(requests)) {
        auto thumbs = std::make_unique<ThumbStrip>();
        // Must run before the next line, which moves the request away. The address function is
        // read here, so setting another one shows only after the next show().
        thumbs->show(thumbsOf(request, photos, m_address));
        m_rows.push_back({std::move(request), std::move(thumbs)});
    }
    endResetModel();
}

const gallery::GuestRequest* GuestRequestRows::request(int row) const {
    return row >= 0 && row < int(m_rows.size()) ? &m_rows[std::size_t(row)].request : nullptr;
}

QString GuestRequestRows::idAt(int row) const {
    const auto* found = request(row);
    return found ? QString::fromStdString(found->id) : QString();
}

int GuestRequestRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

QVariant GuestRequestRows::data(const QModelIndex& index, int role) const {
    // An invalid index becomes row -1, which request() answers with null like a row past the end.
    const auto* found = request(index.isValid() ? index.row() : -1);
    if (!found) return {};
    const auto& r = *found;
    switch (role) {
    case IdRole: return QString::fromStdString(r.id);
    case NameRole: return QString::fromStdString(r.name);
    case NoteRole: return QString::fromStdString(r.note.value_or(""));
    case MetaRole: return metaLine(r);
    case StatusRole: return QVariant::fromValue(Status(rank(r.status)));
    case StatusTextRole: {
        const char* text = r.status == "new"        ? QT_TRANSLATE_NOOP("Velmora", "Mới")
                           : r.status == "accepted" ? QT_TRANSLATE_NOOP("Velmora", "✓ Đã gửi link")
                                                    : QT_TRANSLATE_NOOP("Velmora", "Đã từ chối");
        return QString::fromStdString(localized(text));
    }
    case PrintTextRole:
        if (r.p.empty()) return QString();
        return QString::fromStdString(
            localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "In %n ảnh"), static_cast<long long>(r.p.size())));
    // An unset m_printing equals no id, so no row is busy then.
    case BusyRole: return m_printing == r.id;
    // The row is known to exist, since request() found it above. The row keeps ownership of the
    // strip.
    case ThumbsRole: return QVariant::fromValue(m_rows[std::size_t(index.row())].thumbs.get());
    default: return {};
    }
}

QHash<int, QByteArray> GuestRequestRows::roleNames() const {
    return {{IdRole, "requestId"},        {NameRole, "name"},     {NoteRole, "note"},
            {MetaRole, "meta"},           {StatusRole, "status"}, {StatusTextRole, "statusText"},
            {PrintTextRole, "printText"}, {BusyRole, "busy"},     {ThumbsRole, "thumbs"}};
}

}  // namespace velmora::ui
