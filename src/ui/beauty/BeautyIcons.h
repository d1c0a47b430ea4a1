#pragma once

#include "util/Error.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringView>

#include <optional>

namespace velmora::ui {

// One entry of the tool icon index: a tool's title and the file its icon was made from.
struct IconIndexEntry {
    QString key;
    QString fileName;
    friend bool operator==(const IconIndexEntry&, const IconIndexEntry&) = default;
};

// A line of the index, "<title>|<file name>": separators that would end an empty piece are
// skipped, the first one after the title closes it and the rest of the line, further
// separators included, is the file name. Nothing is trimmed. The error says why a line adds
// no entry: a piece missing, the line too long, or a path separator in the title or the file
// name (either would reach outside the icon folder).
Result<IconIndexEntry> parseIconIndexLine(QStringView line);

// Tool icons by tool title, through the index file "<folder>/index.txt"; each icon is
// "<folder>/<file's base name>.png", kept as a template (its alpha only) for the view to tint.
// The index is read once; a decoded icon is kept, a failed one is tried again next time. Used
// from the main thread only; the bounds keep a hostile resource from stalling it.
class BeautyIcons {
public:
    static constexpr qsizetype kMaxIndexBytes = 256 * 1024;
    static constexpr qsizetype kMaxLineLength = 512;  // characters
    static constexpr int kMaxIconEdge = 1024;         // pixels: far above any tile's icon at 3x

    explicit BeautyIcons(QString folder) : m_folder(std::move(folder)) {}
    // The application's icons, in the resource folder "BeautyIcons".
    static BeautyIcons& shared();

    const QHash<QString, QString>& index();
    // The icon's alpha as a template image; none when the index or the folder lacks it.
    std::optional<QImage> image(const QString& key);

private:
    QHash<QString, QString> readIndex() const;

    QString m_folder;
    std::optional<QHash<QString, QString>> m_index;
    QHash<QString, QImage> m_cache;
};

}  // namespace velmora::ui
