#pragma once

#include <QString>

#include <filesystem>
#include <vector>

class QCollator;

namespace velmora {

// Names as people read them: runs of digits compare by value ("IMG_9" before "IMG_10"), the text
// between them by the collator (the platform collator is not always built with numeric ordering).
int naturalCompare(const QCollator& collator, const QString& a, const QString& b);

// The files in the natural order of their names, case aside; equal names keep their order.
void sortByFileName(std::vector<std::filesystem::path>& files);

}  // namespace velmora
