/*
 * Walks folders once and files what it finds in lookup tables for later queries. build() filters
 * each entry by name, skip list, extension and file status, then hands it to add(), which appends
 * it to one list and records its position under the keys that apply. The queries turn those
 * positions back into copies of the files. standardPath() gives paths one spelling, so that
 * skipped folders and sidecar folders can be compared as plain values.
 */
#include "delivery/SourceIndex.h"

#include "delivery/FileTypes.h"

#include <QList>
#include <QString>

#include <set>
#include <system_error>

namespace velmora {
namespace fs = std::filesystem;

std::filesystem::path standardPath(const std::filesystem::path& path) {
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    // When the absolute form cannot be had, the path goes on as given, so the result may then be
    // relative.
    if (error) absolute = path;
    fs::path normal = absolute.lexically_normal();
    // A trailing slash leaves an empty file name: "/a/b/" has the parent "/a/b", which is the form
    // wanted. The root "/" is left alone, as it has nothing to cut.
    if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path())
        normal = normal.parent_path();
    return normal;
}

namespace {

SourceFile::Time systemTime(fs::file_time_type time) {
    return std::chrono::time_point_cast<SourceFile::Time::duration>(std::chrono::file_clock::to_sys(time));
}

bool isHidden(const fs::path& path) { return path.filename().string().starts_with('.'); }

}  // namespace

std::optional<SourceFile> sourceFileAt(const std::filesystem::path& file) {
    std::error_code error;
    // This status follows symbolic links, so a link to a regular file is accepted here, while
    // build() leaves links out.
    const auto status = fs::status(file, error);
    if (error || !fs::is_regular_file(status)) return std::nullopt;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    const auto modified = fs::last_write_time(file, error);
    if (error) return std::nullopt;
    const std::string name = file.filename().string();
    return SourceFile{file, std::int64_t(size), systemTime(modified), upperStem(name), lowerExtension(name)};
}

SourceIndex SourceIndex::build(const std::vector<fs::path>& roots, const std::vector<fs::path>& skipping, bool photos,
                               const std::function<bool()>& isCancelled) {
    SourceIndex index;
    std::set<fs::path> skip;
    // Stored in standard form because the walk's paths are looked up in the same form.
    for (const auto& path : skipping) skip.insert(standardPath(path));

    // No folder is taken as one opaque file here (a bundle): every folder is entered alike.
    for (const auto& root : roots) {
        std::error_code error;
        // The default options follow no symbolic link to a folder, so a link loop cannot recur.
        fs::recursive_directory_iterator walk(root, fs::directory_options::skip_permission_denied, error);
        // A root that cannot be opened is passed over and the remaining roots are still walked.
        if (error) continue;
        for (; walk != fs::recursive_directory_iterator(); walk.increment(error)) {
            if (error) break;
            // Cancelling returns the files met so far; the index carries no mark of being partial,
            // so the caller has to ask its own flag.
            if (isCancelled && isCancelled()) return index;
            const fs::directory_entry& item = *walk;
            const fs::path& path = item.path();
            if (isHidden(path)) {  // also "._" files of other systems
                // For a folder this stops the descent, so nothing below it is met at all; for a
                // plain file it makes no difference.
                walk.disable_recursion_pending();
                continue;
            }
            if (!skip.empty() && skip.contains(standardPath(path))) {
                walk.disable_recursion_pending();
                continue;
            }
            const std::string name = path.filename().string();
            std::string ext = lowerExtension(name);
            // The name alone decides first, so files of other types cost no status, size or time
            // query.
            const bool wanted = FileTypes::raws().contains(ext) || FileTypes::videos().contains(ext) ||
                                FileTypes::sidecars().contains(ext) ||
                                (photos && FileTypes::pickImages().contains(ext));
            if (!wanted) continue;
            // The entry's own status, not its target's: a link to a file is not indexed either.
            std::error_code statusError;
            if (!item.is_regular_file(statusError) || statusError || item.is_symlink(statusError)) continue;
            std::error_code sizeError, timeError;
            const auto size = item.file_size(sizeError);
            const auto modified = item.last_write_time(timeError);
            // A file whose size or time cannot be read is still indexed, with size 0 or
            // kDistantPast, so it can be found by name.
            index.add({path, sizeError ? 0 : std::int64_t(size),
                       timeError ? SourceFile::kDistantPast : systemTime(modified), upperStem(name), std::move(ext)});
        }
    }
    return index;
}

void SourceIndex::add(SourceFile file) {
    // Files are only appended, so a position stays valid while the vector grows, where a pointer
    // into it would not.
    const std::size_t position = m_files.size();
    m_files.push_back(std::move(file));
    const SourceFile& added = m_files.back();
    if (FileTypes::isSidecar(added.ext)) {
        // Sidecars go into this table alone, so named() and numbered() never return one.
        m_sidecarsByBase[baseKey(added)].push_back(position);
        return;
    }
    m_byStem[added.stem].push_back(position);
    if (auto key = numberKey(added.stem)) m_byNumber[*key].push_back(position);
}

std::string SourceIndex::baseKey(const SourceFile& file) {
    // The folder is part of the key, so an equal stem in another folder does not match. The stem
    // is already upper-cased, which lets "img_0001.xmp" belong to "IMG_0001.CR3".
    return standardPath(file.url.parent_path()).string() + "/" + file.stem;
}

std::vector<SourceFile> SourceIndex::at(const std::map<std::string, std::vector<std::size_t>>& map,
                                        const std::string& key) const {
    std::vector<SourceFile> found;
    if (const auto entry = map.find(key); entry != map.end())
        for (std::size_t position : entry->second) found.push_back(m_files[position]);
    return found;
}

std::vector<SourceFile> SourceIndex::named(const std::string& upperStem) const { return at(m_byStem, upperStem); }
std::vector<SourceFile> SourceIndex::numbered(const std::string& key) const { return at(m_byNumber, key); }
std::vector<SourceFile> SourceIndex::sidecars(const SourceFile& file) const {
    return at(m_sidecarsByBase, baseKey(file));
}

std::optional<std::string> SourceIndex::numberKey(const std::string& stem) {
    // Worked on as whole code points, so a letter outside ASCII is tested and kept as one unit.
    const QList<uint> chars = QString::fromStdString(stem).toUcs4();
    const auto isDigit = [](uint c) { return c >= '0' && c <= '9'; };
    qsizetype start = 0;
    while (start < chars.size() && !isDigit(chars[start])) ++start;
    if (start == chars.size()) return std::nullopt;
    qsizetype end = start;
    while (end < chars.size() && isDigit(chars[end])) ++end;
    // Only the first run of digits counts: "A7_01234" stops at "7" and has no key, although a
    // longer run follows.
    if (end - start < 4) return std::nullopt;
    QList<uint> key;
    // Separators are dropped, so "_DSC1234" and "DSC_1234" share the key "DSC1234".
    for (qsizetype i = 0; i < start; ++i)
        if (QChar::isLetter(char32_t(chars[i]))) key.push_back(chars[i]);
    for (qsizetype i = end - 4; i < end; ++i) key.push_back(chars[i]);
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(key.data()), key.size()).toStdString();
}

}  // namespace velmora
