#pragma once

#include <QString>

#include <string>
#include <vector>

namespace velmora::ui {

// The tags typed into a share form: split at commas, each trimmed of spaces and tabs, the empty
// ones dropped; order and repeats kept.
std::vector<std::string> splitTags(const QString& typed);
// A title long enough to share: two characters or more once spaces and tabs are trimmed.
bool titleLongEnough(const QString& title);
// Trimmed of any white space and line breaks, for sending.
std::string trimmedText(const QString& text);

}  // namespace velmora::ui
