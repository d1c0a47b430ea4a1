#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include "kit/LibraryView.h"

namespace velmora {
class Library;
}

namespace velmora::ui {

// The card above the grid that suggests a client pick link for a project of ten or more photos
// without a cloud album. "Để sau" puts it away for every project, for good ("pickPromoDismissed").
class PickPromoState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    static constexpr const char* kDismissedKey = "pickPromoDismissed";
    static constexpr int kMinimumPhotos = 10;  // "more than 9" over the whole project, not the filtered grid

    using LibraryView::LibraryView;

    // Whether the card shows for the library's state and the stored dismissal.
    static bool shows(const Library& library, bool dismissed);

    void setLibrary(Library* library) override;
    bool shown() const { return m_shown; }

    // "Tạo link chọn ảnh": the session panel on its client-delivery tab for the browsed project.
    Q_INVOKABLE void open();
    // "Để sau".
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void shownChanged();

private:
    void refresh();

    bool m_shown = false;
};

}  // namespace velmora::ui
