#pragma once

#include "LibraryView.h"
#include "edit/EditSettings.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace velmora {
class Library;
}

namespace velmora::ui {

// A two-way binding from an edit control to one field of the current photo's edit document,
// named by a JSON pointer into the stored document ("/basic/autoTone", "/crop"). Reads follow the
// current photo as it changes; with no current photo they give the field of a new document and
// writes are dropped. Every write is one `Library::setSettings` with undo, so grouping, render and
// save follow from there.
class SettingsBinding : public LibraryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QVariant value READ value WRITE write NOTIFY valueChanged)

public:
    using LibraryView::LibraryView;

    // The field at `path` of the document; none when the path names nothing there.
    static std::optional<QVariant> read(const EditSettings& settings, const QString& path);
    // The document with the field at `path` replaced (a null value removes an optional field);
    // none when the path is malformed or the result is no valid document.
    static std::optional<EditSettings> written(const EditSettings& settings, const QString& path,
                                               const QVariant& value);

    void setLibrary(Library* library) override;
    QString path() const { return m_path; }
    void setPath(const QString& path);
    QVariant value() const;
    Q_INVOKABLE void write(const QVariant& value);
    // A slider held and let go: slow render stages wait for the release.
    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void endDrag();

Q_SIGNALS:
    void pathChanged();
    void valueChanged();

private:
    QString m_path;
};

}  // namespace velmora::ui
