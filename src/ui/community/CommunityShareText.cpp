/*
 * Cleans the text typed into a share form by two rules: tags and titles lose only tabs and space
 * separators at their ends, while text for sending loses line breaks there too.
 */
#include "community/CommunityShareText.h"

#include <QStringList>

namespace velmora::ui {
namespace {

bool isHorizontalSpace(QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; }

QString trimmedHorizontal(const QString& text) {
    qsizetype start = 0, end = text.size();
    while (start < end && isHorizontalSpace(text[start])) ++start;
    while (end > start && isHorizontalSpace(text[end - 1])) --end;
    return text.mid(start, end - start);
}

}  // namespace

// For example " film,, warm tone " gives "film" and "warm tone": inner spaces stay, and a piece
// made of blanks alone is dropped after trimming.
std::vector<std::string> splitTags(const QString& typed) {
    std::vector<std::string> tags;
    for (const QString& piece : typed.split(u',', Qt::SkipEmptyParts))
        if (const QString tag = trimmedHorizontal(piece); !tag.isEmpty()) tags.push_back(tag.toStdString());
    return tags;
}

bool titleLongEnough(const QString& title) { return trimmedHorizontal(title).size() >= 2; }

std::string trimmedText(const QString& text) { return text.trimmed().toStdString(); }

}  // namespace velmora::ui
