#pragma once

#include "kit/HeldPart.h"
#include "kit/RowsModel.h"
#include "library/PhotoCatalog.h"
#include "library/Questions.h"
#include "library/TrashBin.h"

#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <set>

namespace velmora::ui {

// The local trash sheet's rows and its own state: picking several entries, the picks, and the
// questions it asks (through the library's alert) before deleting for good. Restoring is never
// asked. Ids cross to QML as upper-case UUID strings.
class LibraryTrashState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The catalog whose trash the rows show, the bin that restores and deletes, and the questions
    // asked before deleting for good.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::TrashBin* trashBin READ trashBin WRITE setTrashBin NOTIFY partsChanged)
    Q_PROPERTY(velmora::Questions* questions READ questions WRITE setQuestions NOTIFY partsChanged)
    // One row per entry, newest first: rowId, title, symbol, detail (with the days left), daysLeft,
    // cellLabel (the photo cell's days), photoId and photoPath ("" without a cover photo).
    Q_PROPERTY(velmora::ui::RowsModel* rows READ rows CONSTANT)
    Q_PROPERTY(bool empty READ empty NOTIFY rowsChanged)
    Q_PROPERTY(bool picking READ picking WRITE setPicking NOTIFY pickingChanged)
    Q_PROPERTY(QStringList picked READ picked NOTIFY pickedChanged)
    Q_PROPERTY(int pickedCount READ pickedCount NOTIFY pickedChanged)

public:
    using QObject::QObject;

    // How the sheet restores and deletes for good; by default the trash bin's `restore` and
    // `purge`. Tests watch the calls through their own.
    struct Operations {
        std::function<void(TrashBin&, const Uuid&)> restore;
        std::function<void(TrashBin&, const std::set<Uuid>&)> purge;
    };
    void setOperations(Operations operations) { m_operations = std::move(operations); }

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    TrashBin* trashBin() const { return m_trashBin; }
    void setTrashBin(TrashBin* trashBin);
    Questions* questions() const { return m_questions; }
    void setQuestions(Questions* questions);
    RowsModel* rows() { return &m_rows; }
    bool empty() const { return m_rows.count() == 0; }
    bool picking() const { return m_picking; }
    // Either way, the picks start empty.
    void setPicking(bool picking);
    QStringList picked() const;
    int pickedCount() const { return int(m_picked.size()); }

    // Back to how a freshly opened sheet starts: not picking, nothing picked.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void toggle(const QString& id);
    Q_INVOKABLE void clearPicked();
    Q_INVOKABLE void restore(const QString& id);
    // Restores every picked entry, then leaves picking.
    Q_INVOKABLE void restorePicked();
    Q_INVOKABLE void askPurge(const QString& id);
    // Asks to delete the entries picked now; approved, it deletes exactly those and leaves picking.
    Q_INVOKABLE void askPurgePicked();
    // Asks to empty the trash; approved, it deletes whatever the trash holds by then.
    Q_INVOKABLE void askEmptyAll();

Q_SIGNALS:
    void partsChanged();
    void rowsChanged();
    void pickingChanged();
    void pickedChanged();

private:
    void refresh();
    // The picks keep only ids still in the trash; an empty trash ends picking.
    void prunePicks();
    void leavePicking();
    void restoreEntry(const Uuid& id);
    // Runs after an approved question; the sheet may be gone by then.
    static void purgeEntries(const QPointer<LibraryTrashState>& self, TrashBin& bin, const std::set<Uuid>& ids);
    // A question to delete for good needs the catalog to find entries in, the questions to ask
    // and the bin to delete once approved.
    bool canAsk() const { return m_catalog && m_trashBin && m_questions; }

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<TrashBin> m_trashBin;
    HeldPart<Questions> m_questions;

    RowsModel m_rows{
        {{"rowId", "id"}, {"symbol", "icon"}, "title", "detail", "daysLeft", "cellLabel", "photoId", "photoPath"},
        QStringLiteral("id"),
        this};
    bool m_picking = false;
    std::set<Uuid> m_picked;
    Operations m_operations;
};

}  // namespace velmora::ui
