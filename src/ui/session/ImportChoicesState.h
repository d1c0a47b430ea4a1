#pragma once

#include "kit/HeldPart.h"
#include "library/Importer.h"
#include "library/PresetUse.h"
#include "session/ChoiceList.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace velmora::ui {

// The camera files a session takes in and the edit each new shot gets, as two menus over the
// library's import settings. Every choice writes the whole settings value back at once.
class ImportChoicesState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::Importer* importer READ importer WRITE setImporter NOTIFY partsChanged)
    Q_PROPERTY(velmora::PresetUse* presetUse READ presetUse WRITE setPresetUse NOTIFY partsChanged)
    // "Chỉ JPEG/HEIF", "Chỉ RAW", "RAW + JPEG", the current one checked.
    Q_PROPERTY(velmora::ui::ChoiceList* fileTypes READ fileTypes CONSTANT)
    Q_PROPERTY(QString fileTypesTitle READ fileTypesTitle NOTIFY changed)
    // "Giống ảnh trước" first, then the library's presets in their order.
    Q_PROPERTY(velmora::ui::ChoiceList* effects READ effects CONSTANT)
    Q_PROPERTY(QString effectTitle READ effectTitle NOTIFY changed)

public:
    explicit ImportChoicesState(QObject* parent = nullptr);

    Importer* importer() const { return m_importer; }
    void setImporter(Importer* importer);
    PresetUse* presetUse() const { return m_presetUse; }
    void setPresetUse(PresetUse* presetUse);
    ChoiceList* fileTypes() { return &m_fileTypes; }
    ChoiceList* effects() { return &m_effects; }
    QString fileTypesTitle() const;
    QString effectTitle() const;

    Q_INVOKABLE void chooseFileTypes(int row);
    // Row 0 keeps the preset id and only follows the previous shot; a preset row sets the effect
    // and the preset in one write, so no shot ever starts from the earlier preset.
    Q_INVOKABLE void chooseEffect(int row);

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    void refresh();

    HeldPart<Importer> m_importer;
    HeldPart<PresetUse> m_presetUse;
    ChoiceList m_fileTypes;
    ChoiceList m_effects;
};

}  // namespace velmora::ui
