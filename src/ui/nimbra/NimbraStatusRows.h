#pragma once

#include "delivery/GalleryRecords.h"
#include "delivery/LiveShare.h"
#include "library/Album.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QString>
#include <QUrl>

#include <optional>
#include <string>
#include <vector>

namespace velmora::ui {

// One album card of the upload-status panel.
struct StatusCard {
    enum class Source { Live, Delivery, Folder, Queue };
    std::string id;  // the gallery id
    std::string title;
    Source source = Source::Queue;
    std::optional<std::string> link;      // the guests' page
    std::optional<std::string> pickLink;  // the client's pick page
    std::optional<Uuid> project;
    friend bool operator==(const StatusCard&, const StatusCard&) = default;
};

// The cards of every album the app knows, each once: the projects' live then delivered albums,
// the exported folders' albums (latest expiry first), then galleries only the queue names. Albums
// with photos waiting come first, then by their last upload, latest first; ties keep that order.
// Reads the engine's counters: the queue is walked only until every gallery it holds was met.
std::vector<StatusCard> statusCards(const std::vector<Album>& albums, const LiveShare& engine,
                                    const std::vector<gallery::Remote>& listed);

// The picture of a card without a project cover: the gallery's `thumb`, an absolute address when
// it starts with "http", else on the service's base URL; none unless the address is a safe one.
QUrl remoteThumb(const std::optional<std::string>& thumb);

// The cards as rows.
class NimbraStatusRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The status panel makes its rows")

public:
    enum Role {
        GalleryIdRole = Qt::UserRole + 1,
        TitleRole,
        KindRole,
        SymbolRole,
        LinkRole,
        PickLinkRole,
        CoverRole,  // a local file
        ThumbRole,  // a remote picture
        CountsRole,
        TimeRole,
        BlockedRole,
    };
    struct Row {
        StatusCard card;
        QString kind, symbol, cover, counts, time;
        QUrl thumb;
        bool blocked = false;
        friend bool operator==(const Row&, const Row&) = default;
    };

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Row>& rows() const { return m_rows; }
    // The same cards in the same order change in place; any other list is a reset.
    void show(std::vector<Row> rows);

private:
    std::vector<Row> m_rows;
};

// The first jobs of the queue, each with its progress.
class NimbraWaitingLines : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The status panel makes its lines")

public:
    enum class Progress { Video, Sending, Paused, Waiting };
    Q_ENUM(Progress)
    enum Role { NameRole = Qt::UserRole + 1, FileRole, ProgressRole, FractionRole, PercentRole, SinceRole };
    struct Line {
        QString name, file;
        Progress progress = Progress::Waiting;
        double fraction = 0;  // of a video sent in parts
        QString percent;
        double since = 0;  // ms since the epoch, of a file being sent
        friend bool operator==(const Line&, const Line&) = default;
    };
    static constexpr std::size_t kShown = 30;

    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<Line>& lines() const { return m_lines; }
    // Lines are identified by position: a changed line changes in place.
    void show(std::vector<Line> lines);
    // The first kShown jobs of the engine's queue.
    static std::vector<Line> of(const LiveShare& engine);
    // trunc(p × 100) and "%"; a fraction that is not a number shows none.
    static QString percent(double fraction);

private:
    std::vector<Line> m_lines;
};

}  // namespace velmora::ui
