#pragma once

#include "kit/HeldPart.h"
#include "kit/RowsModel.h"
#include "library/BrowsingState.h"
#include "library/Editing.h"
#include "library/MainWindowRequests.h"
#include "library/PhotoCatalog.h"
#include "library/PresetUse.h"
#include "library/SelectionState.h"
#include "library/SettingsPart.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora::ui {

// The copy and sync settings sheet: which parts of the edit travel (remembered as "copyParts2",
// written only when a copy or sync starts) and, in sync mode, the photos that receive them,
// picked by click and Shift-click ranges from an anchor.
class CopySheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The source photo and the selection; the visible photos the candidates come from; their
    // edits; the copy and sync that run; the window's request that shows the sheet.
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::BrowsingState* browsing READ browsing WRITE setBrowsing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(velmora::PresetUse* presetUse READ presetUse WRITE setPresetUse NOTIFY partsChanged)
    Q_PROPERTY(
        velmora::MainWindowRequests* windowRequests READ windowRequests WRITE setWindowRequests NOTIFY partsChanged)
    Q_PROPERTY(bool syncMode READ syncMode NOTIFY changed)
    Q_PROPERTY(QString sourceLine READ sourceLine NOTIFY changed)
    // Each part: part, title, detail, symbol, chosen.
    Q_PROPERTY(velmora::ui::RowsModel* parts READ parts CONSTANT)
    Q_PROPERTY(bool allParts READ allParts NOTIFY changed)
    Q_PROPERTY(bool anyPart READ anyPart NOTIFY changed)
    // Each candidate: photoId, name, picked, edited, in the order of the visible list.
    Q_PROPERTY(velmora::ui::RowsModel* others READ others CONSTANT)
    Q_PROPERTY(int pickedCount READ pickedCount NOTIFY changed)
    Q_PROPERTY(bool allPicked READ allPicked NOTIFY changed)
    Q_PROPERTY(int uneditedCount READ uneditedCount NOTIFY changed)
    Q_PROPERTY(bool uneditedPicked READ uneditedPicked NOTIFY changed)
    Q_PROPERTY(QString startLabel READ startLabel NOTIFY changed)

public:
    static constexpr const char* kStoredKey = "copyParts2";
    static constexpr const char* kOlderKey = "copyParts";

    explicit CopySheetState(QObject* parent = nullptr);

    // The stored choice, or its default from the older key; unknown names are dropped.
    static std::set<SettingsPart> storedParts();
    // Raw names sorted as text and joined by ",".
    static std::string joined(const std::set<SettingsPart>& parts);

    SelectionState* selectionState() const { return m_selection; }
    void setSelectionState(SelectionState* selection);
    BrowsingState* browsing() const { return m_browsing; }
    void setBrowsing(BrowsingState* browsing);
    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);
    PresetUse* presetUse() const { return m_presetUse; }
    void setPresetUse(PresetUse* presetUse);
    MainWindowRequests* windowRequests() const { return m_windowRequests; }
    void setWindowRequests(MainWindowRequests* requests);
    bool syncMode() const { return m_sync; }
    QString sourceLine() const;
    RowsModel* parts() { return &m_partRows; }
    bool allParts() const { return m_parts.size() == kSettingsParts.size(); }
    bool anyPart() const { return !m_parts.empty(); }
    RowsModel* others() { return &m_otherRows; }
    int pickedCount() const;
    bool allPicked() const;
    int uneditedCount() const;
    bool uneditedPicked() const;
    QString startLabel() const;

    // Starts the sheet over for a mode ("copy" or "sync"): the stored parts, and the selected
    // photos other than the source picked.
    Q_INVOKABLE void begin(bool sync);
    Q_INVOKABLE void setPart(const QString& part, bool chosen);
    Q_INVOKABLE void setAllParts(bool chosen);
    // A plain click toggles and moves the anchor; with Shift the range from the anchor takes the
    // anchor's state.
    Q_INVOKABLE void click(const QString& id, bool shift);
    Q_INVOKABLE void setAllPicked(bool picked);
    Q_INVOKABLE void setUneditedPicked(bool picked);
    Q_INVOKABLE void copy();
    Q_INVOKABLE void start();
    // Closes the sheet (also after copy and start).
    Q_INVOKABLE void close();

Q_SIGNALS:
    void partsChanged();
    void changed();

private:
    QVariantList partRows() const;
    QVariantList otherRows() const;
    std::vector<PhotoRef> candidates() const;
    std::vector<PhotoRef> unedited() const;
    void remember() const;
    PhotoRef source() const;
    void given();

    HeldPart<SelectionState> m_selection;
    HeldPart<BrowsingState> m_browsing;
    HeldPart<Editing> m_editing;
    QPointer<PresetUse> m_presetUse;
    QPointer<MainWindowRequests> m_windowRequests;
    bool m_sync = false;
    std::set<SettingsPart> m_parts;
    std::set<Uuid> m_picked;
    std::optional<Uuid> m_anchor;
    RowsModel m_partRows{{"part", "title", "detail", {"symbol", "icon"}, "chosen"}, QStringLiteral("part"), this};
    RowsModel m_otherRows{{{"photoId", "id"}, "name", "picked", "edited"}, QStringLiteral("id"), this};
};

}  // namespace velmora::ui
