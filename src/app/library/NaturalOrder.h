#pragma once

#include <QCollator>
#include <QString>

namespace velmora {

// Names as people read them: runs of digits compare by value ("B 9" before "B 10"), the text
// between them by the collator. The platform collator is not always built with numeric ordering.
int naturalCompare(const QCollator& collator, const QString& a, const QString& b);

}  // namespace velmora
