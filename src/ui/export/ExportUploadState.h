#pragma once

#include "albumoptions/LiveAlbumOptionsModel.h"
#include "kit/HeldPart.h"
#include "library/Exports.h"
#include "library/PhotoCatalog.h"
#include "library/Uploads.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringList>

namespace velmora {
class AuthManager;
}

namespace velmora::ui {

// The upload-to-album sheet's state: the written files of one finished export and its name, the
// album they would go to (one that exists for them, else a new one), the new album's options (the
// account's remembered ones while the form is untouched), and whether sending can start. Start hands the files to the
// exports and says so; the sending goes on after the sheet has closed and tells its outcome in the status line.
class ExportUploadState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("service/AuthManager.h")
    QML_ELEMENT
    // The exports find the album and send the files; the catalog's albums and the uploads'
    // engine (its folders, its account) change what they find.
    Q_PROPERTY(velmora::Exports* exports READ exports WRITE setExports NOTIFY changed)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY changed)
    Q_PROPERTY(velmora::Uploads* uploads READ uploads WRITE setUploads NOTIFY changed)
    // QList<QString>, as QML's list<string> names it, so the upload sheet binds it without a cast.
    Q_PROPERTY(QList<QString> files READ files WRITE setFiles NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool usePin READ usePin WRITE setUsePin NOTIFY changed)
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY changed)
    Q_PROPERTY(velmora::ui::LiveAlbumOptionsModel* options READ options CONSTANT)
    Q_PROPERTY(bool existingAlbum READ existingAlbum NOTIFY changed)
    Q_PROPERTY(QString guestLink READ guestLink NOTIFY changed)  // without "https://"
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString newAlbumTitle READ newAlbumTitle NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    // The account session a new album needs, for the sheet's sign-in; null without the uploads.
    Q_PROPERTY(velmora::AuthManager* auth READ auth NOTIFY changed)
    Q_PROPERTY(bool canStart READ canStart NOTIFY changed)
    Q_PROPERTY(double sheetHeight READ sheetHeight NOTIFY changed)  // standalone: 300 or 620

public:
    explicit ExportUploadState(QObject* parent = nullptr);

    Exports* exports() const { return m_exports; }
    void setExports(Exports* exports);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    Uploads* uploads() const { return m_uploads; }
    void setUploads(Uploads* uploads);
    QStringList files() const { return m_files; }
    void setFiles(QStringList files);
    QString name() const { return m_name; }
    void setName(QString name);
    // The new album's PIN, as the options form edits it.
    bool usePin() const { return m_options.usePin(); }
    void setUsePin(bool on) { m_options.setUsePin(on); }
    QString pin() const { return m_options.pin(); }
    void setPin(const QString& pin) { m_options.setPin(pin); }
    LiveAlbumOptionsModel* options() { return &m_options; }

    bool existingAlbum() const;
    QString guestLink() const;
    QString summary() const;
    QString newAlbumTitle() const;
    bool signedIn() const;
    AuthManager* auth() const;
    bool canStart() const;
    double sheetHeight() const { return existingAlbum() ? 300 : 620; }

    // Four to six ASCII digits and nothing else: no trailing newline, no other script's digits.
    static bool validPin(const QString& pin);

    // When the sheet is shown: asks for the account's remembered options unless the files go to an
    // album that exists.
    Q_INVOKABLE void appear();
    // Hands the files to the exports (with the new album's options when no album exists for
    // them) and announces started(); does nothing while it cannot start.
    Q_INVOKABLE void start();

Q_SIGNALS:
    void changed();
    void started();

private:
    HeldPart<Exports> m_exports;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<Uploads> m_uploads;
    QStringList m_files;
    QString m_name;
    LiveAlbumOptionsModel m_options;
};

}  // namespace velmora::ui
