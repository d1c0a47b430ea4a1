#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct Entry {
    QString context;
    QString source;
    QString type;                // "", "unfinished", "vanished", "obsolete"
    std::vector<QString> forms;  // one translation, or each plural form
    bool numerus = false;
};

std::vector<Entry> readTable(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            if (xml.isEndElement() && xml.name() == u"message") entries.push_back(entry);
            continue;
        }
        const auto name = xml.name();
        if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            entry = Entry{context};
            entry.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == u"source") {
            entry.source = xml.readElementText();
        } else if (name == u"translation") {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!entry.numerus) entry.forms.push_back(xml.readElementText());
        } else if (name == u"numerusform") {
            entry.forms.push_back(xml.readElementText());
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// The placeholders a text fills in, in any order: %1…%99, %n, and the "%@" and "%lld" of localized().
std::multiset<QString> placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("%(?:\\d{1,2}|n|@|lld)"));
    std::multiset<QString> found;
    for (const auto& match : pattern.globalMatch(text)) found.insert(match.captured());
    return found;
}

std::string describe(const Entry& e) { return (e.context + QLatin1String(" | ") + e.source).toStdString(); }

class Translations : public testing::Test {
protected:
    // lupdate over src/ into a copy of the committed table, with the options of update_translations.
    static void SetUpTestSuite() {
        const fs::path folder = test::freshDirectory("translations");
        s_updated = QString::fromStdString((folder / "velmora_en.ts").string());
        ASSERT_TRUE(QFile::copy(kCommitted, s_updated));
        QFile::setPermissions(s_updated, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.setWorkingDirectory(QStringLiteral(VELMORA_SOURCE_DIR));
        lupdate.start(QStringLiteral(VELMORA_LUPDATE),
                      {"-locations", "none", "-no-obsolete", "-source-language", "vi", "-target-language", "en",
                       "-extensions", "cpp,h,qml", QStringLiteral(VELMORA_SOURCE_DIR "/src"), "-ts", s_updated});
        ASSERT_TRUE(lupdate.waitForFinished(240000)) << "lupdate did not finish";
        ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    }

    static inline const QString kCommitted = QStringLiteral(VELMORA_SOURCE_DIR "/i18n/velmora_en.ts");
    static inline QString s_updated;
};

// Every text of src/ has a finished English entry: a text that is new or changed reads as
// unfinished after lupdate; a finished entry has every form filled in.
TEST_F(Translations, EveryTextHasAFinishedEnglishEntry) {
    const auto entries = readTable(s_updated);
    ASSERT_GT(entries.size(), 1000u) << "lupdate found the texts of src/";
    std::vector<std::string> unfinished, empty;
    for (const Entry& e : entries) {
        if (e.type == u"unfinished") unfinished.push_back(describe(e));
        else if (e.forms.empty() || std::ranges::any_of(e.forms, [](const QString& f) { return f.isEmpty(); }))
            empty.push_back(describe(e));
    }
    EXPECT_TRUE(unfinished.empty()) << unfinished.size() << " texts without a finished translation (run the "
                                    << "update_translations target and translate them), the first: " << unfinished[0];
    EXPECT_TRUE(empty.empty()) << empty.size() << " empty translations, the first: " << empty[0];
}

// The committed table is exactly what update_translations writes: no text missing, none left
// over from removed code, nothing a new run would change.
TEST_F(Translations, TheCommittedTableIsCurrent) {
    QFile committed(kCommitted), updated(s_updated);
    ASSERT_TRUE(committed.open(QIODevice::ReadOnly));
    ASSERT_TRUE(updated.open(QIODevice::ReadOnly));
    const auto before = readTable(kCommitted);
    std::vector<std::string> stale;
    for (const Entry& e : before)
        if (e.type == u"vanished" || e.type == u"obsolete") stale.push_back(describe(e));
    EXPECT_TRUE(stale.empty()) << stale.size() << " entries whose text is gone from src/, the first: " << stale[0];
    EXPECT_TRUE(committed.readAll() == updated.readAll())
        << "i18n/velmora_en.ts differs from what update_translations writes; run it and translate what is new";
}

// A translation fills in what its source fills in: a dropped "%1" shows a raw placeholder or
// loses a name; plural forms keep "%n".
TEST_F(Translations, TranslationsKeepTheirPlaceholders) {
    std::vector<std::string> wrong;
    for (const Entry& e : readTable(kCommitted)) {
        const auto want = placeholders(e.source);
        for (const QString& form : e.forms)
            if (!form.isEmpty() && placeholders(form) != want)
                wrong.push_back(describe(e) + " → " + form.toStdString());
        if (e.numerus && e.forms.size() != 2) wrong.push_back(describe(e) + ": English has two plural forms");
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " translations with other placeholders, the first: " << wrong[0];
}

// lupdate files a tr() call under the class it is written in, while a home-made tr() looks the text
// up wherever its author chose: the two drift apart and the English app shows Vietnamese. Texts
// go through their class's own tr() or QCoreApplication::translate with a written-out context.
TEST(TranslationCalls, NoSourceFileDefinesAStandInTr) {
    static const QRegularExpression standIn(
        QStringLiteral(R"((\bQString\s+tr\s*\()|(\bauto\s+tr\s*=)|(#\s*define\s+tr\b))"));
    std::vector<std::string> found;
    for (const auto& item : fs::recursive_directory_iterator(fs::path(VELMORA_SOURCE_DIR) / "src")) {
        const std::string ext = item.path().extension().string();
        if (!item.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        QFile file(QString::fromStdString(item.path().string()));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << item.path();
        const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (standIn.match(lines[i]).hasMatch())
                found.push_back(fs::relative(item.path(), VELMORA_SOURCE_DIR).string() + ":" + std::to_string(i + 1));
    }
    EXPECT_TRUE(found.empty()) << found.size() << " stand-in tr() helpers, the first: " << found[0];
}

}  // namespace
}  // namespace velmora
