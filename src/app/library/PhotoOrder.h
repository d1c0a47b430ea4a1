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

// Sorts shared photos or rows by the grid's sort key, stable for equal keys. Rating sorts break
// ties by date; names compare as people read them (digits by value, case ignored).
template <class Ref>
void sortPhotos(std::vector<Ref>& photos, SortKey key, bool ascending) {
    const auto byDate = [ascending](const Ref& a, const Ref& b) {
        return ascending ? sortDate(*a) < sortDate(*b) : sortDate(*a) > sortDate(*b);
    };
    switch (key) {
    case SortKey::CaptureDate: std::stable_sort(photos.begin(), photos.end(), byDate); return;
    case SortKey::Added:
        std::stable_sort(photos.begin(), photos.end(), [ascending](const Ref& a, const Ref& b) {
            return ascending ? addedDate(*a) < addedDate(*b) : addedDate(*a) > addedDate(*b);
        });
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
        std::stable_sort(photos.begin(), photos.end(), [&](const Ref& a, const Ref& b) {
            if (ratingOf(*a) != ratingOf(*b))
                return ascending ? ratingOf(*a) < ratingOf(*b) : ratingOf(*a) > ratingOf(*b);
            return byDate(a, b);
        });
        return;
    }
}

}  // namespace velmora
