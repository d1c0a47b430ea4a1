#pragma once

#include <QImage>
#include <QObject>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <optional>

namespace velmora::ui {

// Loads the picture or video of one announcement card, once, when the card is created. A
// picture is fetched with one plain GET through the application's HTTP session and must answer
// exactly 200 with a decodable picture; a video is only handed to the player, and never while
// the user asked for reduced motion or the machine saves power.
class PromoMedia : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString url MEMBER m_url)
    Q_PROPERTY(QString type MEMBER m_type)
    Q_PROPERTY(bool reducedMotion MEMBER m_reducedMotion)
    Q_PROPERTY(bool lowPower MEMBER m_lowPower)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QImage picture READ picture NOTIFY statusChanged)
    Q_PROPERTY(QUrl video READ video NOTIFY statusChanged)

public:
    // Invalid: the address is not a URL; the card stays an invisible placeholder for good.
    enum class Status { Loading, Ready, Failed, Invalid };
    Q_ENUM(Status)

    using QObject::QObject;

    // A path beginning with "/" is on the service; anything else is taken as it stands. None
    // when the text is not an absolute URL.
    static std::optional<QUrl> resolve(const QString& url);
    // Whether the machine runs in its power-saving profile (the kernel's ACPI platform profile).
    static bool systemLowPower();

    Status status() const { return m_status; }
    const QImage& picture() const { return m_picture; }
    const QUrl& video() const { return m_video; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void statusChanged();

private:
    QCoro::Task<> fetchPicture(QUrl url);
    void finish(Status status);

    QString m_url;
    QString m_type;
    bool m_reducedMotion = false;
    bool m_lowPower = false;
    Status m_status = Status::Loading;
    QImage m_picture;
    QUrl m_video;
};

}  // namespace velmora::ui
