#pragma once

#include "community/CommunityShareForm.h"
#include "edit/Preset.h"

#include <QVariantList>

namespace velmora::ui {

// The preset share form: the current photo's own settings or one of the user's presets.
class CommunityShareState : public velmora::ui::CommunityShareForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The community sheet makes its share forms")
    // Upper-case UUID text of the chosen preset; empty: the current photo's settings.
    Q_PROPERTY(QString source READ source WRITE choose NOTIFY sourceChosen)
    // {value, title} rows of the source picker, the photo row first.
    Q_PROPERTY(QVariantList sources READ sources NOTIFY sourcesChanged)

public:
    CommunityShareState(CommunityFormContext context, const QString& initialPreset, QObject* parent = nullptr);

    QString source() const { return m_source; }
    // A preset's name replaces the title; the photo row keeps it.
    void choose(const QString& source);
    QVariantList sources() const;
    std::optional<EditSettings> settings() const override;

Q_SIGNALS:
    void sourceChosen();
    void sourcesChanged();

protected:
    QString renderKey() const override;
    tl::expected<std::string, std::string> payload(const std::string& name,
                                                   const EditSettings& settings) const override;
    CommunityKind kind() const override { return CommunityKind::Preset; }
    EditSettings afterSettings(const EditSettings& settings) const override { return settings; }
    bool stopsAtFailedUpload() const override { return true; }

private:
    const Preset* preset(const QString& id) const;

    QString m_source;
};

}  // namespace velmora::ui
