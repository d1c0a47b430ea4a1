#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <optional>

namespace velmora::ui {

// Loads the picture of one announcement card, once, when the card is created: one plain GET
// through the application's HTTP session that must answer exactly 200 with a decodable picture,
// over https (plain http only to this machine), within 30 s and 32 MB; it is decoded off the
// main thread.
// A video announcement is ready at once with its address for the card's muted looping player,
// unless the desktop asks for less motion or the machine saves power: then it is hidden, never
// shown as a still, and nothing of it is loaded.
class PromoMedia : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString url MEMBER m_url)
    Q_PROPERTY(QString type MEMBER m_type)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QImage picture READ picture NOTIFY statusChanged)
    // Set once a video announcement is ready; empty otherwise.
    Q_PROPERTY(QUrl videoUrl READ videoUrl NOTIFY statusChanged)

public:
    // Invalid: the address is not a URL; the card stays an invisible placeholder for good.
    enum class Status { Loading, Ready, Failed, Invalid };
    Q_ENUM(Status)

    using QObject::QObject;

    // A path beginning with "/" is on the service; anything else is taken as it stands. None
    // when the text is not an absolute https URL (or http to this machine).
    static std::optional<QUrl> resolve(const QString& url);
    static constexpr int kTimeoutMs = 30000;
    Status status() const { return m_status; }
    const QImage& picture() const { return m_picture; }
    const QUrl& videoUrl() const { return m_videoUrl; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void statusChanged();

private:
    QCoro::Task<> fetchPicture(QUrl url);
    QCoro::Task<> prepareVideo(QUrl url);
    void finish(Status status);

    QString m_url;
    QString m_type;
    Status m_status = Status::Loading;
    QImage m_picture;
    QUrl m_videoUrl;
};

}  // namespace velmora::ui
