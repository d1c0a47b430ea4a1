/*
 * Finds the source file that a picked photo or video came from. Candidates come from an index by
 * exact name, then by shortened name, then by file number. Name matches are ranked by capture time
 * or duration and the best is taken, while number matches must also agree with the pick before
 * they count. The metadata readers at the end feed both paths, and an unreadable value becomes an
 * empty optional rather than an error.
 */
#include "delivery/Matcher.h"

#include "delivery/VideoLibraries.h"
#include "io/ExifFacts.h"
#include "io/RawFile.h"
#include "util/Localized.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <system_error>

namespace velmora {
namespace fs = std::filesystem;
namespace {

struct Signature {
    std::optional<double> date;  // seconds since 1970
    std::optional<double> duration;
    bool isEmpty() const { return !date && !duration; }
};

double seconds(SourceFile::Time time) { return std::chrono::duration<double>(time.time_since_epoch()).count(); }

std::optional<double> modifiedNow(const fs::path& file) {
    const auto facts = sourceFileAt(file);
    if (!facts) return std::nullopt;
    return seconds(facts->modified);
}

// A photo's date is its EXIF time, or the modification time when that can't be read. A video has
// the modification time and its duration.
Signature signatureOf(const fs::path& file, MediaKind kind) {
    if (kind == MediaKind::Image) {
        auto date = Matcher::exifDate(file);
        return {date ? date : modifiedNow(file), std::nullopt};
    }
    return {modifiedNow(file), Matcher::duration(file)};
}

bool isDigit(uint c) { return c >= '0' && c <= '9'; }

// A folder of proxy clips: its own name or its parent's.
bool inProxyFolder(const fs::path& file) {
    fs::path folder = standardPath(file).parent_path();
    // Looks at two levels only: PROXY/day1/a.mp4 is caught, PROXY/a/b/x.mp4 is not. The loop also
    // stops at the root, which has no filename.
    for (int level = 0; level < 2 && folder.has_filename(); ++level, folder = folder.parent_path()) {
        const QString name = QString::fromStdString(folder.filename().string()).toUpper();
        if (name.endsWith(QLatin1String("PRXY")) || name.contains(QLatin1String("PROXY")) ||
            name == QLatin1String("SUB"))
            return true;
    }
    return false;
}

struct Scored {
    SourceFile file;
    double score;
};

// The score of a candidate against the pick, or none for one that does not agree.
std::optional<double> agreement(const Signature& pick, const Signature& candidate, MediaKind kind) {
    // With both durations known, a video is judged by duration, and the date only separates near
    // ties: 0.1 s of difference and a 2000 s gap score 100 + 2 = 102. Everything else needs two
    // dates within kTimeWindow. Lower is better.
    const bool bothDates = pick.date && candidate.date;
    const double gap = bothDates ? std::abs(*candidate.date - *pick.date) : 0;
    if (kind == MediaKind::Video && pick.duration && candidate.duration) {
        const double d = std::abs(*pick.duration - *candidate.duration);
        if (d > Matcher::kDurationTolerance) return std::nullopt;
        return gap / 1000 + d * 1000;
    }
    if (bothDates && gap <= Matcher::kTimeWindow) return gap;
    return std::nullopt;
}

// Needs at least one candidate. A lone one is returned without reading any metadata, so its name
// alone decides. The second value counts the candidates passed over.
std::pair<SourceFile, std::size_t> closest(const std::vector<SourceFile>& candidates, const fs::path& pick,
                                           MediaKind kind) {
    if (candidates.size() == 1) return {candidates.front(), 0};
    const Signature p = signatureOf(pick, kind);
    const SourceFile* best = &candidates.front();
    double bestScore = std::numeric_limits<double>::infinity();
    for (const SourceFile& c : candidates) {
        const Signature s = signatureOf(c.url, kind);
        double score = 0;
        if (auto agreed = agreement(p, s, kind)) {
            score = *agreed;
        } else {
            // A candidate that doesn't agree stays in the running with a penalty added. A missing
            // date is replaced by the candidate's own modification time, so with both missing the
            // score is exactly kPenalty.
            const double own = seconds(c.modified);
            score = std::abs(s.date.value_or(own) - p.date.value_or(own)) + Matcher::kPenalty;
        }
        if (score < bestScore) {
            best = &c;
            // On equal scores the larger file wins; with equal sizes too, the earlier one stays.
            bestScore = score;
        } else if (score == bestScore && best->size < c.size) {
            best = &c;
        }
    }
    return {*best, candidates.size() - 1};
}

// Stricter than closest(): a candidate that doesn't agree is dropped, and a pick without date or
// duration verifies nothing. The stable sort keeps the index's order among equal scores.
std::vector<SourceFile> verify(const std::vector<SourceFile>& candidates, const Signature& pick, MediaKind kind) {
    if (pick.isEmpty()) return {};
    std::vector<Scored> accepted;
    for (const SourceFile& c : candidates)
        if (auto score = agreement(pick, signatureOf(c.url, kind), kind)) accepted.push_back({c, *score});
    std::stable_sort(accepted.begin(), accepted.end(),
                     [](const Scored& a, const Scored& b) { return a.score < b.score; });
    std::vector<SourceFile> files;
    for (auto& scored : accepted) files.push_back(std::move(scored.file));
    return files;
}

QString countNote(const char* text, std::size_t count) {
    return QString::fromStdString(localized(text, {std::to_string(count)}));
}

}  // namespace

PickResult Matcher::match(const fs::path& pick, MediaKind kind, const SourceIndex& index, const Extensions& originals) {
    PickResult result;
    result.pick = pick;
    result.kind = kind;
    const std::string stem = upperStem(pick.filename().string());
    std::error_code error;
    const auto pickSizeRead = fs::file_size(pick, error);
    // -1 equals no real file size, so an unreadable pick rules out no video by size below.
    const std::int64_t pickSize = error ? -1 : std::int64_t(pickSizeRead);
    const fs::path pickPath = standardPath(pick);

    const auto usable = [&](std::vector<SourceFile> files) {
        std::erase_if(files, [&](const SourceFile& f) {
            // The pick itself may be in the index and must not match itself.
            if (standardPath(f.url) == pickPath) return true;
            if (kind == MediaKind::Video)
                return !FileTypes::videos().contains(f.ext) || inProxyFolder(f.url) || f.size == pickSize;
            return !originals.contains(f.ext);
        });
        return files;
    };

    std::vector<SourceFile> candidates = usable(index.named(stem));
    bool renamed = false;
    if (candidates.empty()) {
        const QList<uint> chars = QString::fromStdString(stem).toUcs4();
        // Cuts the stem back to the end of each digit run, longest prefix first, until one is
        // found: DSC_0042_A1B tries DSC_0042_A1, then DSC_0042. Working on code points keeps a cut
        // from splitting a character.
        for (qsizetype i = chars.size() - 1; i >= 1 && candidates.empty(); --i) {
            if (isDigit(chars[i]) || !isDigit(chars[i - 1])) continue;
            const QString prefix = QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.data()), i);
            candidates = usable(index.named(prefix.toStdString()));
            renamed = !candidates.empty();
        }
    }

    if (!candidates.empty()) {
        auto [chosen, others] = closest(candidates, pick, kind);
        result.match = std::move(chosen);
        result.how = renamed ? PickResult::How::Renamed : PickResult::How::Exact;
        if (others >= 1)
            result.note = countNote(
                QT_TRANSLATE_NOOP("Velmora", "Có %lld file cùng tên — đã chọn file khớp giờ chụp nhất"), others + 1);
    } else if (const auto key = SourceIndex::numberKey(stem)) {
        // Reached only when no name matched. Different shoots can share a number, so it has to be
        // backed by date or duration.
        candidates = usable(index.numbered(*key));
        if (!candidates.empty()) {
            const Signature p = signatureOf(pick, kind);
            const std::vector<SourceFile> verified = verify(candidates, p, kind);
            if (!verified.empty()) {
                result.match = verified.front();
                result.how = PickResult::How::ByNumber;
                if (verified.size() >= 2)
                    result.note = countNote(
                        QT_TRANSLATE_NOOP("Velmora", "Có %lld file cùng số — đã chọn file khớp nhất"), verified.size());
            } else if (candidates.size() == 1 && p.isEmpty()) {
                // Taken on the number alone only if the pick gave nothing to compare and there is
                // no rival; a pick whose data disagreed gets no match.
                result.match = candidates.front();
                result.how = PickResult::How::ByNumber;
                result.note = QString::fromStdString(localized(
                    QT_TRANSLATE_NOOP("Velmora", "Chỉ khớp số file, không đọc được giờ chụp — nên kiểm tra lại")));
            }
        }
    }
    if (result.match) result.sidecars = index.sidecars(*result.match);
    return result;
}

std::optional<double> Matcher::exifDate(const fs::path& file) {
    std::optional<std::string> text;
    if (const auto facts = readExifFacts(file))
        text = facts->dateTimeOriginal ? facts->dateTimeOriginal : facts->dateTime;
    if (text) {
        // Cameras write wall-clock time without a zone: the computer's own zone is assumed.
        const QDateTime date =
            QDateTime::fromString(QString::fromStdString(*text).trimmed(), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
        // Text that is present but doesn't parse ends the search here, without trying the raw
        // reader; signatureOf then uses the modification time.
        if (date.isValid()) return double(date.toSecsSinceEpoch());
        return std::nullopt;
    }
    if (FileTypes::raws().contains(lowerExtension(file.filename().string())))
        if (const auto raw = readRawFacts(file); raw && raw->unixTime && *raw->unixTime > 0) return raw->unixTime;
    return std::nullopt;
}

std::optional<double> Matcher::duration(const fs::path& file) {
    const VideoLibraries* ff = videoLibraries();
    if (!ff) return std::nullopt;
    AVFormatContext* opened = nullptr;
    if (ff->avformat_open_input(&opened, file.c_str(), nullptr, nullptr) != 0) return std::nullopt;
    const auto close = [ff](AVFormatContext* context) { ff->avformat_close_input(&context); };
    // Takes ownership only after a successful open, because avformat_open_input frees the context
    // itself on failure.
    std::unique_ptr<AVFormatContext, decltype(close)> context(opened, close);
    // The streams are probed only when the header gave no duration, as that means reading further
    // into the file.
    if (context->duration <= 0 && ff->avformat_find_stream_info(context.get(), nullptr) < 0) return std::nullopt;
    if (context->duration == AV_NOPTS_VALUE || context->duration <= 0) return std::nullopt;
    // FFmpeg counts in microseconds here: 12500000 becomes 12.5 s.
    return double(context->duration) / AV_TIME_BASE;
}

}  // namespace velmora
