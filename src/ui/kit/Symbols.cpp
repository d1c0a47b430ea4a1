/*
 * Turns symbol names into text to be drawn in the icon font. Constructing the object makes sure
 * the font is registered; glyph lookups then need only the symbol table.
 */
#include "kit/Symbols.h"

#include "kit/SymbolTable.h"
#include "util/Log.h"

#include <QFontDatabase>

namespace velmora::ui {
namespace {

// The font is loaded once per process, from where the Debian package puts it.
QString loadSymbolFont() {
    // The static keeps a failed load too, so a missing font is neither retried nor logged again. A
    // failed registration gives an id without families, which the empty check catches.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(kSymbolFontFile));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            Log::warning("ui", std::string("Symbol font missing: ") + kSymbolFontFile);
            return QStringLiteral("Material Icons");
        }
        return families.first();
    }();
    return family;
}

QString glyphText(char32_t codePoint) { return QString::fromUcs4(&codePoint, 1); }

}  // namespace

Symbols::Symbols(QObject* parent) : QObject(parent), m_fontFamily(loadSymbolFont()) {}

QString Symbols::glyph(const QString& name) {
    if (const SymbolGlyph* symbol = findSymbol(name.toStdString())) return glyphText(symbol->codePoint);
    // An empty name gets the fallback without a warning; m_reported limits every other unknown
    // name to one warning per object.
    if (!name.isEmpty() && !m_reported.contains(name)) {
        m_reported.insert(name);
        Log::warning("ui", "Symbol without a glyph: " + name.toStdString());
    }
    return glyphText(kFallbackSymbol.codePoint);
}

bool Symbols::contains(const QString& name) const { return findSymbol(name.toStdString()) != nullptr; }

}  // namespace velmora::ui
