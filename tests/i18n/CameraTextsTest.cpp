#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <array>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The camera code writes its log lines and errors in Vietnamese, and the tether log and the camera
// screens show them as they come. A line composed by concatenation, or a text no translation call
// marks, never reaches the English table: an English user reads it in Vietnamese.

// Whether a text holds a letter only Vietnamese writes: đ, or a letter with a tone or vowel mark.
bool hasVietnameseLetter(std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        const char16_t u = c.unicode();
        if (u == u'đ' || u == u'Đ' || (u >= 0x0300 && u <= 0x036f)) return true;
    }
    return false;
}

struct Literal {
    std::string text;
    int line = 0;
    bool marked = false;  // the text of a translation call: lupdate collects it, and it is looked up
};

// The calls whose text lupdate collects; the code before a marked literal ends with one of these,
// written without spaces (the literals of a concatenation that come before it are skipped).
constexpr std::array<std::string_view, 5> kMarks{R"(QT_TRANSLATE_NOOP("Velmora",)", R"(QT_TRANSLATE_N_NOOP("Velmora",)",
                                                 R"(translate("Velmora",)", "QT_TR_NOOP(", "tr("};

bool endsWithMark(std::string_view code) {
    while (!code.empty() && code.back() == '$') code.remove_suffix(1);  // earlier parts of one text
    for (const std::string_view mark : kMarks)
        if (code.ends_with(mark)) {
            const std::size_t before = code.size() - mark.size();
            const bool wholeName =
                before == 0 || !(std::isalnum(static_cast<unsigned char>(code[before - 1])) || code[before - 1] == '_');
            if (wholeName) return true;
        }
    return false;
}

// The string literals of a C++ source, outside comments and character literals. The code around
// them is kept without spaces, each literal standing as "$" (the translation context as written),
// to tell whether a translation call takes it.
std::vector<Literal> stringLiterals(std::string_view source) {
    std::vector<Literal> found;
    std::string code;
    int line = 1;
    std::size_t i = 0;
    const auto advance = [&](std::size_t to) {
        for (; i < to && i < source.size(); ++i)
            if (source[i] == '\n') ++line;
    };
    while (i < source.size()) {
        const char c = source[i];
        if (source.substr(i, 2) == "//") {
            advance(source.find('\n', i) == std::string_view::npos ? source.size() : source.find('\n', i));
        } else if (source.substr(i, 2) == "/*") {
            const std::size_t end = source.find("*/", i + 2);
            advance(end == std::string_view::npos ? source.size() : end + 2);
        } else if (c == '\'') {
            std::size_t j = i + 1;
            while (j < source.size() && source[j] != '\'' && source[j] != '\n') j += source[j] == '\\' ? 2 : 1;
            code += "'";
            advance(j + 1);
        } else if (c == '"') {
            const bool raw = !code.empty() && code.back() == 'R';
            Literal literal{.line = line};
            std::size_t j = i + 1;
            if (raw) {
                const std::size_t open = source.find('(', j);
                const std::string close = ")" + std::string(source.substr(j, open - j)) + "\"";
                const std::size_t end = source.find(close, open);
                literal.text = std::string(source.substr(open + 1, end - open - 1));
                j = end == std::string_view::npos ? source.size() : end + close.size() - 1;
            } else {
                while (j < source.size() && source[j] != '"' && source[j] != '\n') {
                    literal.text += source[j];
                    if (source[j] == '\\' && j + 1 < source.size()) literal.text += source[++j];
                    ++j;
                }
            }
            literal.marked = endsWithMark(code);
            code += literal.text == "Velmora" ? "\"Velmora\"" : "$";
            found.push_back(std::move(literal));
            advance(j + 1);
        } else {
            if (!std::isspace(static_cast<unsigned char>(c))) code += c;
            advance(i + 1);
        }
    }
    return found;
}

TEST(CameraTexts, TheScannerTellsMarkedFromUnmarkedTexts) {
    const struct {
        const char* source;
        bool marked;
    } cases[] = {
        {R"x(log(localized(QT_TRANSLATE_NOOP("Velmora", "Dò xong."))))x", true},
        {"log(localized(QT_TRANSLATE_NOOP(\"Velmora\",\n        \"Máy ảnh ở %@ \"\n        \"rồi thử lại.\")));", true},
        {R"x(count(QT_TRANSLATE_N_NOOP("Velmora", "%n ảnh")))x", true},
        {R"x(tr("Ảnh"); QCoreApplication::translate("Velmora", "Ảnh"))x", true},
        {R"x(attr("Ảnh"))x", false},
        {R"x(m_host.append("Dò " + std::to_string(n) + " thuộc tính", false);)x", false},
        {R"x(job.label = "Nikon chụp (lưu thẻ)";)x", false},
        {R"x(attr("Ảnh"); // tr("x"))x", false},
        {"/* QT_TRANSLATE_NOOP(\"Velmora\", */ log(\"Đã nối\");", false},
        {R"x(log('"', "Lỗi");)x", false},
    };
    for (const auto& c : cases) {
        bool anyVietnamese = false;
        for (const Literal& literal : stringLiterals(c.source))
            if (hasVietnameseLetter(literal.text)) {
                anyVietnamese = true;
                EXPECT_EQ(literal.marked, c.marked) << c.source << " → " << literal.text;
            }
        EXPECT_TRUE(anyVietnamese) << c.source;
    }
    EXPECT_FALSE(hasVietnameseLetter("PTP/IP: 0x2001 · 4×3 → OK"));
    EXPECT_TRUE(hasVietnameseLetter("đ"));
}

// Every Vietnamese text of the camera protocols, the transports and the app's tethering goes
// through the English table: each one is the text of a translation call.
TEST(CameraTexts, EveryVietnameseTextOfTheCameraCodeIsATranslationKey) {
    std::vector<std::string> unmarked;
    int scanned = 0;
    for (const char* folder : {"src/core/camera", "src/app/tethering"}) {
        for (const auto& item : fs::recursive_directory_iterator(fs::path(VELMORA_SOURCE_DIR) / folder)) {
            const std::string ext = item.path().extension().string();
            if (!item.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            QFile file(QString::fromStdString(item.path().string()));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << item.path();
            const QByteArray bytes = file.readAll();
            ++scanned;
            for (const Literal& literal : stringLiterals(std::string_view(bytes.constData(), bytes.size())))
                if (hasVietnameseLetter(literal.text) && !literal.marked)
                    unmarked.push_back(fs::relative(item.path(), VELMORA_SOURCE_DIR).string() + ":" +
                                       std::to_string(literal.line) + " \"" + literal.text + "\"");
        }
    }
    EXPECT_GT(scanned, 50) << "the camera sources were found";
    std::string list;
    for (const std::string& text : unmarked) list += "\n  " + text;
    EXPECT_TRUE(unmarked.empty()) << unmarked.size()
                                  << " texts without a translation call (compose a line with localized() and "
                                     "its \"%@\" placeholders):"
                                  << list;
}

}  // namespace
}  // namespace velmora
