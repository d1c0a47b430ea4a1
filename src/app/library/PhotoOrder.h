#pragma once

#include "library/Browsing.h"
#include "library/NaturalOrder.h"
#include "library/PhotoItem.h"
#include "library/PhotoRow.h"

#include <QCollator>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora {

// The sort keys of a live photo and of its row.
inline Date sortDate(const PhotoItem& photo) {
    return photo.meta && photo.meta->captureDate ? *photo.meta->captureDate : photo.added;
}
inline Date sortDate(const PhotoRow& row) { return row.captured; }
inline Date addedDate(const PhotoItem& photo) { return photo.added; }
inline Date addedDate(const PhotoRow& row) { return row.added; }
inline long long ratingOf(const PhotoItem& photo) { return photo.rating(); }
inline long long ratingOf(const PhotoRow& row) { return row.rating; }
inline QString sortName(const PhotoItem& photo) { return QString::fromStdString(photo.name()); }
inline QString sortName(const PhotoRow& row) { return row.name; }

// Sorts photos by a key each gives once, stable for equal keys: the comparisons read a flat list
// instead of following every photo's pointer again, which a list of a hundred thousand photos
// would do millions of times.
template <class Ref, class KeyOf>
void sortByKey(std::vector<Ref>& photos, KeyOf keyOf, bool ascending) {
    using Key = decltype(keyOf(*photos.front()));
    std::vector<std::pair<Key, std::size_t>> keyed;
    keyed.reserve(photos.size());
    for (std::size_t i = 0; i < photos.size(); ++i) keyed.emplace_back(keyOf(*photos[i]), i);
    const auto before = [ascending](const Key& a, const Key& b) { return ascending ? a < b : b < a; };
    std::sort(keyed.begin(), keyed.end(), [&before](const auto& a, const auto& b) {
        if (before(a.first, b.first)) return true;
        if (before(b.first, a.first)) return false;
        return a.second < b.second;
    });
    std::vector<Ref> sorted;
    sorted.reserve(photos.size());
    for (const auto& entry : keyed) sorted.push_back(std::move(photos[entry.second]));
    photos = std::move(sorted);
}

// Sorts shared photos or rows by the grid's sort key, stable for equal keys. Rating sorts break
// ties by date; names compare as people read them (digits by value, case ignored).
template <class Ref>
void sortPhotos(std::vector<Ref>& photos, SortKey key, bool ascending) {
    if (photos.size() < 2) return;
    switch (key) {
    case SortKey::CaptureDate:
        sortByKey(
            photos, [](const auto& photo) { return sortDate(photo); }, ascending);
        return;
    case SortKey::Added:
        sortByKey(
            photos, [](const auto& photo) { return addedDate(photo); }, ascending);
        return;
    case SortKey::Name: {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<std::pair<QString, Ref>> named;
        named.reserve(photos.size());
        for (const Ref& photo : photos) named.emplace_back(sortName(*photo), photo);
        std::stable_sort(named.begin(), named.end(), [&](const auto& a, const auto& b) {
            const int order = naturalCompare(collator, a.first, b.first);
            return ascending ? order < 0 : order > 0;
        });
        for (std::size_t i = 0; i < named.size(); ++i) photos[i] = std::move(named[i].second);
        return;
    }
    case SortKey::Rating:
        sortByKey(
            photos, [](const auto& photo) { return std::pair(ratingOf(photo), sortDate(photo)); }, ascending);
        return;
    }
}

}  // namespace velmora
