#pragma once

#include <QImage>
#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <optional>

namespace velmora::ui {

// Loads the picture of one announcement card, once, when the card is created: one plain GET
// through the application's HTTP session that must answer exactly 200 with a decodable picture,
// over https (plain http only to this machine), within 30 s and 32 MB; it is decoded off the
// main thread.
// Video announcements are hidden: no video player is wired into the application (the system's
// media backend is not dependable here), and a video is never shown as a still.
class PromoMedia : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString url MEMBER m_url)
    Q_PROPERTY(QString type MEMBER m_type)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QImage picture READ picture NOTIFY statusChanged)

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

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void statusChanged();

private:
    QCoro::Task<> fetchPicture(QUrl url);
    void finish(Status status);

    QString m_url;
    QString m_type;
    Status m_status = Status::Loading;
    QImage m_picture;
};

}  // namespace velmora::ui
