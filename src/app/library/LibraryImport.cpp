// Files and folders from disk into the library: expanding folders, the RAW+JPEG question and
// choice, copying into the project's "Goc" folder or referencing in place, and registering.
#include "library/Library.h"
#include "library/NaturalOrder.h"
#include "render/EditRenderer.h"
#include "service/Usage.h"
#include "util/Localized.h"
#include "util/Log.h"

#include <QCollator>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <utility>

namespace velmora {
namespace {

constexpr std::string_view kLogCategory = "import";

using Paths = std::vector<std::filesystem::path>;

bool isImage(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    if (extension.empty()) return false;
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    return EditRenderer::imageExtensions().contains(extension.substr(1));
}

// The pair key: the whole path without its extension, letter case kept.
std::map<std::string, Paths> groupedByPairKey(const Paths& files) {
    std::map<std::string, Paths> groups;
    for (const auto& file : files) groups[std::filesystem::path(file).replace_extension().string()].push_back(file);
    return groups;
}

// The pair stem: the file name without extension, upper-cased.
QString pairStem(const std::filesystem::path& file) {
    return QString::fromStdString(file.stem().string()).toUpper();
}

bool isHidden(const std::filesystem::path& entry) { return entry.filename().string().starts_with('.'); }

}  // namespace

Paths Library::imageFiles(const Paths& urls) {
    Paths files;
    for (const auto& url : urls) {
        std::error_code error;
        if (!std::filesystem::is_directory(url, error)) {
            if (isImage(url)) files.push_back(url);
            continue;
        }
        // A folder that cannot be read contributes what could be listed before the failure.
        std::filesystem::recursive_directory_iterator walk(url, std::filesystem::directory_options::skip_permission_denied,
                                                           error);
        for (; !error && walk != std::filesystem::recursive_directory_iterator(); walk.increment(error)) {
            const std::filesystem::path& entry = walk->path();
            std::error_code unreadable;  // an entry that cannot be examined is left out
            const bool folder = walk->is_directory(unreadable);
            if (isHidden(entry)) {
                if (folder) walk.disable_recursion_pending();
                continue;
            }
            if (!folder && isImage(entry)) files.push_back(entry);
        }
    }
    return files;
}

int Library::rawJPEGPairs(const Paths& files) {
    int pairs = 0;
    for (const auto& [key, group] : groupedByPairKey(files)) {
        const bool raw = std::any_of(group.begin(), group.end(), [](const auto& f) { return EditRenderer::isRAW(f); });
        const bool other = std::any_of(group.begin(), group.end(), [](const auto& f) { return !EditRenderer::isRAW(f); });
        if (raw && other) ++pairs;
    }
    return pairs;
}

Paths Library::dropRAWDuplicates(const Paths& files, bool preferRAW) {
    Paths kept;
    for (const auto& [key, group] : groupedByPairKey(files)) {
        const auto preferred = std::find_if(group.begin(), group.end(),
                                            [&](const auto& f) { return EditRenderer::isRAW(f) == preferRAW; });
        kept.push_back(preferred != group.end() ? *preferred : group.front());
    }
    return kept;
}

std::optional<std::filesystem::path> Library::pairFile(const std::filesystem::path& of, FolderListings& listings) {
    const bool raw = EditRenderer::isRAW(of);
    const QString stem = pairStem(of);
    const std::filesystem::path folder = of.parent_path();
    auto listed = listings.find(folder.string());
    if (listed == listings.end()) {
        std::vector<std::string> names;
        std::error_code error;
        for (std::filesystem::directory_iterator it(folder, error); !error && it != std::filesystem::directory_iterator();
             it.increment(error))
            names.push_back(it->path().filename().string());
        if (error) names.clear();  // an unreadable folder has no partners
        listed = listings.emplace(folder.string(), std::move(names)).first;
    }
    for (const std::string& name : listed->second) {
        const std::filesystem::path candidate = folder / name;
        if (pairStem(candidate) != stem || !isImage(candidate)) continue;
        if (EditRenderer::isRAW(candidate) != raw) return candidate;
    }
    return std::nullopt;
}

int Library::pairCount(const Paths& files) {
    FolderListings listings;
    return int(std::count_if(files.begin(), files.end(), [&](const auto& f) { return pairFile(f, listings).has_value(); }));
}

std::optional<Preset> Library::tetherPreset() const {
    if (m_importSettings.nextEffect != ImportSettings::NextEffect::Preset || !m_importSettings.presetID) return std::nullopt;
    const auto found = std::find_if(m_presets.begin(), m_presets.end(),
                                    [&](const Preset& p) { return p.id == *m_importSettings.presetID; });
    return found == m_presets.end() ? std::nullopt : std::optional<Preset>(*found);
}

// Local files only: the system hands the library file URLs; anything else names no file here.
void Library::importFiles(const QList<QUrl>& urls, std::optional<bool> copy) {
    Usage::shared().add("import.photo", urls.size());
    Paths picked;
    for (const QUrl& url : urls)
        if (url.isLocalFile()) picked.emplace_back(url.toLocalFile().toStdString());
    const Paths files = imageFiles(picked);
    const int pairs = rawJPEGPairs(files);
    if (pairs == 0) {
        const Album* browsed = currentProject();
        importPicked(files, copy, browsed && browsed->preferJPEG == true);
        return;
    }
    Alert question;
    question.title = localized(QT_TRANSLATE_NOOP("Velmora", "Ảnh có cả RAW và JPEG"));
    question.message = localized(QT_TRANSLATE_NOOP("Velmora", "%lld ảnh có cả RAW và JPEG cùng tên. Nhập loại nào? Áp "
                                                              "dụng cho cả dự án, đổi lại được ở “Dùng JPEG thay RAW” "
                                                              "(Bảng phiên chụp)."),
                                 {std::to_string(pairs)});
    question.confirmButton = localized(QT_TRANSLATE_NOOP("Velmora", "Nhập RAW"));
    question.alternativeButton = localized(QT_TRANSLATE_NOOP("Velmora", "Nhập JPEG"));
    question.cancelButton = localized(QT_TRANSLATE_NOOP("Velmora", "Hủy"));
    question.confirmed = [this, files, copy](const std::string&) { importPicked(files, copy, false); };
    question.alternative = [this, files, copy] { importPicked(files, copy, true); };
    showAlert(std::move(question));
}

void Library::importPicked(const Paths& picked, std::optional<bool> copy, bool useJPEG) {
    Paths files = dropRAWDuplicates(picked, !useJPEG);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QString, std::filesystem::path>> named;
    for (auto& file : files) named.emplace_back(QString::fromStdString(file.filename().string()), std::move(file));
    std::stable_sort(named.begin(), named.end(),
                     [&](const auto& a, const auto& b) { return naturalCompare(collator, a.first, b.first) < 0; });
    files.clear();
    for (auto& [name, file] : named) files.push_back(std::move(file));

    const bool quickEdit = pendingPickToEdit() && !files.empty();
    if (pendingPickToEdit()) setPendingPickToEdit(false);
    std::optional<Uuid> activeBefore;
    if (quickEdit) activeBefore = useQuickProject();

    if (rawJPEGPairs(picked) > 0) {
        const Album* target = currentProject();
        if (!target) target = activeSession();
        if (target && (target->preferJPEG ? *target->preferJPEG != useJPEG : useJPEG))
            setPreferJPEG(useJPEG, target->id);
    }
    importResolved(files, copy, quickEdit);
    if (activeBefore) setActiveSessionID(activeBefore);
}

void Library::importResolved(const Paths& files, std::optional<bool> copy, bool openEditor) {
    // One announcement for the whole import, however many photos it registers.
    const PhotoCatalog::Batch changes(m_catalog);
    const Uuid batch = Uuid::random();
    const bool copying = copy.value_or(m_importSettings.copyOnImport);
    std::optional<std::filesystem::path> goc;
    if (const Album* project = ensureActiveSession())
        if (const std::string* folder = project->kind.sessionPath()) goc = std::filesystem::path(*folder) / "Goc";
    if (copying && goc) {
        std::error_code ignored;  // the copies that follow fail one by one and are counted
        std::filesystem::create_directories(*goc, ignored);
    }

    std::vector<PhotoRef> imported;
    long long failures = 0;
    for (const auto& picked : files) {
        std::filesystem::path file = picked;
        if (copying && goc) {
            const std::filesystem::path target = *goc / picked.filename();
            std::error_code error;
            // An existing file of that name stands in for this one, whatever its content.
            if (!std::filesystem::exists(target, error) && !std::filesystem::copy_file(picked, target, error)) {
                Log::error(kLogCategory,
                           "Velmora: copy " + picked.string() + " → " + target.string() + " failed: " + error.message());
                ++failures;
                continue;
            }
            file = target;
        }
        if (PhotoRef known = photoAtPath(file.string())) {
            imported.push_back(std::move(known));
            continue;
        }
        auto photo = std::make_shared<PhotoItem>(Uuid::random(), file, EditSettings::neutral(), false);
        photo->importBatch = batch;
        photo->meta = PhotoMeta::read(file);
        registerPhoto(photo);
        imported.push_back(std::move(photo));
    }

    if (imported.empty()) {
        setLastMessage(failures == 0 ? localized(QT_TRANSLATE_NOOP("Velmora", "Không có ảnh mới"))
                                     : localized(QT_TRANSLATE_NOOP("Velmora", "Không chép được %lld ảnh vào thư viện"),
                                                 {std::to_string(failures)}));
        return;
    }
    setLastImportBatch(batch);
    measureSharpness();
    const Album* browsed = currentProject();
    if (browsed && !browsed->kind.isSmart()) {
        const Uuid albumID = browsed->id;
        std::vector<Uuid> ids;
        for (const PhotoRef& photo : imported) ids.push_back(photo->id);
        add(ids, albumID);  // its message gives way to the import's below
        const Album* member = album(albumID);
        if (member && member->live && member->live->on) shareLive(imported, *member->live);
    } else if (source().kind != LibrarySource::Kind::All) {
        setSource(LibrarySource::fixed(LibrarySource::Kind::Recent));
    }
    refreshVisible(true);
    setCurrentID(imported.back()->id);
    std::set<Uuid> selected;
    for (const PhotoRef& photo : imported) selected.insert(photo->id);
    setSelection(std::move(selected));
    const std::string count = std::to_string(imported.size());
    setLastMessage(failures == 0 ? localized(QT_TRANSLATE_NOOP("Velmora", "Đã nhập %lld ảnh"), {count})
                                 : localized(QT_TRANSLATE_NOOP("Velmora", "Đã nhập %lld ảnh · %lld ảnh không chép được"),
                                             {count, std::to_string(failures)}));
    scheduleSave();
    if (openEditor) {
        setCurrentID(imported.front()->id);
        setScreen(Screen::Project);
        enterEdit();
    }
}

}  // namespace velmora
