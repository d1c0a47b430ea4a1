#pragma once

#include "community/CommunityStart.h"
#include "edit/Preset.h"
#include "kit/CurrentPhotoView.h"
#include "kit/LibraryBinding.h"
#include "kit/SectionRows.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>

namespace velmora {
class AuthManager;
class Library;
class PresetSync;
}  // namespace velmora

namespace velmora::ui {

// The preset module: every preset in its group, the applied one and its amount, saving the
// current edit under a typed name, renaming, the XMP import, the account note and the requests
// for the community sheet.
class PresetPanelState : public velmora::ui::CurrentPhotoView {
    Q_OBJECT
    Q_MOC_INCLUDE("service/AuthManager.h")
    QML_ELEMENT
    Q_PROPERTY(velmora::AuthManager* auth READ auth WRITE setAuth NOTIFY authChanged)
    // Each section: title, symbol, mine and rows (presetId, title, symbol, builtIn, colorOnly,
    // onShoot); "Của tôi" always, the others while they hold a preset. Rows change in place, so
    // editing the photo keeps the rows the view made.
    Q_PROPERTY(velmora::ui::RowsModel* sections READ sections CONSTANT)
    // The id of the preset applied to the current photo; empty without one.
    Q_PROPERTY(QString appliedId READ appliedId NOTIFY changed)
    Q_PROPERTY(bool hasCurrent READ hasCurrent NOTIFY changed)
    Q_PROPERTY(bool presetApplied READ presetApplied NOTIFY changed)
    Q_PROPERTY(double amount READ amount NOTIFY changed)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY changed)
    // True while the presets sync with the account.
    Q_PROPERTY(bool syncing READ syncing NOTIFY changed)
    // Signed in: the last sync's note, else the account it saves to; signed out: why to sign in.
    Q_PROPERTY(QString accountNote READ accountNote NOTIFY changed)
    // The community sheet's opening while it is shown.
    Q_PROPERTY(velmora::ui::CommunityStart community READ community NOTIFY communityChanged)

public:
    using CurrentPhotoView::CurrentPhotoView;

    // The typed name as it stands, or "Preset " and the number of presets plus one.
    static QString savedName(const QString& typed, qsizetype presetCount);

    AuthManager* auth() const;
    void setAuth(AuthManager* auth);
    RowsModel* sections() { return m_sections.sections(); }
    // The rows of a section as its model holds them, by the section's title.
    QVariantList rowsOf(const QString& section) const { return m_sections.rowsOf(section); }
    QString appliedId() const;
    bool hasCurrent() const;
    bool presetApplied() const;
    double amount() const;
    bool signedIn() const;
    bool syncing() const;
    QString accountNote() const;
    CommunityStart community() const { return m_community; }

    Q_INVOKABLE void apply(const QString& id);
    Q_INVOKABLE void removePreset();
    Q_INVOKABLE void setAmount(double percent);
    Q_INVOKABLE void save(const QString& typed);
    Q_INVOKABLE void rename(const QString& id, const QString& name);
    Q_INVOKABLE void update(const QString& id);
    Q_INVOKABLE void deleteAsking(const QString& id);
    Q_INVOKABLE void importFiles();
    // A sync with the account now; its outcome shows in the note.
    Q_INVOKABLE void syncNow();
    Q_INVOKABLE void browseCommunity();
    // No id: the current photo's edit.
    Q_INVOKABLE void share(const QString& id = {});
    Q_INVOKABLE void closeCommunity();
    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void endDrag();

Q_SIGNALS:
    void authChanged();
    void changed();
    void communityChanged();

private:
    // What the panel shows of the current photo: a change of the photo that leaves all of it as
    // it was (an exposure tick) wakes no binding.
    struct PhotoFacts {
        bool hasCurrent = false;
        QString appliedId;
        double amount = 100;
        friend bool operator==(const PhotoFacts&, const PhotoFacts&) = default;
    };

    void currentPhotoChanged() override;
    void wire(Library* library) override;
    // The rows read only the preset list and the import's preset, never the photo.
    void refreshRows();
    PhotoFacts photoFacts() const;
    void showCommunity(CommunityStart start);
    QVariantList grouped() const;
    const Preset* find(const QString& id) const;

    QPointer<AuthManager> m_auth;
    QPointer<PresetSync> m_sync;
    CommunityStart m_community;
    PhotoFacts m_shown;
    SectionRows m_sections{{"title", {"symbol", "icon"}, "mine", "rows"},
                           QStringLiteral("title"),
                           {{"presetId", "id"}, "title", {"symbol", "icon"}, "builtIn", "colorOnly", "onShoot"},
                           QStringLiteral("id"),
                           this};
};

}  // namespace velmora::ui
