/*
 * Compares two names run by run, a run being a stretch of digits or of other characters, and the
 * first run that differs decides. The sort by file name uses this comparison with a collator that
 * ignores case.
 */
#include "library/NaturalOrder.h"

#include <QCollator>

#include <algorithm>
#include <utility>

namespace velmora {

int naturalCompare(const QCollator& collator, const QString& a, const QString& b) {
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const bool digitA = a[i].isDigit(), digitB = b[j].isDigit();
        qsizetype endA = i, endB = j;
        while (endA < a.size() && a[endA].isDigit() == digitA) ++endA;
        while (endB < b.size() && b[endB].isDigit() == digitB) ++endB;
        int order = 0;
        if (digitA && digitB) {
            // Digits are compared as text, so a run of any length cannot overflow. Leading zeros
            // go, except a last digit; then the longer run is the larger number, and equal lengths
            // compare digit by digit. "007" against "10" becomes "7" against "10", so it comes
            // first.
            QStringView x = QStringView(a).mid(i, endA - i), y = QStringView(b).mid(j, endB - j);
            while (x.size() > 1 && x.front() == u'0') x = x.mid(1);
            while (y.size() > 1 && y.front() == u'0') y = y.mid(1);
            order = x.size() != y.size() ? (x.size() < y.size() ? -1 : 1) : x.compare(y);
        } else {
            order = collator.compare(QStringView(a).mid(i, endA - i), QStringView(b).mid(j, endB - j));
        }
        if (order != 0) return order;
        i = endA;
        j = endB;
    }
    // All shared runs were equal, so the name with text left over comes second.
    return i < a.size() ? 1 : (j < b.size() ? -1 : 0);
}

void sortByFileName(std::vector<std::filesystem::path>& files) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QString, std::filesystem::path>> named;
    named.reserve(files.size());
    for (auto& file : files) named.emplace_back(QString::fromStdString(file.filename().string()), std::move(file));
    std::stable_sort(named.begin(), named.end(),
                     [&](const auto& a, const auto& b) { return naturalCompare(collator, a.first, b.first) < 0; });
    files.clear();
    for (auto& [name, file] : named) files.push_back(std::move(file));
}

}  // namespace velmora
