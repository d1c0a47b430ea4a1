#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>
#include <QStringList>

#include <vector>

namespace velmora::ui {

// One folder of the file chooser: its sub-folders, then the photos (common image formats and
// camera RAW) and, when asked, the movies, each group by name with numbers in order. Several
// entries, folders and files alike, may be chosen at once; the choice keeps the click order.
class FileChooserModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString folder READ folder WRITE setFolder NOTIFY folderChanged)
    Q_PROPERTY(bool videos READ videos WRITE setVideos NOTIFY videosChanged)
    Q_PROPERTY(bool canGoUp READ canGoUp NOTIFY folderChanged)
    Q_PROPERTY(int chosenCount READ chosenCount NOTIFY chosenChanged)
    Q_PROPERTY(QStringList chosen READ chosen NOTIFY chosenChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, PathRole, FolderRole, MovieRole, ChosenRole };

    explicit FileChooserModel(QObject* parent = nullptr);

    // Whether a file of that name is listed: a photo, or a movie when movies are allowed.
    static bool offers(const QString& fileName, bool videos);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString folder() const { return m_folder; }
    // Lists another folder; the choice starts empty there. A folder that cannot be read lists nothing.
    void setFolder(const QString& folder);
    bool videos() const { return m_videos; }
    void setVideos(bool videos);
    bool canGoUp() const;
    int chosenCount() const { return int(m_chosen.size()); }
    QStringList chosen() const;

    // A plain click chooses only that entry; `extend` (Ctrl) adds or removes it; `range` (Shift)
    // chooses everything from the last clicked entry to this one.
    Q_INVOKABLE void click(int row, bool extend, bool range);
    // Into a folder (double click); files are left alone.
    Q_INVOKABLE void enter(int row);
    Q_INVOKABLE void goUp();
    // A folder typed into the path line ("~" is the home folder); false, changing nothing, when
    // no folder is there.
    Q_INVOKABLE bool goTo(const QString& typed);
    Q_INVOKABLE void reload();

Q_SIGNALS:
    void folderChanged();
    void videosChanged();
    void chosenChanged();

private:
    struct Entry {
        QString name;
        QString path;
        bool folder = false;
        bool movie = false;
    };
    bool isChosen(const QString& path) const;
    void setChosen(std::vector<QString> chosen);

    QString m_folder;
    bool m_videos = false;
    std::vector<Entry> m_entries;
    std::vector<QString> m_chosen;  // paths in the order they were chosen
    int m_anchor = -1;
};

}  // namespace velmora::ui
