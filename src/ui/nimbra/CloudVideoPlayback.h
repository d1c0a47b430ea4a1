#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVideoSink>

#include <functional>
#include <memory>

namespace velmora::ui {

// One player of an album video: playing from the start, or paused.
class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;
    virtual void play() = 0;
    virtual void pause() = 0;
};

// The album video in the photo viewer: each appearance makes a new player that plays at once
// (coming back starts the video again); leaving pauses it and lets it go, so the sound stops
// with the view.
class CloudVideoPlayback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl url READ url WRITE setUrl NOTIFY urlChanged)
    // The sink of the VideoOutput item the picture goes to.
    Q_PROPERTY(QVideoSink* sink READ sink WRITE setSink NOTIFY urlChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY readyChanged)

public:
    using Maker = std::function<std::unique_ptr<VideoPlayer>(const QUrl& url, QVideoSink* sink)>;

    explicit CloudVideoPlayback(QObject* parent = nullptr);
    ~CloudVideoPlayback() override;

    // Tests make their own players; the default plays through Qt Multimedia.
    void setMaker(Maker maker) { m_make = std::move(maker); }

    QUrl url() const { return m_url; }
    void setUrl(const QUrl& url);
    QVideoSink* sink() const { return m_sink; }
    void setSink(QVideoSink* sink);
    bool ready() const { return m_player != nullptr; }
    bool playing() const { return m_player && m_playing; }

    Q_INVOKABLE void appear();
    Q_INVOKABLE void disappear();
    // The player's own control: pause, or go on from where it stopped.
    Q_INVOKABLE void toggle();

Q_SIGNALS:
    void urlChanged();
    void readyChanged();

private:
    Maker m_make;
    QUrl m_url;
    QPointer<QVideoSink> m_sink;
    std::unique_ptr<VideoPlayer> m_player;
    bool m_playing = false;
};

}  // namespace velmora::ui
