// The settings paths of the views: every `path: "basic.…"` (and `leftPath`, `rightPath`, …) written
// in a QML file of src/ui names a field of the edit document. A mistyped path otherwise only logs a
// warning when its panel runs, and its slider silently moves nothing.

#include "inspector/SettingsBinding.h"

#include "edit/EditSettings.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <vector>

namespace velmora::ui {
namespace {

struct NamedPath {
    QString file;
    int line = 0;
    QString path;
    bool prefix = false;  // the literal starts a path the view completes ("basic.extra." + name)
};

// Each string literal of keys joined by "." given to a property named `path` or ending in `Path`, and
// whether the view appends to it.
std::vector<NamedPath> settingsPaths(const QString& root) {
    static const QRegularExpression named(
        QStringLiteral(R"re(\b(path|[A-Za-z]+Path)\s*:\s*"([A-Za-z][^"/]*)"(\s*\+)?)re"));
    std::vector<NamedPath> found;
    QDirIterator files(root, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
            continue;
        }
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            for (auto match = named.globalMatch(lines[i]); match.hasNext();) {
                const QRegularExpressionMatch next = match.next();
                found.push_back({file.fileName(), i + 1, next.captured(2), next.hasCaptured(3)});
            }
    }
    return found;
}

// Whether the path names a field of the default document, or an optional field it leaves out: a
// value of some kind written there reads back.
bool resolves(const QString& path) {
    const EditSettings defaults;
    if (SettingsBinding::read(defaults, path)) return true;
    for (const QVariant& sample :
         {QVariant(0.5), QVariant(true), QVariant(QStringLiteral("a")), QVariant(QVariantMap())})
        if (const auto written = SettingsBinding::written(defaults, path, sample))
            if (SettingsBinding::read(*written, path)) return true;
    return false;
}

// Whether the group a completed path starts in is a field of the default document: the prefix up
// to its last "." ("basic.extra." + name starts in "basic.extra").
bool groupResolves(const QString& prefix) {
    const QString group = prefix.left(prefix.lastIndexOf(QLatin1Char('.')));
    return !group.isEmpty() && resolves(group);
}

TEST(SettingsPaths, TheCheckTellsFieldsFromMistypedNames) {
    const struct {
        const char* path;
        bool resolves;
        const char* why;
    } cases[] = {
        {"basic.exposure", true, "a field of the default document"},
        {"beauty.extra.rosy", true, "a field of a nested group"},
        {"basic.exposre", false, "a mistyped field"},
        {"beauty.extras.rosy", false, "a mistyped group"},
        {"/basic/exposure", false, "not the keys joined by \".\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(resolves(QString::fromLatin1(c.path)), c.resolves) << c.path;
    }
    EXPECT_TRUE(groupResolves(QStringLiteral("basic.extra."))) << "the start of a completed path";
    EXPECT_FALSE(groupResolves(QStringLiteral("basic.extras."))) << "a completed path in a mistyped group";
}

TEST(SettingsPaths, EveryPathTheViewsNameIsAFieldOfTheEditDocument) {
    const std::vector<NamedPath> paths = settingsPaths(QStringLiteral(VELMORA_UI_SOURCE_DIR));
    ASSERT_GT(paths.size(), 100u) << "the views name well over a hundred paths; the search found too few";
    for (const NamedPath& named : paths)
        EXPECT_TRUE(named.prefix ? groupResolves(named.path) : resolves(named.path))
            << named.file.toStdString() << ":" << named.line << ": " << named.path.toStdString()
            << " names no field of the edit document";
}

}  // namespace
}  // namespace velmora::ui
