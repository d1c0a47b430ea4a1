#include "culling/PhotoMenu.h"

#include "library/BrowsingState.h"
#include "library/Culling.h"
#include "library/EditOperations.h"
#include "library/Editing.h"
#include "library/Exports.h"
#include "library/Library.h"
#include "library/MainWindowRequests.h"
#include "library/Navigation.h"
#include "library/PresetUse.h"
#include "library/Screens.h"
#include "library/SelectionState.h"
#include "library/SettingsPart.h"
#include "library/TrashBin.h"
#include "util/Localized.h"

#include <functional>

namespace velmora::ui {

namespace {

std::vector<Uuid> idsOf(const std::vector<PhotoRef>& photos) {
    std::vector<Uuid> ids;
    for (const PhotoRef& p : photos) ids.push_back(p->id);
    return ids;
}

std::set<Uuid> idSet(const std::vector<PhotoRef>& photos) {
    std::set<Uuid> ids;
    for (const PhotoRef& p : photos) ids.insert(p->id);
    return ids;
}

// Makes the photo the current and only selection unless it is selected, then runs `act` on the targets.
std::function<void()> onTargets(Library& library, const PhotoRef& photo, std::function<void()> act) {
    return [&library, photo, act = std::move(act)] {
        if (!library.selectionState()->selection().contains(photo->id)) library.selectionState()->select(photo);
        act();
    };
}

std::vector<MenuItem> tagging(Library& library, const PhotoRef& photo) {
    std::vector<MenuItem> ratings;
    for (long long n = 0; n <= 5; ++n) {
        std::string title;
        for (long long i = 0; i < n; ++i) title += "★";
        ratings.push_back({.title = n == 0 ? localized(QT_TRANSLATE_NOOP("Velmora", "Không")) : title,
                           .checked = photo->rating() == n,
                           .action = onTargets(library, photo, [&library, n] { library.culling()->setRating(n); })});
    }
    std::vector<MenuItem> flags{
        {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Chọn (P)")),
         .icon = "flag.fill",
         .checked = photo->flag() == PhotoFlag::Pick,
         .action = onTargets(library, photo, [&library] { library.culling()->setFlag(PhotoFlag::Pick, true); })},
        {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Loại (X)")),
         .icon = "xmark.circle",
         .checked = photo->flag() == PhotoFlag::Reject,
         .action = onTargets(library, photo, [&library] { library.culling()->setFlag(PhotoFlag::Reject, true); })},
        {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ cờ (U)")),
         .icon = "flag.slash",
         .action = onTargets(library, photo, [&library] { library.culling()->unflagTargets(); })},
    };
    std::vector<MenuItem> labels;
    for (ColorLabel label : kAllColorLabels)
        labels.push_back(
            {.title = title(label),
             .checked = photo->label() == label,
             .action = onTargets(library, photo, [&library, label] { library.culling()->setLabel(label); })});
    std::vector<MenuItem> albums;
    for (const Album& album : library.albums()) {
        if (album.kind.isSmart()) continue;
        albums.push_back({.title = album.name, .action = onTargets(library, photo, [&library, id = album.id] {
                                                   library.add(idsOf(library.selectionState()->targets()), id);
                                               })});
    }
    const bool anyAlbum = !albums.empty();
    return {
        {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Đánh giá")), .icon = "star", .children = std::move(ratings)},
        {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Cờ")), .icon = "flag", .children = std::move(flags)},
        {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Nhãn màu")), .icon = "tag", .children = std::move(labels)},
        {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Thêm vào album")),
         .icon = "rectangle.stack.badge.plus",
         .enabled = anyAlbum,
         .children = std::move(albums)},
    };
}

// The sync sheet over the current photo, with the clicked photo beside it when it is another.
void openSync(Library& library, const PhotoRef& source, const PhotoRef& other) {
    std::set<Uuid> selection{source->id};
    if (other) selection.insert(other->id);
    library.selectionState()->setSelection(std::move(selection));
    library.selectionState()->setSelectionAnchor(source->id);
    library.windowRequests()->setCopySheet(MainWindowRequests::CopySheetMode::Sync);
}

std::vector<MenuItem> editing(Library& library, const PhotoRef& photo) {
    const bool inSelection = library.selectionState()->selection().contains(photo->id);
    const std::size_t n = inSelection ? library.selectionState()->selection().size() : 1;
    std::vector<MenuItem> items;
    if (library.navigation()->viewMode() == ViewMode::Edit)
        if (const PhotoRef current = library.selectionState()->current()) {
            const bool isCurrent = current->id == photo->id;
            items.push_back({.title = isCurrent
                                          ? localized(QT_TRANSLATE_NOOP("Velmora", "Đồng bộ chỉnh sửa sang ảnh khác…"))
                                          : localized(QT_TRANSLATE_NOOP("Velmora", "Đồng bộ chỉnh sửa sang ảnh này…")),
                             .icon = "arrow.triangle.2.circlepath",
                             .action = [&library, current, other = isCurrent ? nullptr : photo] {
                                 openSync(library, current, other);
                             }});
        }
    // Listed in the export queue with the saved export settings; no upload.
    items.push_back({.title = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xuất %n ảnh"), n),
                     .icon = "square.and.arrow.up",
                     .action = onTargets(library, photo, [&library] {
                         library.exports()->exportPhotos(library.selectionState()->targets(), {});
                     })});
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Sao chép chỉnh sửa…")),
                     .icon = "doc.on.doc",
                     .action = [&library, photo] {
                         library.selectionState()->select(photo);
                         library.windowRequests()->setCopySheet(MainWindowRequests::CopySheetMode::Copy);
                     }});
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Sao chép tất cả chỉnh sửa")),
                     .icon = "doc.on.doc.fill",
                     .action = [&library, photo] {
                         library.selectionState()->select(photo);
                         library.presetUse()->copySettings({kSettingsParts.begin(), kSettingsParts.end()});
                     }});
    if (inSelection && library.selectionState()->selection().size() > 1) {
        const auto others = library.selectionState()->selection().size() - 1;
        items.push_back(
            {.title = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đồng bộ từ ảnh này sang %n ảnh…"), others),
             .icon = "arrow.triangle.2.circlepath",
             .action = [&library, photo] {
                 library.selectionState()->setCurrentID(photo->id);
                 library.selectionState()->setSelectionAnchor(photo->id);
                 library.windowRequests()->setCopySheet(MainWindowRequests::CopySheetMode::Sync);
             }});
        items.push_back(
            {.title = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đồng bộ màu %n ảnh theo ảnh này"), others),
             .icon = "paintpalette",
             .action = [&library, photo] {
                 library.selectionState()->setCurrentID(photo->id);
                 EditOperations::of(library).matchColorsToCurrent();
             }});
    }
    items.push_back({.title = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Dán chỉnh sửa cho %n ảnh"), n),
                     .icon = "doc.on.clipboard",
                     .enabled = library.presetUse()->clipboard().has_value(),
                     .action = onTargets(library, photo, [&library] { library.presetUse()->pasteSettings(); })});
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Đặt lại chỉnh sửa")),
                     .icon = "arrow.counterclockwise",
                     .action = onTargets(library, photo, [&library] { library.editing()->resetCurrent(); })});
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Tạo bản sao ảo")),
                     .icon = "plus.square.on.square",
                     .action = [&library, photo] {
                         library.selectionState()->select(photo);
                         library.createVirtualCopy();
                     }});
    return items;
}

std::vector<MenuItem> removal(Library& library, const PhotoRef& photo) {
    std::vector<MenuItem> items;
    const LibrarySource& source = library.browsing()->source();
    if (source.kind == LibrarySource::Kind::Album)
        if (const Album* album = library.album(source.albumID); album && !album->kind.isSmart())
            items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ khỏi album")),
                             .icon = "rectangle.stack.badge.minus",
                             .action = onTargets(library, photo, [&library, id = album->id] {
                                 library.remove(idSet(library.selectionState()->targets()), id);
                             })});
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Xóa khỏi thư viện (giữ file)…")),
                     .icon = "minus.circle",
                     .action = onTargets(library, photo, [&library] {
                         library.trashBin()->removeFromLibraryAsking(idSet(library.selectionState()->targets()));
                     })});
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển file vào Thùng rác…")),
                     .icon = "trash",
                     .destructive = true,
                     .action = onTargets(library, photo, [&library] {
                         library.trashBin()->trash(idSet(library.selectionState()->targets()));
                     })});
    return items;
}

}  // namespace

MenuSections photoMenu(Library& library, const PhotoRef& photo) {
    if (!photo) return {};
    // The file manager opens the folder that holds the last exported file, else the photo itself.
    const std::filesystem::path shown = photo->exportedURL().value_or(photo->url).parent_path();
    return {
        {{.title = localized(QT_TRANSLATE_NOOP("Velmora", "Mở để chỉnh sửa")),
          .icon = "slider.horizontal.3",
          .action = [&library, photo] { library.navigation()->open(photo); }},
         {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Hiện trong trình quản lý tệp")),
          .icon = "folder",
          .action = [&library, shown] { library.desktop().reveal(shown); }}},
        tagging(library, photo),
        editing(library, photo),
        removal(library, photo),
    };
}

}  // namespace velmora::ui
