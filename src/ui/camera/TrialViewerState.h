#pragma once

#include "canvas/CanvasPicture.h"
#include "library/TrialShots.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace velmora::ui {

class ShotDecoder;

// The test-shot viewer: the camera's test shots in arrival order, the one shown (index −1 until a
// page is chosen: the shot it opened on), and a cache of 2048-pixel pictures around it, loaded the
// current shot first and then its neighbours. It follows each new shot while the newest is shown.
class TrialViewerState : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::TrialShots* trial READ trial WRITE setTrial NOTIFY trialChanged)
    Q_PROPERTY(QString start READ start WRITE setStart NOTIFY startChanged)
    Q_PROPERTY(int count READ count NOTIFY shotsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY currentChanged)
    Q_PROPERTY(QString currentFile READ currentFile NOTIFY currentChanged)

public:
    static constexpr int kQuickSide = 2048;
    static constexpr int kSharpSide = 4096;
    static constexpr int kTileSide = 160;

    enum DataRole { FileRole = Qt::UserRole + 1, FileNameRole, PictureRole, HasPictureRole };
    Q_ENUM(DataRole)

    explicit TrialViewerState(QObject* parent = nullptr);

    TrialShots* trial() const { return m_trial; }
    void setTrial(TrialShots* trial);
    QString start() const { return m_start; }
    void setStart(const QString& file);
    void setDecoder(ShotDecoder* decoder) { m_decoder = decoder; }

    int count() const { return int(m_shots.size()); }
    int chosenIndex() const { return m_index; }  // −1: none chosen yet
    int currentIndex() const;
    // Moves to a shot, when there is one at that index.
    void setCurrentIndex(int index);
    Q_INVOKABLE void go(int index) { setCurrentIndex(index); }
    QString currentName() const;
    QString currentFile() const;
    std::vector<std::filesystem::path> cachedFiles() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void trialChanged();
    void startChanged();
    void shotsChanged();
    void currentChanged();

private:
    struct Pass;
    void follow();
    void currentMoved();
    void loadNext(std::shared_ptr<Pass> pass);
    void rowChanged(const std::filesystem::path& file);
    ShotDecoder& decoder() const;

    QPointer<TrialShots> m_trial;
    QMetaObject::Connection m_shotsConnection;
    QString m_start;
    std::vector<std::filesystem::path> m_shots;
    int m_index = -1;
    std::filesystem::path m_shown;  // the shot the last loading pass was for
    std::map<std::filesystem::path, PictureRef> m_images;
    QPointer<ShotDecoder> m_decoder;
};

}  // namespace velmora::ui
