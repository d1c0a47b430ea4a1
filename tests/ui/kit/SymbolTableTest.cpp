/*
 * Guards the table that maps symbol names to icon font glyphs. It checks the table's order and
 * uniqueness, its code points against the installed font and the font package's own list, and the
 * QML and JavaScript sources for names the table lacks. The last test covers the lookup the views
 * use, including the fallback for unknown names.
 */
#include "kit/SymbolTable.h"
#include "kit/Symbols.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRawFont>
#include <QRegularExpression>

#include <algorithm>
#include <set>

using namespace velmora::ui;

TEST(SymbolTable, IsSortedAndUnique) {
    const auto table = symbolTable();
    EXPECT_TRUE(
        std::is_sorted(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.name < b.name; }));
    // adjacent_find sees only neighbouring duplicates, so this check is complete only because the
    // names are sorted, as tested just above.
    EXPECT_EQ(
        std::adjacent_find(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.name == b.name; }),
        table.end());
}

TEST(SymbolTable, EveryGlyphIsInTheInstalledFont) {
    // The font is read straight from its file, so the result does not depend on font substitution.
    // The size of 16 has no bearing on which characters are covered.
    const QRawFont font(QString::fromUtf8(kSymbolFontFile), 16);
    ASSERT_TRUE(font.isValid()) << "install fonts-material-design-icons-iconfont";
    for (const auto& symbol : symbolTable()) {
        EXPECT_TRUE(font.supportsCharacter(symbol.codePoint)) << symbol.name;
    }
    EXPECT_TRUE(font.supportsCharacter(kFallbackSymbol.codePoint));
}

// The package's own name-to-code-point list, where installed, confirms each Material name.
TEST(SymbolTable, CodePointsMatchTheMaterialNames) {
    QFile list(QStringLiteral("/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss"));
    if (!list.open(QIODevice::ReadOnly)) GTEST_SKIP() << "the icon font's code point list is not installed";
    const QString text = QString::fromUtf8(list.readAll());
    for (const auto& symbol : symbolTable()) {
        // Builds the entry as it stands in the list: the quoted name, a colon and the code point
        // in lower-case hex without a prefix, so 0xe5cc ends in "e5cc".
        const QString entry = QStringLiteral("\"%1\": %2")
                                  .arg(QString::fromUtf8(symbol.material.data(), qsizetype(symbol.material.size())))
                                  .arg(uint(symbol.codePoint), 0, 16);
        EXPECT_TRUE(text.contains(entry)) << symbol.name << " -> " << entry.toStdString();
    }
}

// Views name symbols through properties called symbol, systemImage or icon.
TEST(SymbolTable, CoversEverySymbolNamedInTheViews) {
    // Matches only names written as double-quoted literals; a name computed by an expression is
    // not seen. The backslash before the last quote keeps the closing bracket and the quote apart,
    // which would otherwise end the raw string early.
    const QRegularExpression use(QStringLiteral(R"(\b(?:symbol|systemImage|icon)\s*:\s*"([^"]+)\")"));
    // A set reports a missing name once, however many views use it.
    std::set<std::string> missing;
    int uses = 0;
    QDirIterator files(QStringLiteral(VELMORA_UI_SOURCE_DIR), {"*.qml", "*.js"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = use.globalMatch(text); match.hasNext();) {
            const std::string name = match.next().captured(1).toStdString();
            ++uses;
            if (!findSymbol(name)) missing.insert(name);
        }
    }
    // Without this the test would pass with nothing checked if the directory were empty or the
    // pattern stopped matching.
    EXPECT_GT(uses, 5);
    for (const auto& name : missing) ADD_FAILURE() << "symbol without a glyph: " << name;
}

TEST(SymbolTable, UnknownNamesGetTheFallbackGlyph) {
    Symbols symbols;
    const char32_t chevron = 0xe5cc;
    const char32_t fallback = kFallbackSymbol.codePoint;
    EXPECT_EQ(symbols.glyph("chevron.right"), QString::fromUcs4(&chevron, 1));
    EXPECT_EQ(symbols.glyph("no.such.symbol"), QString::fromUcs4(&fallback, 1));
    EXPECT_FALSE(symbols.contains("no.such.symbol"));
    EXPECT_FALSE(symbols.fontFamily().isEmpty());
}
