#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include "kit/HeldPart.h"
#include "library/BrowsingState.h"
#include "library/Exports.h"
#include "library/PhotoCatalog.h"
#include "library/SelectionState.h"

#include <memory>
#include <vector>

namespace velmora {
struct Album;
class AuthManager;
class GoogleDrive;
class PhotoItem;
class UserDefaults;
using PhotoRef = std::shared_ptr<PhotoItem>;
}  // namespace velmora

namespace velmora::ui {

// The export sheet's rules: which photos each scope exports, the header summary, the advanced
// summary and example name, the delivery switches (user defaults shared by every sheet), their
// subtitles, the export button, and the export itself with a Google sign-in first when a Google
// destination needs one. The settings are the exports', edited in place; QML only draws.
class ExportSheetState : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("service/AuthManager.h")
    Q_MOC_INCLUDE("delivery/GoogleDrive.h")
    QML_ELEMENT
    // The selection and the browsed photos give the scopes, the catalog the browsed album; the
    // exports hold the settings and run the export. Without all four the sheet offers nothing.
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::PhotoCatalog* catalog READ catalog WRITE setCatalog NOTIFY partsChanged)
    Q_PROPERTY(velmora::Exports* exports READ exports WRITE setExports NOTIFY partsChanged)
    Q_PROPERTY(velmora::AuthManager* auth READ auth WRITE setAuth NOTIFY changed)
    Q_PROPERTY(velmora::GoogleDrive* google READ google WRITE setGoogle NOTIFY changed)
    Q_PROPERTY(int scope READ scope WRITE setScope NOTIFY changed)
    Q_PROPERTY(QVariantList scopes READ scopes NOTIFY changed)  // [{scope, label}]
    Q_PROPERTY(int targetCount READ targetCount NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(int format READ format WRITE setFormat NOTIFY changed)
    Q_PROPERTY(QStringList formatTitles READ formatTitles CONSTANT)
    Q_PROPERTY(bool showsQuality READ showsQuality NOTIFY changed)
    Q_PROPERTY(double quality READ quality WRITE setQuality NOTIFY changed)
    Q_PROPERTY(int qualityNumber READ qualityNumber NOTIFY changed)
    Q_PROPERTY(int sizeIndex READ sizeIndex WRITE setSizeIndex NOTIFY changed)
    Q_PROPERTY(QStringList sizeTitles READ sizeTitles CONSTANT)
    Q_PROPERTY(int colorSpace READ colorSpace WRITE setColorSpace NOTIFY changed)
    Q_PROPERTY(QStringList colorSpaceTitles READ colorSpaceTitles CONSTANT)
    Q_PROPERTY(QString nameTemplate READ nameTemplate WRITE setNameTemplate NOTIFY changed)
    Q_PROPERTY(bool keepMetadata READ keepMetadata WRITE setKeepMetadata NOTIFY changed)
    Q_PROPERTY(bool revealAfterExport READ revealAfterExport WRITE setRevealAfterExport NOTIFY changed)
    Q_PROPERTY(QString folder READ folder NOTIFY changed)
    Q_PROPERTY(bool folderFixed READ folderFixed NOTIFY changed)
    Q_PROPERTY(QString advancedSummary READ advancedSummary NOTIFY changed)
    Q_PROPERTY(QString example READ example NOTIFY changed)
    Q_PROPERTY(bool uploadAfter READ uploadAfter WRITE setUploadAfter NOTIFY changed)
    Q_PROPERTY(bool toCloud READ toCloud WRITE setToCloud NOTIFY changed)
    Q_PROPERTY(bool toDrive READ toDrive WRITE setToDrive NOTIFY changed)
    Q_PROPERTY(bool toPhotos READ toPhotos WRITE setToPhotos NOTIFY changed)
    Q_PROPERTY(bool canCloud READ canCloud NOTIFY changed)
    Q_PROPERTY(QString cloudSubtitle READ cloudSubtitle NOTIFY changed)
    Q_PROPERTY(QString driveSubtitle READ driveSubtitle NOTIFY changed)
    Q_PROPERTY(QString photosSubtitle READ photosSubtitle NOTIFY changed)
    Q_PROPERTY(bool uploading READ uploading NOTIFY changed)
    Q_PROPERTY(QString buttonTitle READ buttonTitle NOTIFY changed)
    Q_PROPERTY(QString buttonSymbol READ buttonSymbol NOTIFY changed)
    Q_PROPERTY(bool buttonEnabled READ buttonEnabled NOTIFY changed)
    Q_PROPERTY(double buttonOpacity READ buttonOpacity NOTIFY changed)

public:
    enum Scope { Current, Selected, Edited, All };
    Q_ENUM(Scope)
    static constexpr long long kSizes[] = {0, 4000, 3000, 2048, 1600, 1080};  // long edge; 0: full size

    explicit ExportSheetState(QObject* parent = nullptr);
    ~ExportSheetState() override;

    SelectionState* selectionState() const { return m_selectionState; }
    void setSelectionState(SelectionState* selectionState);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    PhotoCatalog* catalog() const { return m_catalog; }
    void setCatalog(PhotoCatalog* catalog);
    Exports* exports() const { return m_exports; }
    void setExports(Exports* exports);
    AuthManager* auth() const;
    void setAuth(AuthManager* auth);
    GoogleDrive* google() const;
    void setGoogle(GoogleDrive* google);
    // The switches live here; tests give their own suite.
    void setDefaults(UserDefaults* defaults);

    int scope() const { return m_scope; }
    void setScope(int scope);
    QVariantList scopes() const;
    std::vector<PhotoRef> targets(Scope scope) const;
    int targetCount() const { return int(targets(Scope(m_scope)).size()); }
    QString summary() const;

    int format() const;
    void setFormat(int format);
    static QStringList formatTitles();
    bool showsQuality() const;
    double quality() const;
    void setQuality(double quality);
    int qualityNumber() const;
    int sizeIndex() const;
    void setSizeIndex(int index);
    static QStringList sizeTitles();
    int colorSpace() const;
    void setColorSpace(int space);
    static QStringList colorSpaceTitles();
    QString nameTemplate() const;
    void setNameTemplate(const QString& text);
    bool keepMetadata() const;
    void setKeepMetadata(bool keep);
    bool revealAfterExport() const;
    void setRevealAfterExport(bool reveal);
    QString folder() const;
    bool folderFixed() const;
    QString advancedSummary() const;
    QString example() const;

    bool uploadAfter() const;
    void setUploadAfter(bool on);
    bool toCloud() const;
    void setToCloud(bool on);
    bool toDrive() const;
    void setToDrive(bool on);
    bool toPhotos() const;
    void setToPhotos(bool on);
    bool canCloud() const;
    QString cloudSubtitle() const;
    QString driveSubtitle() const;
    QString photosSubtitle() const;
    bool uploading() const;
    QString buttonTitle() const;
    QString buttonSymbol() const;
    bool buttonEnabled() const;
    double buttonOpacity() const { return targetCount() == 0 ? 0.5 : 1.0; }

    // When the sheet comes on screen: `selected` when two or more photos are selected.
    Q_INVOKABLE void appear();
    // When the delivery box comes on screen: the switches follow the browsed project.
    Q_INVOKABLE void presetFromProject();
    Q_INVOKABLE void chooseFolder();
    Q_INVOKABLE void useDefaultFolder();
    // Signs in first where a Google destination needs it, then starts one export job;
    // `finished` says whether the sheet may close (false: a sign-in failed or was cancelled).
    Q_INVOKABLE void exportNow();

Q_SIGNALS:
    void partsChanged();
    void changed();
    void finished(bool exported);

private:
    bool hasParts() const { return m_selectionState && m_browsing && m_catalog && m_exports; }
    bool flag(const char* key, bool fallback) const;
    void setFlag(const char* key, bool value);
    bool googleConnected() const;
    bool photosGranted() const;
    const Album* browsedProject() const;
    QString browsedAlbumName() const;
    QString accountLabel() const;

    HeldPart<SelectionState> m_selectionState;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<PhotoCatalog> m_catalog;
    HeldPart<Exports> m_exports;
    QPointer<AuthManager> m_auth;
    QPointer<GoogleDrive> m_google;
    UserDefaults* m_defaults = nullptr;
    int m_scope = Current;
    bool m_exporting = false;
};

}  // namespace velmora::ui
