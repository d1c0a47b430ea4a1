#pragma once

#include "kit/LibraryView.h"
#include "kit/RowsModel.h"
#include "library/PhotoCatalog.h"
#include "library/SettingsPart.h"
#include "util/Uuid.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmora {
class Library;
}

namespace velmora::ui {

// The copy and sync settings sheet: which parts of the edit travel (remembered as "copyParts2",
// written only when a copy or sync starts) and, in sync mode, the photos that receive them,
// picked by click and Shift-click ranges from an anchor.
class CopySheetState : public velmora::ui::LibraryView {
    Q_OBJECT
    QML_ELEMENT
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

    void setLibrary(Library* library) override;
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
    void changed();

private:
    QVariantList partRows() const;
    QVariantList otherRows() const;
    std::vector<PhotoRef> candidates() const;
    std::vector<PhotoRef> unedited() const;
    void remember() const;

    bool m_sync = false;
    std::set<SettingsPart> m_parts;
    std::set<Uuid> m_picked;
    std::optional<Uuid> m_anchor;
    RowsModel m_partRows{{"part", "title", "detail", {"symbol", "icon"}, "chosen"}, QStringLiteral("part"), this};
    RowsModel m_otherRows{{{"photoId", "id"}, "name", "picked", "edited"}, QStringLiteral("id"), this};
};

}  // namespace velmora::ui
