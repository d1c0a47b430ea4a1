#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QSortFilterProxyModel>

namespace velmora::ui {

// The rules of the picture viewers' pager: a drag moves the pages one for one, a quarter as far
// past either end; a release further than a quarter of the width, or a flick whose projected end
// lies further than half of it, turns one page; anything less springs back.
class SwipePagerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY changed)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY changed)
    Q_PROPERTY(double width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(bool locked READ locked WRITE setLocked NOTIFY changed)
    Q_PROPERTY(double offset READ offset NOTIFY offsetChanged)

public:
    static constexpr double kRubberBand = 0.25;
    // How far a release projects its speed: where the drag would come to rest.
    static constexpr double kProjection = 0.2;  // seconds

    explicit SwipePagerState(QObject* parent = nullptr);

    int count() const { return m_count; }
    void setCount(int count);
    int index() const { return m_index; }
    void setIndex(int index);
    double width() const { return m_width; }
    void setWidth(double width);
    bool locked() const { return m_locked; }
    void setLocked(bool locked);
    double offset() const { return m_offset; }

    // A drag of dx points so far; nothing while locked.
    Q_INVOKABLE void drag(double dx);
    // The release of a drag at dx moving at `velocity` points a second: the page to go to. The
    // offset is left as it was, for the view to spring it back to 0 from there.
    Q_INVOKABLE int release(double dx, double velocity);
    Q_INVOKABLE void settle();  // the spring has come to rest

    // -1, 0 or +1 pages for a release.
    static int releaseStep(double dx, double predictedEnd, double width);
    static double rubberBand(double dx, int index, int count);

Q_SIGNALS:
    void changed();
    void offsetChanged();

private:
    void setOffset(double offset);

    int m_count = 0;
    int m_index = 0;
    double m_width = 0;
    bool m_locked = false;
    double m_offset = 0;
};

// The pages a pager builds: the current one and its two neighbours, as rows of the caller's page
// model with their page number (`pageIndex`). A page keeps its delegate while it stays among them.
class PagerWindowModel : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int current READ current WRITE setCurrent NOTIFY currentChanged)

public:
    static constexpr int PageIndexRole = Qt::UserRole + 1000;

    explicit PagerWindowModel(QObject* parent = nullptr);

    int current() const { return m_current; }
    void setCurrent(int current);

    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void currentChanged();

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;

private:
    int m_current = 0;
};

}  // namespace velmora::ui
