#pragma once

#include <QString>

class QCollator;

namespace velmora {

// Names as people read them: runs of digits compare by value ("IMG_9" before "IMG_10"), the text
// between them by the collator (the platform collator is not always built with numeric ordering).
int naturalCompare(const QCollator& collator, const QString& a, const QString& b);

}  // namespace velmora
