/*
 * Orders the home screen's projects and keeps the chosen order in the user defaults as its raw
 * text. Both date orders go through one helper that works out a number per project and sorts by
 * it, while names go through a Vietnamese collator. Reading the choice back runs the same text
 * table in reverse.
 */
#include "library/HomeSort.h"

#include "library/BrowsingState.h"
#include "library/NaturalOrder.h"
#include "library/PhotoItem.h"
#include "util/UserDefaults.h"

#include <QCollator>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <string>

namespace velmora {
namespace {

// A project touched at 100 but created at 250 counts as 250; one never touched counts by its
// creation alone.
double latestActivity(const Album& project) {
    return std::max(project.touched.value_or(project.created).secondsSince2001, project.created.secondsSince2001);
}

// Photos without a capture date are passed over: dates of 300, none and 120 give 120. Without a
// single date the creation date stands in.
double firstShot(const BrowsingState& browsing, const Album& project) {
    std::optional<double> earliest;
    for (const PhotoRef& photo : browsing.photos(LibrarySource::album(project.id))) {
        if (!photo->meta || !photo->meta->captureDate) continue;
        const double taken = photo->meta->captureDate->secondsSince2001;
        if (!earliest || taken < *earliest) earliest = taken;
    }
    return earliest.value_or(project.created.secondsSince2001);
}

// Sorts by a key computed once per project, larger keys first.
void sortByKeyDescending(std::vector<Album>& projects, const auto& key) {
    std::vector<std::pair<double, Album>> keyed;
    keyed.reserve(projects.size());
    // The key is computed from an intact project: std::move is only a cast, and emplace_back moves
    // the project after both arguments are evaluated.
    for (Album& project : projects) keyed.emplace_back(key(project), std::move(project));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) projects[i] = std::move(keyed[i].second);
}

}  // namespace

std::string_view rawValue(HomeSort sort) {
    for (const auto& [value, text] : kHomeSortTexts) {
        if (value == sort) return text;
    }
    // Reached only by a value missing from the table, which then reads as the table's first entry.
    return kHomeSortTexts.front().second;
}

std::optional<HomeSort> homeSort(std::string_view raw) {
    for (const auto& [value, text] : kHomeSortTexts) {
        if (text == raw) return value;
    }
    return std::nullopt;
}

HomeSort storedHomeSort() {
    const auto stored = UserDefaults::shared().string(std::string(kHomeSortKey));
    return stored ? homeSort(*stored).value_or(HomeSort::Newest) : HomeSort::Newest;
}

void storeHomeSort(HomeSort sort) {
    UserDefaults::shared().setString(std::string(kHomeSortKey), std::string(rawValue(sort)));
}

std::vector<Album> orderProjects(const BrowsingState& browsing, std::vector<Album> projects, HomeSort sort) {
    switch (sort) {
    case HomeSort::Newest: sortByKeyDescending(projects, latestActivity); break;
    case HomeSort::ShootDate:
        sortByKeyDescending(projects, [&](const Album& project) { return firstShot(browsing, project); });
        break;
    case HomeSort::Name: {
        // The collation is fixed to Vietnamese, so the order does not change with the system's
        // language.
        QCollator collator(QLocale(QLocale::Vietnamese));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(projects.begin(), projects.end(), [&](const Album& a, const Album& b) {
            return naturalCompare(collator, QString::fromStdString(a.name), QString::fromStdString(b.name)) < 0;
        });
        break;
    }
    }
    return projects;
}

}  // namespace velmora
