#pragma once

#include "community/CommunityShareForm.h"
#include "presets/LUTChoices.h"

#include <QVariantList>

#include <vector>

#include <qcoro/qcorotask.h>

namespace velmora::ui {

// The LUT share form: one of the user's own imported LUTs (not shipped, not from the community)
// at full strength on otherwise default settings.
class CommunityLUTShareState : public velmora::ui::CommunityShareForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The community sheet makes its share forms")
    Q_PROPERTY(QString source READ source WRITE choose NOTIFY sourceChosen)
    // {value, title} rows of the user's LUTs; empty once loaded: the user has none to share.
    Q_PROPERTY(QVariantList choices READ choices NOTIFY choicesChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY choicesChanged)

public:
    CommunityLUTShareState(CommunityFormContext context, const QString& initialLUT, QObject* parent = nullptr);

    QString source() const { return m_source; }
    void choose(const QString& source);
    QVariantList choices() const;
    bool loaded() const { return m_loaded; }
    // The user's own LUTs among the panel's choices.
    static std::vector<LUTChoice> own(const std::vector<LUTChoice>& choices);
    void setChoices(std::vector<LUTChoice> choices);
    std::optional<EditSettings> settings() const override;

Q_SIGNALS:
    void sourceChosen();
    void choicesChanged();

protected:
    QString renderKey() const override;
    tl::expected<std::string, std::string> payload(const std::string& name,
                                                   const EditSettings& settings) const override;
    CommunityKind kind() const override { return CommunityKind::LUT; }
    EditSettings afterSettings(const EditSettings& settings) const override { return settings; }
    bool stopsAtFailedUpload() const override { return false; }

private:
    QCoro::Task<> loadChoices();
    const LUTChoice* chosen() const;

    QString m_initial;
    QString m_source;
    std::vector<LUTChoice> m_mine;
    bool m_loaded = false;
};

}  // namespace velmora::ui
