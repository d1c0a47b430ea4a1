#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <string>

namespace velmora::ui {

// "Xem trên web": the web app's albums page (at one album) opened signed in through a one-time
// code, one fetch per click; its menu copies the plain management link.
class WebOpenState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the album detail")
    Q_PROPERTY(bool opening READ opening NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString tip READ tip CONSTANT)

public:
    struct Dependencies {
        std::function<std::optional<std::string>()> token;  // the upload engine's session
        std::function<void(const QUrl&)> open;              // the browser, for secure links only
        std::function<void(const QString&)> copy;           // the clipboard
        std::function<void(std::string)> tell;              // the status line
    };

    WebOpenState(Dependencies dependencies, QObject* parent = nullptr);

    void setAlbum(std::optional<std::string> album) { m_album = std::move(album); }
    bool opening() const { return m_opening; }
    QString label() const;
    QString tip() const;

    Q_INVOKABLE void open();
    Q_INVOKABLE void copyLink();

Q_SIGNALS:
    void changed();

private:
    static QCoro::Task<> openTask(QPointer<WebOpenState> self, std::optional<std::string> album,
                                  std::optional<std::string> token);

    Dependencies m_deps;
    std::optional<std::string> m_album;
    bool m_opening = false;
};

}  // namespace velmora::ui
