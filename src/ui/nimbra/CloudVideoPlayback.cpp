/*
 * Runs at most one video player at a time, made through m_make. appear() builds it from the
 * address and sink held at that moment and starts it; disappear() pauses and frees it. A new
 * address or sink therefore takes effect at the next appear(), while a running player keeps what
 * it was given.
 */
#include "nimbra/CloudVideoPlayback.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace velmora::ui {

namespace {

class MultimediaVideoPlayer : public VideoPlayer {
public:
    MultimediaVideoPlayer(const QUrl& url, QVideoSink* sink) {
        m_player.setAudioOutput(&m_audio);
        if (sink) m_player.setVideoSink(sink);
        m_player.setSource(url);
    }
    ~MultimediaVideoPlayer() override { m_player.stop(); }
    void play() override { m_player.play(); }
    void pause() override { m_player.pause(); }

private:
    QAudioOutput m_audio;
    QMediaPlayer m_player;  // after its audio output, so it is gone first
};

}  // namespace

CloudVideoPlayback::CloudVideoPlayback(QObject* parent)
    : QObject(parent), m_make([](const QUrl& url, QVideoSink* sink) -> std::unique_ptr<VideoPlayer> {
          return std::make_unique<MultimediaVideoPlayer>(url, sink);
      }) {}

CloudVideoPlayback::~CloudVideoPlayback() { disappear(); }

void CloudVideoPlayback::setUrl(const QUrl& url) {
    if (url == m_url) return;
    m_url = url;
    Q_EMIT urlChanged();
}

void CloudVideoPlayback::setSink(QVideoSink* sink) {
    if (sink == m_sink) return;
    m_sink = sink;
    Q_EMIT urlChanged();
}

void CloudVideoPlayback::appear() {
    disappear();
    if (m_url.isEmpty()) return;
    m_player = m_make(m_url, m_sink);
    // A maker may return null; ready then stays false and no signal goes out.
    if (!m_player) return;
    m_player->play();
    m_playing = true;
    Q_EMIT readyChanged();
}

// Does nothing without a player, so appear() and the destructor can call it at any time.
void CloudVideoPlayback::disappear() {
    if (!m_player) return;
    m_player->pause();
    m_player.reset();
    m_playing = false;
    Q_EMIT readyChanged();
}

void CloudVideoPlayback::toggle() {
    if (!m_player) return;
    m_playing = !m_playing;
    if (m_playing) m_player->play();
    else m_player->pause();
    Q_EMIT readyChanged();
}

}  // namespace velmora::ui
