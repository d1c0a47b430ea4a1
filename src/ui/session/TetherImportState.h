#pragma once

#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/CameraUse.h"
#include "library/ImportSettings.h"
#include "library/Importer.h"
#include "library/PhotoCatalog.h"
#include "library/Projects.h"
#include "session/ChoiceList.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::ui {

// The advanced rules of the session panel's session tab: where shots are saved, which files of a
// RAW+JPEG camera come in, the project's JPEG-instead-of-RAW switch with its pair count, what the
// photo view does when a shot arrives, and how files are named. Every control reads the import
// settings, changes one field and writes the whole value back through the library.
class TetherImportState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The projects listed and the active one, the camera and its wizard, the import settings
    // written here, and the panel's project chosen by the projects.
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::CameraUse* cameraUse READ cameraUse WRITE setCameraUse NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::Importer* importer READ importer WRITE setImporter NOTIFY partsChanged REQUIRED)
    Q_PROPERTY(velmora::Projects* projects READ projects WRITE setProjects NOTIFY partsChanged REQUIRED)
    // Save folder: "…/<project folder>/Goc", its full path, and the active project or "Chọn phiên".
    Q_PROPERTY(QString folderSubtitle READ folderSubtitle NOTIFY changed)
    Q_PROPERTY(QString folderTip READ folderTip NOTIFY changed)
    Q_PROPERTY(QString sessionTitle READ sessionTitle NOTIFY changed)
    // The projects, newest first; then "Phiên chụp mới…" and "Mở thư mục trong Finder".
    Q_PROPERTY(velmora::ui::ChoiceList* sessions READ sessions CONSTANT)
    Q_PROPERTY(int sessionsDivider READ sessionsDivider NOTIFY changed)
    // File type: the camera's own kind (-1 unknown), the fixed text when it shoots one kind, the
    // stored choice the pills show, and the hint under the row.
    Q_PROPERTY(int cameraType READ cameraType NOTIFY changed)
    Q_PROPERTY(QString fileTypeSubtitle READ fileTypeSubtitle NOTIFY changed)
    Q_PROPERTY(QString fixedFileType READ fixedFileType NOTIFY changed)
    Q_PROPERTY(int storedFileType READ storedFileType NOTIFY changed)
    Q_PROPERTY(QString fileTypeHint READ fileTypeHint NOTIFY changed)
    Q_PROPERTY(QString fileTypeHintSymbol READ fileTypeHintSymbol NOTIFY changed)
    Q_PROPERTY(bool fileTypeHintWarns READ fileTypeHintWarns NOTIFY changed)
    // The JPEG row of the panel project: shown while it has pairs or prefers the JPEG.
    Q_PROPERTY(bool jpegRowShown READ jpegRowShown NOTIFY changed)
    Q_PROPERTY(int pairs READ pairs NOTIFY changed)
    Q_PROPERTY(QString pairsText READ pairsText NOTIFY changed)
    Q_PROPERTY(bool preferJPEG READ preferJPEG NOTIFY changed)
    // The new-photo menu.
    Q_PROPERTY(QString newPhotoTitle READ newPhotoTitle NOTIFY changed)
    Q_PROPERTY(velmora::ui::ChoiceList* newPhotoChoices READ newPhotoChoices CONSTANT)
    // Naming.
    Q_PROPERTY(velmora::ui::ChoiceList* formats READ formats CONSTANT)
    Q_PROPERTY(QString currentFormat READ currentFormat NOTIFY changed)
    Q_PROPERTY(QString formatTitle READ formatTitle NOTIFY changed)
    Q_PROPERTY(QString exampleName READ exampleName NOTIFY changed)
    Q_PROPERTY(bool renameEnabled READ renameEnabled NOTIFY changed)
    Q_PROPERTY(QString renameTemplate READ renameTemplate WRITE setRenameTemplate NOTIFY changed)
    Q_PROPERTY(int nextNumber READ nextNumber WRITE setNextNumber NOTIFY changed)
    // "Loại tệp: … · Tên tệp: …", shown by the closed advanced group.
    Q_PROPERTY(QString advancedSummary READ advancedSummary NOTIFY changed)

public:
    // Counts a project's RAW+JPEG pairs away from the GUI thread and hands the count back on it.
    using PairCounter = std::function<void(std::vector<std::filesystem::path>, std::function<void(int)>)>;

    explicit TetherImportState(QObject* parent = nullptr);
    ~TetherImportState() override;

    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    CameraUse* cameraUse() const { return m_cameraUse; }
    void setCameraUse(CameraUse* cameraUse);
    Importer* importer() const { return m_importer; }
    void setImporter(Importer* importer);
    Projects* projects() const { return m_projects; }
    void setProjects(Projects* projects);
    // Tests hold a count back to change the project meanwhile.
    void setPairCounter(PairCounter counter) { m_pairCounter = std::move(counter); }

    QString folderSubtitle() const;
    QString folderTip() const;
    QString sessionTitle() const;
    ChoiceList* sessions() { return &m_sessions; }
    int sessionsDivider() const { return int(m_sessionIds.size()) - 1; }
    Q_INVOKABLE void chooseSession(int row);

    int cameraType() const;
    QString fileTypeSubtitle() const;
    QString fixedFileType() const;
    int storedFileType() const;
    Q_INVOKABLE void chooseFileType(int type);
    QString fileTypeHint() const;
    QString fileTypeHintSymbol() const;
    bool fileTypeHintWarns() const;
    // Writes a camera that shoots one kind into the stored choice; the row calls it when shown.
    Q_INVOKABLE void followCamera();

    bool jpegRowShown() const;
    int pairs() const { return m_pairs; }
    QString pairsText() const;
    bool preferJPEG() const;
    Q_INVOKABLE void setPreferJPEG(bool on);
    // Counts the panel project's pairs again; the section calls it when shown.
    Q_INVOKABLE void countPairs();

    QString newPhotoTitle() const;
    ChoiceList* newPhotoChoices() { return &m_newPhoto; }
    Q_INVOKABLE void chooseNewPhoto(int row);

    ChoiceList* formats() { return &m_formats; }
    QString currentFormat() const;
    QString formatTitle() const;
    QString exampleName() const;
    bool renameEnabled() const;
    QString renameTemplate() const;
    void setRenameTemplate(const QString& text);
    int nextNumber() const;
    void setNextNumber(int number);
    Q_INVOKABLE void chooseFormat(int row);

    QString advancedSummary() const;

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    // Another part is held: everything is read afresh.
    void partMoved();
    void refresh();
    void watchCamera();
    const Album* panelProject() const;
    const Album* pairsProject() const;
    std::optional<ImportFileTypes> shootsTypes() const;
    ImportFileTypes effectiveType() const;
    void write(const std::function<void(ImportSettings&)>& change);

    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<CameraUse> m_cameraUse;
    HeldPart<Importer> m_importer;
    HeldPart<Projects> m_projects;
    std::vector<QMetaObject::Connection> m_cameraConnections;
    ChoiceList m_sessions;
    std::vector<Uuid> m_sessionIds;
    ChoiceList m_newPhoto;
    ChoiceList m_formats;
    int m_pairs = 0;
    std::optional<Uuid> m_pairsFor;  // the project the last count was started for
    PairCounter m_pairCounter;
    // Answers of counts still running check it, so none arrives after the state is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace velmora::ui
