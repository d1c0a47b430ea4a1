#pragma once

#include "delivery/GalleryRecords.h"

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
class ClientSelection;
}

namespace velmora::ui {

// One presentation of the private-link sheet: it makes the link for the chosen photos (or shows
// the one given), renames it, copies and opens it, and saves its QR card. One create or rename
// runs at a time; one that ends after the sheet closed still reports the link.
class PersonalLinkSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the album detail")
    Q_PROPERTY(bool hasLink READ hasLink NOTIFY changed)
    Q_PROPERTY(QString link READ link NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY changed)
    Q_PROPERTY(QString pinText READ pinText CONSTANT)
    Q_PROPERTY(QString makingText READ makingText CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString cardTitle READ cardTitle NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool saveRowShown READ saveRowShown NOTIFY changed)
    Q_PROPERTY(QString copyText READ copyText NOTIFY changed)

public:
    struct Inputs {
        ClientSelection* selection = nullptr;
        std::string album;
        std::optional<std::string> pin;
        std::string createdAt;
        std::vector<std::int64_t> photos;  // for a new link, sorted
        std::optional<gallery::Share> share;
        std::string guestName;
        QString cardTitle;  // the album's title as the cards print it
        std::optional<QString> studio;
        std::optional<QByteArray> logo;
        std::function<void(const gallery::Share&)> onSaved;
        std::function<void(const QUrl&)> openFile;     // null: the desktop's default application
        std::function<void(const QString&)> openLink;  // null: LinkActions
        QDateTime now;
    };

    explicit PersonalLinkSheetState(Inputs inputs, QObject* parent = nullptr);

    bool hasLink() const { return m_current.has_value(); }
    const std::optional<gallery::Share>& current() const { return m_current; }
    QString link() const;
    QString countText() const;
    QString pinText() const;
    QString makingText() const;
    QString name() const { return m_name; }
    void setName(const QString& name);
    QString cardTitle() const;
    bool busy() const { return m_busy; }
    QString error() const { return m_error; }
    bool saveRowShown() const;
    QString copyText() const;
    const std::vector<std::int64_t>& photos() const { return m_in.photos; }

    // On screen: a sheet without a link makes one.
    Q_INVOKABLE void appear();
    Q_INVOKABLE void create();
    Q_INVOKABLE void rename();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void openPage();
    // "QR - <card title>.png" with every "/" made "-".
    Q_INVOKABLE QString qrFileName(bool pdf) const;
    Q_INVOKABLE QUrl proposedFile(bool pdf) const;
    Q_INVOKABLE QUrl downloadsFolder() const;
    // Writes the card and opens it; a file that cannot be written says so under the card.
    Q_INVOKABLE bool saveCard(const QUrl& file, bool pdf);

    // Spaces and tabs off both ends; line breaks stay.
    static QString trimmed(const QString& text);

Q_SIGNALS:
    void changed();

private:
    ClientSelection& selection() const;
    static QCoro::Task<> createTask(QPointer<PersonalLinkSheetState> self, QPointer<ClientSelection> albums,
                                    std::string title, std::vector<std::int64_t> photos, std::string album,
                                    std::function<void(const gallery::Share&)> saved);
    static QCoro::Task<> renameTask(QPointer<PersonalLinkSheetState> self, QPointer<ClientSelection> albums,
                                    std::string share, std::string title, std::string album,
                                    std::function<void(const gallery::Share&)> saved);
    void fail(const QString& fallback);

    Inputs m_in;
    std::optional<gallery::Share> m_current;
    QString m_name;
    bool m_busy = false;
    QString m_error;
    bool m_copied = false;
};

}  // namespace velmora::ui
