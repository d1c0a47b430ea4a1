#include "library/NaturalOrder.h"

#include <QStringView>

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
    return i < a.size() ? 1 : (j < b.size() ? -1 : 0);
}

}  // namespace velmora
