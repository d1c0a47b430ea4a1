/*
 * Maps a tool title to the alpha mask of its icon in two steps: a text index gives the title's
 * file name, then the PNG of the same base name is decoded from the folder. image() starts with
 * the decoded masks, then asks index(), which parses the index file on first use and keeps the
 * result even when it is empty. A broken index line costs that line alone, while an unreadable,
 * oversized or wrongly encoded file leaves the whole index empty.
 */
#include "beauty/BeautyIcons.h"

#include "util/Log.h"

#include <QFile>
#include <QImageReader>
#include <QStringDecoder>

namespace velmora::ui {
namespace {

constexpr QChar kSeparator = u'|';
constexpr QChar kPathSeparator = u'/';

void skipLine(qsizetype number, const std::string& reason) {
    Log::warning("ui", "Icon index line " + std::to_string(number) + " skipped: " + reason);
}

// "name.svg" → "name"; a leading dot starts a hidden name, not an extension.
QString baseName(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot > 0 ? fileName.left(dot) : fileName;
}

}  // namespace

Result<IconIndexEntry> parseIconIndexLine(QStringView line) {
    if (line.size() > BeautyIcons::kMaxLineLength)
        return failure("longer than " + std::to_string(BeautyIcons::kMaxLineLength) + " characters");
    qsizetype start = 0;
    while (start < line.size() && line[start] == kSeparator) ++start;
    // For "||Brush|a|b.svg" start is 2 and end is 7, which gives the title "Brush" and the file
    // name "a|b.svg".
    const qsizetype end = line.indexOf(kSeparator, start);
    if (start == line.size() || end < 0 || end + 1 == line.size())
        return failure("not a title and a file name around \"|\"");
    IconIndexEntry entry{line.sliced(start, end - start).toString(), line.sliced(end + 1).toString()};
    if (entry.key.contains(kPathSeparator)) return failure("the title holds \"/\"");
    if (entry.fileName.contains(kPathSeparator)) return failure("the file name holds \"/\"");
    return entry;
}

BeautyIcons& BeautyIcons::shared() {
    static BeautyIcons icons(QStringLiteral(":/BeautyIcons"));
    return icons;
}

const QHash<QString, QString>& BeautyIcons::index() {
    if (!m_index) m_index = readIndex();
    return *m_index;
}

QHash<QString, QString> BeautyIcons::readIndex() const {
    QFile file(m_folder + QStringLiteral("/index.txt"));
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly)) {
        Log::warning("ui", "Icon index unreadable: " + file.errorString().toStdString());
        return {};
    }
    // One byte beyond the limit is asked for, so a file that is too large shows without being read
    // whole.
    const QByteArray bytes = file.read(kMaxIndexBytes + 1);
    if (bytes.size() > kMaxIndexBytes) {
        Log::warning("ui", "Icon index ignored: larger than " + std::to_string(kMaxIndexBytes) + " bytes");
        return {};
    }
    QStringDecoder decode(QStringDecoder::Utf8);
    // The decoder converts lazily, so the result must become a QString here before hasError() can
    // report anything.
    const QString text = decode(bytes);
    if (decode.hasError()) {
        Log::warning("ui", "Icon index ignored: not UTF-8 text");
        return {};
    }
    QHash<QString, QString> index;
    qsizetype number = 0;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        // Blank lines are counted too, so that a logged number matches the line in the file.
        ++number;
        if (line.isEmpty()) continue;
        auto entry = parseIconIndexLine(line);
        if (!entry) skipLine(number, entry.error().message);
        else index.insert(entry->key, entry->fileName);  // a later line with the same title wins
    }
    return index;
}

std::optional<QImage> BeautyIcons::image(const QString& key) {
    if (const auto found = m_cache.constFind(key); found != m_cache.constEnd()) return *found;
    const auto named = index().constFind(key);
    if (named == index().constEnd()) return std::nullopt;
    const QString path = m_folder + QLatin1Char('/') + baseName(*named) + QStringLiteral(".png");
    if (!QFile::exists(path)) return std::nullopt;
    QImageReader reader(path, "png");
    reader.setAutoTransform(false);
    // The size comes from the header, which turns away an oversized image before its pixels are
    // decoded.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxIconEdge || size.height() > kMaxIconEdge) return std::nullopt;
    const QImage icon = reader.read();
    if (icon.isNull()) return std::nullopt;
    QImage mask = icon.convertToFormat(QImage::Format_Alpha8);
    m_cache.insert(key, mask);
    return mask;
}

}  // namespace velmora::ui
