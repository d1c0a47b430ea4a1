#pragma once

#include "library/BrowsingState.h"
#include "library/Importer.h"
#include "util/Dispatch.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>
#include <QString>

#include <optional>
#include <vector>

namespace velmora::ui {

// The sheet that asks where files opened from the file manager go: one row per project (name
// and photo count, most recently used first) and the choice between them and a new project with
// an editable name. The photos are counted off the main thread (folders are searched); "Thêm"
// waits for the count. The sheet holds this state only while the library's request stands.
class SystemOpenState : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // The projects offered, and the request with its import.
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Importer* importer READ importer WRITE setImporter NOTIFY partsChanged)
    Q_PROPERTY(QString title READ title NOTIFY countChanged)
    Q_PROPERTY(bool canAdd READ canAdd NOTIFY countChanged)
    Q_PROPERTY(QString choice READ choice WRITE setChoice NOTIFY choiceChanged)  // a project id; "" for a new one
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    enum Role { ProjectIdRole = Qt::UserRole + 1, NameRole, CountTextRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    Importer* importer() const { return m_importer; }
    void setImporter(Importer* importer);
    QString title() const;
    bool canAdd() const { return m_imageCount && *m_imageCount > 0; }
    int imageCount() const { return m_imageCount.value_or(0); }
    QString choice() const { return m_choice; }
    void setChoice(const QString& choice);
    QString name() const { return m_name; }
    void setName(const QString& name);

    // Each time the sheet comes into view: the projects, the project of the files' folder chosen
    // (else a new one), the folder's name (else today's date) as the new name, and the count.
    Q_INVOKABLE void appear();
    // "Thêm": into the chosen project, or a new one; the request stays when the project is refused.
    Q_INVOKABLE void add();
    // "Huỷ": the request goes, nothing is imported.
    Q_INVOKABLE void cancel();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void partsChanged();
    void countChanged();
    void choiceChanged();
    void nameChanged();

private:
    struct Row {
        Uuid id;
        QString name;
        int photos = 0;
    };
    void countImages();

    QPointer<BrowsingState> m_browsing;
    QPointer<Importer> m_importer;
    std::vector<Row> m_rows;
    std::optional<int> m_imageCount;  // none while counting
    int m_counting = 0;               // the newest count; an older one that ends later is dropped
    QString m_choice;
    QString m_name;
    DispatchQueue m_counter{"velmora.systemopen.count"};  // last: stops before the state it reports to
};

}  // namespace velmora::ui
