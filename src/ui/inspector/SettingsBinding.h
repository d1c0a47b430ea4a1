#pragma once

#include "edit/EditSettings.h"
#include "edit/SettingsField.h"
#include "edit/SettingsRanges.h"
#include "edit/SettingsValue.h"
#include "library/Editing.h"
#include "library/Rendering.h"
#include "library/SelectionState.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <optional>

namespace velmora::ui {

// A two-way binding from an edit control to one field of the current photo's edit document,
// named by its stored keys ("basic.exposure", "basic.autoTone", "crop"). Reads follow the
// selection's current photo as it changes; with no current photo, or without the parts, they give
// the field of a new document and writes are dropped. Every write is one `Editing::setSettings`
// with undo, so grouping, render and save follow from there; a drag tells the rendering. A number
// is read and written in place, with no pass over the document, and its slider's scale comes with
// it (`from`, `to`, `step`, `defaultValue`).
class SettingsBinding : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Rendering* rendering READ rendering WRITE setRendering NOTIFY partsChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(QVariant value READ value WRITE write NOTIFY valueChanged)
    Q_PROPERTY(double from READ from NOTIFY pathChanged)
    Q_PROPERTY(double to READ to NOTIFY pathChanged)
    Q_PROPERTY(double step READ step NOTIFY pathChanged)
    Q_PROPERTY(double defaultValue READ defaultValue NOTIFY pathChanged)

public:
    using QObject::QObject;

    // The field at `path` of the document; none when the path names nothing there.
    static std::optional<QVariant> read(const EditSettings& settings, const QString& path);
    // The document with the field at `path` replaced (a null value removes an optional field);
    // none when the path names no field or the value does not read back there.
    static std::optional<EditSettings> written(const EditSettings& settings, const QString& path,
                                               const QVariant& value);

    SelectionState* selectionState() const { return m_selection; }
    void setSelectionState(SelectionState* selection);
    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);
    Rendering* rendering() const { return m_rendering; }
    void setRendering(Rendering* rendering);
    QString path() const { return m_path; }
    void setPath(const QString& path);
    QVariant value() const;
    Q_INVOKABLE void write(const QVariant& value);
    // A slider held and let go: slow render stages wait for the release.
    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void endDrag();

    double from() const { return m_range.from; }
    double to() const { return m_range.to; }
    double step() const { return m_range.step; }
    double defaultValue() const { return m_defaultValue; }

Q_SIGNALS:
    void partsChanged();
    void pathChanged();
    void valueChanged();

private:
    // Hears the shared watch of the selection and editing shown, once both are given.
    void watch();
    PhotoRef current() const;
    void wakeIfChanged(const EditSettings& before, const EditSettings& after);

    QPointer<SelectionState> m_selection;
    QPointer<Editing> m_editing;
    QPointer<Rendering> m_rendering;
    QMetaObject::Connection m_edited, m_replaced;
    QString m_path;
    std::optional<SettingsField> m_number;  // the fast way, when the path names a number
    std::optional<SettingsValue> m_field;
    SliderRange m_range;
    double m_defaultValue = 0;
};

}  // namespace velmora::ui
