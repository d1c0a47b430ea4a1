/*
 * Builds the context menu of one photo as four sections: open and reveal, tagging, editing,
 * removal. PhotoMenu::menu turns an id from QML into a photo, sections() checks that every part is
 * present and binds them into a MenuParts, and photoMenu() collects the entries. Titles, counts,
 * check marks and enabled states are fixed while the menu is built, whereas the actions are
 * closures that run later and read the selection at that time. Many of them go through onTargets,
 * which settles the selection before the work starts; the others set the selection themselves or
 * act on the clicked photo directly.
 */
#include "culling/PhotoMenu.h"

#include "library/Screens.h"
#include "library/SettingsPart.h"
#include "util/Localized.h"

#include <functional>

namespace velmora::ui {

namespace {

// The parts the entries read and act through; the library holds them all, so an action may run
// after the menu has closed.
struct MenuParts {
    // References, so the copy of this struct that each action captures duplicates no part. They
    // also mean that it can only be filled once every part exists, which sections() checks first.
    PhotoCatalog& catalog;
    SelectionState& selection;
    BrowsingState& browsing;
    Navigation& navigation;
    Culling& culling;
    Projects& projects;
    Exports& exports;
    MainWindowRequests& windowRequests;
    PresetUse& presetUse;
    Editing& editing;
    EditOperations& editOperations;
    TrashBin& trashBin;
    VirtualCopies& virtualCopies;
};

// Keeps the order of the photos, for adding to an album. Each element is dereferenced, so the list
// must hold no null photo.
std::vector<Uuid> idsOf(const std::vector<PhotoRef>& photos) {
    std::vector<Uuid> ids;
    for (const PhotoRef& p : photos) ids.push_back(p->id);
    return ids;
}

// The unordered counterpart of idsOf for the removing calls: a photo listed twice yields one id.
std::set<Uuid> idSet(const std::vector<PhotoRef>& photos) {
    std::set<Uuid> ids;
    for (const PhotoRef& p : photos) ids.insert(p->id);
    return ids;
}

// Makes the photo the current and only selection unless it is selected, then runs `act` on the targets.
std::function<void()> onTargets(const MenuParts& parts, const PhotoRef& photo, std::function<void()> act) {
    // The test runs when the entry is chosen, not when the menu is built. With A and B selected,
    // an entry on B leaves both selected and acts on them; an entry on C first reduces the
    // selection to C. The select has to come before `act`, because the actions read the
    // selection's targets from inside it.
    return [parts, photo, act = std::move(act)] {
        if (!parts.selection.selection().contains(photo->id)) parts.selection.select(photo);
        act();
    };
}

// Check marks describe the clicked photo alone, even when several are selected and the action will
// change them all.
std::vector<MenuItem> tagging(const MenuParts& parts, const PhotoRef& photo) {
    std::vector<MenuItem> ratings;
    for (long long n = 0; n <= 5; ++n) {
        // The title is n stars, so 3 gives "★★★". Zero would give a blank entry and takes a word
        // instead.
        std::string title;
        for (long long i = 0; i < n; ++i) title += "★";
        ratings.push_back({.title = n == 0 ? localized(QT_TRANSLATE_NOOP("Velmora", "Không")) : title,
                           .checked = photo->rating() == n,
                           .action = onTargets(parts, photo, [parts, n] { parts.culling.setRating(n); })});
    }
    // The entry that removes the flag carries no check mark, so a photo that is neither picked nor
    // rejected shows none in this submenu.
    std::vector<MenuItem> flags{
        {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Chọn (P)")),
         .icon = "flag.fill",
         .checked = photo->flag() == PhotoFlag::Pick,
         .action = onTargets(parts, photo, [parts] { parts.culling.setFlag(PhotoFlag::Pick, true); })},
        {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Loại (X)")),
         .icon = "xmark.circle",
         .checked = photo->flag() == PhotoFlag::Reject,
         .action = onTargets(parts, photo, [parts] { parts.culling.setFlag(PhotoFlag::Reject, true); })},
        {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ cờ (U)")),
         .icon = "flag.slash",
         .action = onTargets(parts, photo, [parts] { parts.culling.unflagTargets(); })},
    };
    std::vector<MenuItem> labels;
    for (ColorLabel label : kAllColorLabels)
        labels.push_back({.title = title(label),
                          .checked = photo->label() == label,
                          .action = onTargets(parts, photo, [parts, label] { parts.culling.setLabel(label); })});
    // Smart albums are left out, the same rule removal() follows. The id is copied into the
    // action, so nothing refers to the catalog's album list once the menu is built, and the
    // targets are read only when the entry runs.
    std::vector<MenuItem> albums;
    for (const Album& album : parts.catalog.albums()) {
        if (album.kind.isSmart()) continue;
        albums.push_back({.title = album.name, .action = onTargets(parts, photo, [parts, id = album.id] {
                                                   parts.projects.add(idsOf(parts.selection.targets()), id);
                                               })});
    }
    // Read before `albums` is moved into its submenu. With no ordinary album to offer, the submenu
    // stays listed but disabled.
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
void openSync(const MenuParts& parts, const PhotoRef& source, const PhotoRef& other) {
    // Replaces whatever was selected with one or two photos: the source alone when `other` is
    // null, otherwise both. The anchor stays on the source, and the sheet is requested last so
    // that it opens on the finished selection.
    std::set<Uuid> selection{source->id};
    if (other) selection.insert(other->id);
    parts.selection.setSelection(std::move(selection));
    parts.selection.setSelectionAnchor(source->id);
    parts.windowRequests.setCopySheet(MainWindowRequests::CopySheetMode::Sync);
}

// Entries come in three kinds: those that act on the targets through onTargets, those that need a
// single source and select the clicked photo alone, and those that take the clicked photo as
// source while the rest of the selection stays.
std::vector<MenuItem> editing(const MenuParts& parts, const PhotoRef& photo) {
    const bool inSelection = parts.selection.selection().contains(photo->id);
    // The number of photos the titles announce. With five selected, a click on one of them gives
    // 5; a click outside gives 1, since onTargets will then select only that photo.
    const std::size_t n = inSelection ? parts.selection.selection().size() : 1;
    std::vector<MenuItem> items;
    if (parts.navigation.viewMode() == ViewMode::Edit)
        if (const PhotoRef current = parts.selection.current()) {
            // On the current photo itself there is no second photo to pair it with, so openSync
            // receives null and the title speaks of other photos. On another photo, the current
            // one remains the source and the clicked one joins it.
            const bool isCurrent = current->id == photo->id;
            items.push_back(
                {.title = isCurrent ? localized(QT_TRANSLATE_NOOP("Velmora", "Đồng bộ chỉnh sửa sang ảnh khác…"))
                                    : localized(QT_TRANSLATE_NOOP("Velmora", "Đồng bộ chỉnh sửa sang ảnh này…")),
                 .icon = "arrow.triangle.2.circlepath",
                 .action = [parts, current, other = isCurrent ? nullptr : photo] { openSync(parts, current, other); }});
        }
    // Listed in the export queue with the saved export settings; no upload.
    items.push_back(
        {.title = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Xuất %n ảnh"), n),
         .icon = "square.and.arrow.up",
         .action = onTargets(parts, photo, [parts] { parts.exports.exportPhotos(parts.selection.targets(), {}); })});
    // Copying has one source, so this entry and the next select the clicked photo alone, even when
    // it is part of a larger selection.
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Sao chép chỉnh sửa…")),
                     .icon = "doc.on.doc",
                     .action = [parts, photo] {
                         parts.selection.select(photo);
                         parts.windowRequests.setCopySheet(MainWindowRequests::CopySheetMode::Copy);
                     }});
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Sao chép tất cả chỉnh sửa")),
                     .icon = "doc.on.doc.fill",
                     .action = [parts, photo] {
                         parts.selection.select(photo);
                         // Passes the full range of kSettingsParts, so no sheet is needed to
                         // choose among them.
                         parts.presetUse.copySettings({kSettingsParts.begin(), kSettingsParts.end()});
                     }});
    if (inSelection && parts.selection.selection().size() > 1) {
        // The clicked photo is the source and is not counted: with five selected the titles say 4.
        // The size test above keeps this at 1 or more.
        const auto others = parts.selection.selection().size() - 1;
        items.push_back(
            {.title = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đồng bộ từ ảnh này sang %n ảnh…"), others),
             .icon = "arrow.triangle.2.circlepath",
             .action = [parts, photo] {
                 // Only the current photo moves here. Calling select() would drop the other
                 // selected photos, which are the ones to be synced.
                 parts.selection.setCurrentID(photo->id);
                 parts.selection.setSelectionAnchor(photo->id);
                 parts.windowRequests.setCopySheet(MainWindowRequests::CopySheetMode::Sync);
             }});
        items.push_back(
            {.title = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Đồng bộ màu %n ảnh theo ảnh này"), others),
             .icon = "paintpalette",
             .action = [parts, photo] {
                 parts.selection.setCurrentID(photo->id);
                 parts.editOperations.matchColorsToCurrent();
             }});
    }
    // Whether there is something to paste is decided when the menu is built; the entry stays
    // visible but disabled while the clipboard is empty.
    items.push_back({.title = localizedCount(QT_TRANSLATE_N_NOOP("Velmora", "Dán chỉnh sửa cho %n ảnh"), n),
                     .icon = "doc.on.clipboard",
                     .enabled = parts.presetUse.clipboard().has_value(),
                     .action = onTargets(parts, photo, [parts] { parts.presetUse.pasteSettings(); })});
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Đặt lại chỉnh sửa")),
                     .icon = "arrow.counterclockwise",
                     .action = onTargets(parts, photo, [parts] { parts.editing.resetCurrent(); })});
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Tạo bản sao ảo")),
                     .icon = "plus.square.on.square",
                     .action = [parts, photo] {
                         parts.selection.select(photo);
                         parts.virtualCopies.create();
                     }});
    return items;
}

std::vector<MenuItem> removal(const MenuParts& parts, const PhotoRef& photo) {
    std::vector<MenuItem> items;
    // The album entry appears only while an ordinary album is being browsed. An id the catalog no
    // longer knows gives a null album and no entry, and the action keeps the album's id rather
    // than the pointer.
    const LibrarySource& source = parts.browsing.source();
    if (source.kind == LibrarySource::Kind::Album)
        if (const Album* album = parts.catalog.album(source.albumID); album && !album->kind.isSmart())
            items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Bỏ khỏi album")),
                             .icon = "rectangle.stack.badge.minus",
                             .action = onTargets(parts, photo, [parts, id = album->id] {
                                 parts.projects.remove(idSet(parts.selection.targets()), id);
                             })});
    items.push_back({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Xóa khỏi thư viện (giữ file)…")),
                     .icon = "minus.circle",
                     .action = onTargets(parts, photo, [parts] {
                         parts.trashBin.removeFromLibraryAsking(idSet(parts.selection.targets()));
                     })});
    items.push_back(
        {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Chuyển file vào Thùng rác…")),
         .icon = "trash",
         .destructive = true,
         .action = onTargets(parts, photo, [parts] { parts.trashBin.trash(idSet(parts.selection.targets())); })});
    return items;
}

MenuSections photoMenu(const MenuParts& parts, const PhotoRef& photo) {
    if (!photo) return {};
    // The file manager opens the folder that holds the last exported file, else the photo itself.
    const std::filesystem::path shown = photo->exportedURL().value_or(photo->url).parent_path();
    // Neither entry of the first section goes through onTargets: both concern the clicked photo
    // alone, whatever is selected.
    return {
        {{.title = localized(QT_TRANSLATE_NOOP("Velmora", "Mở để chỉnh sửa")),
          .icon = "slider.horizontal.3",
          .action = [parts, photo] { parts.navigation.open(photo); }},
         {.title = localized(QT_TRANSLATE_NOOP("Velmora", "Hiện trong trình quản lý tệp")),
          .icon = "folder",
          .action = [parts, shown] { parts.exports.revealFolder(shown); }}},
        tagging(parts, photo),
        editing(parts, photo),
        removal(parts, photo),
    };
}

}  // namespace

MenuSections PhotoMenu::sections(const PhotoRef& photo) const {
    // One missing part empties the whole menu, since each is dereferenced below.
    if (!m_catalog || !m_selectionState || !m_browsing || !m_navigation || !m_culling || !m_projects || !m_exports ||
        !m_windowRequests || !m_presetUse || !m_editing || !m_editOperations || !m_trashBin || !m_virtualCopies)
        return {};
    return photoMenu({.catalog = *m_catalog,
                      .selection = *m_selectionState,
                      .browsing = *m_browsing,
                      .navigation = *m_navigation,
                      .culling = *m_culling,
                      .projects = *m_projects,
                      .exports = *m_exports,
                      .windowRequests = *m_windowRequests,
                      .presetUse = *m_presetUse,
                      .editing = *m_editing,
                      .editOperations = *m_editOperations,
                      .trashBin = *m_trashBin,
                      .virtualCopies = *m_virtualCopies},
                     photo);
}

QVariantList PhotoMenu::menu(const QString& photoId) {
    const auto id = Uuid::parse(photoId.toStdString());
    // An id that does not parse, an absent catalog and an unknown photo all end as null and give
    // QML an empty list.
    const PhotoRef photo = m_catalog && id ? m_catalog->photo(*id) : nullptr;
    return photo ? m_menu.build(sections(photo)) : QVariantList();
}

}  // namespace velmora::ui
