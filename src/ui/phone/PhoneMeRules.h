#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace velmora::ui {

// The account tab's own pages. QML reads them as `MePages.Services`.
namespace MePages {
Q_NAMESPACE
QML_ELEMENT
enum class Page { None, Services, WebSignIn, Studio };
Q_ENUM_NS(Page)
}  // namespace MePages
using MePage = MePages::Page;

// "services", "webSignIn", "studio"; none for any other text (the empty one too).
std::optional<MePage> mePageFrom(std::string_view raw);

// One row of the account tab's first card: a command the tab runs, its symbol, its title and
// subtitle (translation keys) and whether it ends the card.
struct MeRow {
    const char* command;
    const char* symbol;
    const char* title;
    const char* subtitle;
    bool last = false;
    friend bool operator==(const MeRow&, const MeRow&) = default;
};

// Signed out (no current account; an expired session still has one) only the photo library.
std::vector<MeRow> meNavigationRows(bool hasAccount);

// "Velmora Photo 1.2 (34)"; without a build number the version stands alone.
QString meVersionLine(const QString& version, const QString& build);

}  // namespace velmora::ui
