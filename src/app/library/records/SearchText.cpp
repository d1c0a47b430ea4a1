/*
 * Folds text to a plain form and looks for one folded string inside another. Text and query pass
 * through the same folded(), which makes them comparable.
 */
#include "library/SearchText.h"

#include <QString>

namespace velmora {
namespace {

QString folded(QString text) {
    // The stroke of đ is not a combining mark, so decomposition would leave the letter as it is.
    text.replace(QChar(0x0111), QLatin1Char('d')).replace(QChar(0x0110), QLatin1Char('d'));
    // Compatibility decomposition splits off diacritics and maps full-width forms to plain ones.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing) kept.append(c);
    return kept.toCaseFolded();
}

std::string_view trimmedQuery(std::string_view query) {
    const auto first = query.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // A non-blank character exists here, so the backward search succeeds: "  da lat " gives 7 - 2
    // + 1 = 6 characters.
    return query.substr(first, query.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::string foldForSearch(std::string_view text) {
    return folded(QString::fromUtf8(text.data(), qsizetype(text.size()))).toStdString();
}

bool searchMatches(std::string_view text, std::string_view query) {
    const std::string_view trimmed = trimmedQuery(query);
    const QString needle = folded(QString::fromUtf8(trimmed.data(), qsizetype(trimmed.size())));
    // Also true for a query of combining marks alone, which folds to nothing.
    if (needle.isEmpty()) return true;
    return folded(QString::fromUtf8(text.data(), qsizetype(text.size()))).contains(needle);
}

}  // namespace velmora
