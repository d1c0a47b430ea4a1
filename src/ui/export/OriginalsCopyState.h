#pragma once

#include "export/OriginalsRows.h"
#include "export/OriginalsSources.h"

#include "delivery/ClientSelection.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {
class BrowsingState;
class Exports;
class Importer;
class Navigation;
class UserDefaults;
class VolumeMonitor;
}  // namespace velmora

namespace velmora::ui {

// The originals copy sheet's state: the client's hearted names, the places to search (cards
// first, then folders), the newest search's rows, the copy list and the copy's progress and
// outcome from ClientSelection. Every search runs off the GUI thread, and only the newest may
// set the rows.
class OriginalsCopyState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::ui::OriginalsRows* rows READ rows CONSTANT)
    Q_PROPERTY(velmora::ui::OriginalsSources* places READ places CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY setUpChanged)
    Q_PROPERTY(bool jpeg READ jpeg WRITE setJpeg NOTIFY modeChanged)
    Q_PROPERTY(bool withSidecars READ withSidecars WRITE setWithSidecars NOTIFY filesChanged)
    Q_PROPERTY(Filter filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(bool namesLoaded READ namesLoaded NOTIFY namesChanged)
    Q_PROPERTY(int nameCount READ nameCount NOTIFY namesChanged)
    Q_PROPERTY(bool scanning READ scanning NOTIFY scanningChanged)
    Q_PROPERTY(bool searched READ searched NOTIFY rowsChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)
    Q_PROPERTY(int foundCount READ foundCount NOTIFY rowsChanged)
    Q_PROPERTY(int reviewCount READ reviewCount NOTIFY rowsChanged)
    Q_PROPERTY(bool hasSources READ hasSources NOTIFY sourcesChanged)
    Q_PROPERTY(bool hasCards READ hasCards NOTIFY sourcesChanged)
    Q_PROPERTY(int fileCount READ fileCount NOTIFY filesChanged)
    Q_PROPERTY(QString copyButtonText READ copyButtonText NOTIFY filesChanged)
    Q_PROPERTY(QString destination READ destinationPath NOTIFY destinationChanged)
    Q_PROPERTY(QString destinationName READ destinationName NOTIFY destinationChanged)
    Q_PROPERTY(QString destinationParent READ destinationParent NOTIFY destinationChanged)
    Q_PROPERTY(bool copying READ copying NOTIFY copyChanged)
    Q_PROPERTY(double copyDone READ copyDone NOTIFY copyChanged)
    Q_PROPERTY(double copyTotal READ copyTotal NOTIFY copyChanged)
    Q_PROPERTY(QString progressText READ progressText NOTIFY copyChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY copyChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY copyChanged)
    Q_PROPERTY(bool resultWarning READ resultWarning NOTIFY copyChanged)
    Q_PROPERTY(int resultPhotoCount READ resultPhotoCount NOTIFY copyChanged)
    Q_PROPERTY(QString error READ error NOTIFY namesChanged)

public:
    enum class Filter { All, Missing, Review };
    Q_ENUM(Filter)

    explicit OriginalsCopyState(QObject* parent = nullptr);
    ~OriginalsCopyState() override;

    // Hosts and tests; by default the shared model, the system's volumes and defaults.
    void setSelection(ClientSelection* selection);
    void setVolumes(VolumeMonitor* volumes);
    void setDefaults(UserDefaults* defaults) { m_defaults = defaults; }
    // The library's parts the copy works through: the project's photos, its export folder, the
    // status line and the edit of the copied photos.
    struct ProjectParts {
        BrowsingState* browsing = nullptr;
        Exports* exports = nullptr;
        Navigation* navigation = nullptr;
        Importer* importer = nullptr;
    };
    // The project of the gallery: its photos are the last resort of the search and its export
    // folder is never searched.
    void setProject(ProjectParts parts, std::string projectId);

    // What the opener gives: the gallery, the title under the heading, the folder the
    // destination ("Da chon RAW" / "Da chon JPEG") goes into and the project's own folder, if any.
    Q_INVOKABLE void setUp(const QString& gallery, const QString& title, const QString& baseFolder,
                           const QString& projectFolder = {});
    // When the sheet shows: a fresh step 3 unless a copy runs, then the first search.
    Q_INVOKABLE void open();
    Q_INVOKABLE void close();

    Q_INVOKABLE void toggleCard(const QString& path);
    Q_INVOKABLE void removeFolder(const QString& path);
    // Folders from the panel or a drop; files and known places are passed over.
    Q_INVOKABLE void addFolders(const QList<QUrl>& folders);
    Q_INVOKABLE void toggleRow(const QString& name);
    Q_INVOKABLE void setDestination(const QUrl& folder);
    Q_INVOKABLE void copy();
    Q_INVOKABLE void openCopiedFolder();
    // A folder dialog of the sheet did not open: the status line says so.
    Q_INVOKABLE void reportDialogFailure();
    Q_INVOKABLE void editCopied();
    // The texts of step 2's summary lines and the list header.
    Q_PROPERTY(QString foundText READ foundText NOTIFY rowsChanged)
    Q_PROPERTY(QString missingText READ missingText NOTIFY rowsChanged)
    Q_PROPERTY(QString reviewText READ reviewText NOTIFY rowsChanged)
    Q_PROPERTY(QString heartsText READ heartsText NOTIFY namesChanged)
    Q_PROPERTY(QString headerCountText READ headerCountText NOTIFY rowsChanged)
    Q_PROPERTY(QString editButtonText READ editButtonText NOTIFY copyChanged)
    QString foundText() const;
    QString missingText() const;
    QString reviewText() const;
    QString heartsText() const;
    QString headerCountText() const;
    QString editButtonText() const;
    QString modeHint() const;
    Q_PROPERTY(QString modeHint READ modeHint NOTIFY modeChanged)
    Q_PROPERTY(int missingCount READ missingCount NOTIFY rowsChanged)

    OriginalsRows* rows() { return &m_rows; }
    OriginalsSources* places() { return &m_places; }
    QString title() const { return m_title; }
    bool jpeg() const { return m_jpeg; }
    void setJpeg(bool jpeg);
    bool withSidecars() const { return m_withSidecars; }
    void setWithSidecars(bool on);
    Filter filter() const { return m_filter; }
    void setFilter(Filter filter);
    bool namesLoaded() const { return m_names.has_value(); }
    int nameCount() const { return m_names ? int(m_names->size()) : 0; }
    bool scanning() const { return m_scanning; }
    bool searched() const { return m_searched; }
    int rowCount() const { return int(m_allRows.size()); }
    int foundCount() const;
    int missingCount() const { return rowCount() - foundCount(); }
    int reviewCount() const;
    bool hasSources() const { return !m_sources.empty(); }
    bool hasCards() const { return !m_cards.empty(); }
    int fileCount() const { return int(files().size()); }
    QString copyButtonText() const;
    QString destinationPath() const { return QString::fromStdString(m_destination.string()); }
    QString destinationName() const;
    QString destinationParent() const;
    bool copying() const;
    double copyDone() const;
    double copyTotal() const;
    QString progressText() const;
    bool hasResult() const;
    QString resultText() const;
    bool resultWarning() const;
    int resultPhotoCount() const;
    QString error() const;

    // The copy list: the ticked matches, then (RAW mode, with sidecars on) their sidecars, each
    // file once.
    std::vector<SourceFile> files() const;
    const std::vector<std::filesystem::path>& sources() const { return m_sources; }
    const std::vector<OriginalsRow>& allRows() const { return m_allRows; }
    const std::filesystem::path& destination() const { return m_destination; }

Q_SIGNALS:
    void setUpChanged();
    void modeChanged();
    void filterChanged();
    void namesChanged();
    void scanningChanged();
    void rowsChanged();
    void sourcesChanged();
    void filesChanged();
    void destinationChanged();
    void copyChanged();
    // A search has ended and its rows (if it was the newest) are applied.
    void scanFinished();
    // The copied photos to open for editing, when no importer is set.
    void editRequested(const QList<QUrl>& files);

private:
    ClientSelection& selection() const;
    VolumeMonitor& volumes() const;
    UserDefaults& defaults() const;
    void cardsChanged();
    void setSources(std::vector<std::filesystem::path> sources);
    void startScan();
    QCoro::Task<> scan(quint64 number);
    QCoro::Task<> loadNames();
    void applyRows(std::vector<OriginalsRow> rows, bool searched);
    void showRows();
    void showPlaces();
    void setScanning(bool scanning);
    ClientSelection::LocalFiles localFiles(std::vector<std::filesystem::path>& skipping) const;

    QPointer<ClientSelection> m_selection;
    VolumeMonitor* m_volumes = nullptr;
    UserDefaults* m_defaults = nullptr;
    QPointer<BrowsingState> m_browsing;
    QPointer<Exports> m_exports;
    QPointer<Navigation> m_navigation;
    QPointer<Importer> m_importer;
    std::string m_projectId;
    std::vector<QMetaObject::Connection> m_connections;

    std::string m_gallery;
    QString m_title;
    std::filesystem::path m_projectFolder;
    std::optional<std::vector<std::string>> m_names;
    std::map<std::string, QUrl> m_thumbs;
    std::vector<std::filesystem::path> m_cards;
    std::vector<std::filesystem::path> m_sources;
    std::filesystem::path m_destination;
    std::vector<OriginalsRow> m_allRows;
    std::set<std::string> m_unchecked;
    bool m_scanning = false;
    bool m_withSidecars = true;
    Filter m_filter = Filter::All;
    bool m_searched = false;
    bool m_jpeg = false;
    bool m_open = false;
    bool m_loadingNames = false;
    quint64 m_scanNumber = 0;  // only the newest search sets the rows
    OriginalsRows m_rows;
    OriginalsSources m_places;
};

}  // namespace velmora::ui
