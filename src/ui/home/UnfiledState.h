#pragma once

#include "kit/LibraryView.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The card of the photos that belong to no project: their count, the quick thumbnail of the
// first one, opening them in the workspace, grouping them into projects and trashing them.
class UnfiledState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int photoCount READ photoCount NOTIFY changed)
    Q_PROPERTY(QImage cover READ cover NOTIFY coverChanged)
    Q_PROPERTY(bool hasCover READ hasCover NOTIFY coverChanged)

public:
    using LibraryView::LibraryView;

    void setLibrary(Library* library) override;
    int photoCount() const { return int(m_photos.size()); }
    QImage cover() const { return m_cover; }
    bool hasCover() const { return !m_cover.isNull(); }

    // The unfiled photos in the workspace grid.
    Q_INVOKABLE void open();
    // Sections of menu entries as HomeState::menu gives them.
    Q_INVOKABLE QVariantList menu() const;
    Q_INVOKABLE void run(const QString& command, const QStringList& ids);

Q_SIGNALS:
    void changed();
    void coverChanged();

private:
    void refresh();
    void askToTrash(const QStringList& ids);

    std::vector<Uuid> m_photos;
    QImage m_cover;
    std::optional<Uuid> m_coverKey;
};

}  // namespace velmora::ui
