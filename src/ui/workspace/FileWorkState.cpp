/*
 * Turns the progress of the importer and the trash bin into flags, counts and texts for display.
 * Both are reached through the bound library, whose progress signals lead to changed; the getters
 * then read the progress again.
 */
#include "workspace/FileWorkState.h"

#include "kit/LibraryBinding.h"

#include "library/Importer.h"
#include "library/Library.h"
#include "library/TrashBin.h"
#include "util/Localized.h"

namespace velmora::ui {
namespace {

// The order matters: the done count fills the first %@ and the total the second.
QString counted(const char* key, long long done, long long total) {
    return QString::fromStdString(localized(key, {std::to_string(done), std::to_string(total)}));
}

}  // namespace

Library* FileWorkState::library() const { return m_library; }

// Emits changed at once only if bindLibrary reports a new binding; later emissions come from the
// two progress signals.
void FileWorkState::setLibrary(Library* library) {
    if (bindLibrary(m_library, library, this, {},
                    {.trashBin = {&TrashBin::trashProgressChanged}, .importer = {&Importer::importProgressChanged}},
                    [this] { Q_EMIT changed(); }))
        Q_EMIT changed();
}

// Work counts as running exactly while a progress value is present. The count getters test this
// before dereferencing it and answer 0 otherwise, so the text of an idle import shows 0/0.
bool FileWorkState::importing() const { return m_library && m_library->importer()->importProgress(); }
int FileWorkState::importDone() const { return importing() ? int(m_library->importer()->importProgress()->files) : 0; }
int FileWorkState::importTotal() const {
    return importing() ? int(m_library->importer()->importProgress()->totalFiles) : 0;
}

QString FileWorkState::importText() const {
    return counted(QT_TRANSLATE_NOOP("Velmora", "Đang nhập %@/%@ ảnh"), importDone(), importTotal());
}

bool FileWorkState::moving() const { return m_library && m_library->trashBin()->trashProgress(); }
int FileWorkState::moveDone() const { return moving() ? int(m_library->trashBin()->trashProgress()->files) : 0; }
int FileWorkState::moveTotal() const { return moving() ? int(m_library->trashBin()->trashProgress()->totalFiles) : 0; }

QString FileWorkState::moveText() const {
    return counted(QT_TRANSLATE_NOOP("Velmora", "Đang chuyển tệp %@/%@"), moveDone(), moveTotal());
}

void FileWorkState::cancelImport() {
    if (m_library) m_library->importer()->cancelImport();
}

}  // namespace velmora::ui
