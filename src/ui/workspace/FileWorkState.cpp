#include "workspace/FileWorkState.h"

#include "library/Importer.h"
#include "library/TrashBin.h"
#include "util/Localized.h"

namespace velmora::ui {
namespace {

QString counted(const char* key, long long done, long long total) {
    return QString::fromStdString(localized(key, {std::to_string(done), std::to_string(total)}));
}

}  // namespace

Importer* FileWorkState::importer() const { return m_importer; }

void FileWorkState::setImporter(Importer* importer) {
    if (importer == m_importer) return;
    if (m_importer) disconnect(m_importer, nullptr, this, nullptr);
    m_importer = importer;
    if (importer) connect(importer, &Importer::importProgressChanged, this, &FileWorkState::changed);
    Q_EMIT changed();
}

TrashBin* FileWorkState::trashBin() const { return m_trashBin; }

void FileWorkState::setTrashBin(TrashBin* trashBin) {
    if (trashBin == m_trashBin) return;
    if (m_trashBin) disconnect(m_trashBin, nullptr, this, nullptr);
    m_trashBin = trashBin;
    if (trashBin) connect(trashBin, &TrashBin::trashProgressChanged, this, &FileWorkState::changed);
    Q_EMIT changed();
}

bool FileWorkState::importing() const { return m_importer && m_importer->importProgress(); }
int FileWorkState::importDone() const { return importing() ? int(m_importer->importProgress()->files) : 0; }
int FileWorkState::importTotal() const { return importing() ? int(m_importer->importProgress()->totalFiles) : 0; }

QString FileWorkState::importText() const {
    return counted(QT_TRANSLATE_NOOP("Velmora", "Đang nhập %@/%@ ảnh"), importDone(), importTotal());
}

bool FileWorkState::moving() const { return m_trashBin && m_trashBin->trashProgress(); }
int FileWorkState::moveDone() const { return moving() ? int(m_trashBin->trashProgress()->files) : 0; }
int FileWorkState::moveTotal() const { return moving() ? int(m_trashBin->trashProgress()->totalFiles) : 0; }

QString FileWorkState::moveText() const {
    return counted(QT_TRANSLATE_NOOP("Velmora", "Đang chuyển tệp %@/%@"), moveDone(), moveTotal());
}

void FileWorkState::cancelImport() {
    if (m_importer) m_importer->cancelImport();
}

}  // namespace velmora::ui
