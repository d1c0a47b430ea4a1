#pragma once

#include "kit/RoundedPicture.h"

#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <qcoro/qcorotask.h>

namespace velmora::ui {

// A picked local file as a picture: a quick thumbnail of a photo, the poster frame of a video
// (large with `fit`, small without), made off the GUI thread; nothing when neither can be made.
class LocalPickThumb : public velmora::ui::RoundedPicture {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    Q_PROPERTY(bool video READ video NOTIFY urlChanged)

public:
    explicit LocalPickThumb(QQuickItem* parent = nullptr);

    QUrl url() const { return m_url; }
    void setUrl(const QUrl& url);
    // By its extension, as the albums take videos.
    bool video() const;

Q_SIGNALS:
    void urlChanged();
    // A load ended, with a picture or without.
    void finished();

protected:
    void componentComplete() override;

private:
    QCoro::Task<> load(quint64 generation, QUrl url, bool large);

    QUrl m_url;
    bool m_madeFit = false;
};

}  // namespace velmora::ui
