#pragma once

#include "community/CommunityHooks.h"
#include "edit/EditSettings.h"
#include "presets/CommunityAPI.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

#include <qcoro/qcorotask.h>

namespace velmora::ui {

// What the preset and LUT share forms have in common: the typed texts, the preview of the
// current photo with the settings to share (rendered again whenever its key changes), the sign-in
// button's state and the sending of the item. The forms differ in their source and in how a
// failed before / after upload is told.
class CommunityShareForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The community sheet makes its share forms")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString details MEMBER m_details NOTIFY detailsChanged)
    Q_PROPERTY(QString tags MEMBER m_tags NOTIFY tagsChanged)
    Q_PROPERTY(bool includePreview READ includePreview WRITE setIncludePreview NOTIFY previewChanged)
    Q_PROPERTY(QString previewURL READ previewURL NOTIFY previewChanged)
    Q_PROPERTY(bool rendering READ rendering NOTIFY previewChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool canShare READ canShare NOTIFY canShareChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY accountChanged)
    Q_PROPERTY(bool signInEnabled READ signInEnabled NOTIFY accountChanged)

public:
    static constexpr int kPreviewSide = 400;

    CommunityShareForm(CommunityFormContext context, QObject* parent);
    ~CommunityShareForm() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    bool includePreview() const { return m_includePreview; }
    void setIncludePreview(bool on);
    QString previewURL() const { return m_previewURL ? QString::fromStdString(*m_previewURL) : QString(); }
    bool rendering() const { return m_rendering; }
    bool busy() const { return m_busy; }
    QString error() const { return m_error; }
    virtual bool canShare() const;
    bool signedIn() const;
    bool signInEnabled() const;

    // The settings to share; none: nothing to share.
    virtual std::optional<EditSettings> settings() const = 0;

    Q_INVOKABLE void signIn();
    Q_INVOKABLE void share();
    Q_INVOKABLE void back() { Q_EMIT backRequested(); }
    QCoro::Task<> shareNow();

Q_SIGNALS:
    void titleChanged();
    void detailsChanged();
    void tagsChanged();
    void previewChanged();
    void busyChanged();
    void errorChanged();
    void canShareChanged();
    void accountChanged();
    void backRequested();
    void shared();

protected:
    // The key of the preview: it is rendered again when this changes.
    virtual QString renderKey() const = 0;
    // The payload's JSON text, or the user's sentence why there is none.
    virtual tl::expected<std::string, std::string> payload(const std::string& name,
                                                           const EditSettings& settings) const = 0;
    virtual CommunityKind kind() const = 0;
    // The settings the "after" picture shows.
    virtual EditSettings afterSettings(const EditSettings& settings) const = 0;
    // A failed before or after upload: the preset form tells it, the LUT form goes on.
    virtual bool stopsAtFailedUpload() const = 0;
    void sourceChanged();  // the subclasses call it when what `settings` gives changes

    CommunityFormContext m_context;

private:
    std::optional<std::string> token() const;
    void restartPreview();
    QCoro::Task<> renderPreview(std::uint64_t run);
    QCoro::Task<std::optional<QByteArray>> compareJPEG(EditSettings settings, PhotoRef photo);
    void setBusy(bool busy);
    void setError(const QString& error);

    QString m_title;
    QString m_details;
    QString m_tags;
    bool m_includePreview = true;
    std::optional<RgbImage> m_preview;
    std::optional<std::string> m_previewURL;
    bool m_rendering = false;
    bool m_busy = false;
    QString m_error;
    QString m_renderedKey;
    std::uint64_t m_previewRun = 0;
};

}  // namespace velmora::ui
