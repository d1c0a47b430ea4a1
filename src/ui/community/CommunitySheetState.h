#pragma once

#include "community/CommunityDetailState.h"
#include "community/CommunityHooks.h"
#include "community/CommunityLUTShareState.h"
#include "community/CommunityShareState.h"
#include "community/CommunityStart.h"
#include "library/Rendering.h"
#include "presets/CommunityStore.h"
#include "service/AuthManager.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantList>

#include <memory>
#include <set>

#include <qcoro/qcorotask.h>

namespace velmora::ui {

// The community sheet's rules: its own store, the screen on show (browse, one item's detail, a
// share form), the debounced search, select mode with its picks, the cards' menus, deleting and
// reporting, and the short notice over the grid. QML draws what it says.
class CommunitySheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The presets an item is applied to and saved into, the status line and screen, the photos it
    // goes on, their undoable edits, and the renders of the share previews; the detail and the
    // share forms opened from now on work with them.
    Q_PROPERTY(velmora::PresetUse* presetUse READ presetUse WRITE setPresetUse NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::SelectionState* selectionState READ selectionState WRITE setSelectionState NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Rendering* rendering READ rendering WRITE setRendering NOTIFY partsChanged)
    Q_PROPERTY(velmora::AuthManager* auth READ auth WRITE setAuth NOTIFY authChanged)
    Q_PROPERTY(velmora::CommunityStore* store READ store CONSTANT)
    Q_PROPERTY(Screen screen READ screen NOTIFY screenChanged)
    Q_PROPERTY(velmora::ui::CommunityDetailState* detail READ detail NOTIFY detailChanged)
    Q_PROPERTY(velmora::ui::CommunityShareState* shareForm READ shareForm NOTIFY formChanged)
    Q_PROPERTY(velmora::ui::CommunityLUTShareState* lutShareForm READ lutShareForm NOTIFY formChanged)
    Q_PROPERTY(bool isLUT READ isLUT NOTIFY kindChanged)
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY signedInChanged)
    Q_PROPERTY(bool picking READ picking NOTIFY picksChanged)
    Q_PROPERTY(QStringList picked READ picked NOTIFY picksChanged)
    Q_PROPERTY(QString pickedText READ pickedText NOTIFY picksChanged)
    Q_PROPERTY(bool selectOffered READ selectOffered NOTIFY selectOfferedChanged)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)
    Q_PROPERTY(bool searchPending READ searchPending NOTIFY searchPendingChanged)

public:
    enum class Screen { Browse, Detail, Share };
    Q_ENUM(Screen)

    static constexpr int kSearchDelayMs = 350;
    static constexpr int kNoticeMs = 2500;

    explicit CommunitySheetState(QObject* parent = nullptr);
    ~CommunitySheetState() override;

    PresetUse* presetUse() const { return m_parts.presets; }
    void setPresetUse(PresetUse* presetUse);
    Navigation* navigation() const { return m_parts.navigation; }
    void setNavigation(Navigation* navigation);
    SelectionState* selectionState() const { return m_parts.selection; }
    void setSelectionState(SelectionState* selection);
    Editing* editing() const { return m_parts.editing; }
    void setEditing(Editing* editing);
    Rendering* rendering() const { return m_rendering; }
    void setRendering(Rendering* rendering);
    AuthManager* auth() const { return m_auth; }
    void setAuth(AuthManager* auth);
    CommunityStore* store() const { return m_store.get(); }
    Screen screen() const { return m_screen; }
    CommunityDetailState* detail() const { return m_detail; }
    CommunityShareState* shareForm() const { return m_shareForm; }
    CommunityLUTShareState* lutShareForm() const { return m_lutShareForm; }
    bool isLUT() const { return m_store->kind() == CommunityStore::Kind::LUT; }
    bool signedIn() const;
    bool picking() const { return m_picking; }
    QStringList picked() const;
    QString pickedText() const;
    bool selectOffered() const;
    QString notice() const { return m_notice; }
    QString emptyText() const;
    bool searchPending() const { return m_search.isActive(); }

    void setHooks(CommunityHooks hooks);
    const CommunityHooks& hooks() const { return m_hooks; }

    // Shows the screen the start asks for (none: browsing), then loads the first page.
    Q_INVOKABLE void open(const velmora::ui::CommunityStart& start);
    Q_INVOKABLE void reload();
    Q_INVOKABLE void loadMoreAfter(const QString& id);  // a card appeared: the last one asks for more
    Q_INVOKABLE void tap(const QString& id);
    Q_INVOKABLE void openDetail(const QString& id);
    Q_INVOKABLE void openShare();
    Q_INVOKABLE void back();
    Q_INVOKABLE void sharedDone();
    Q_INVOKABLE void togglePicking();
    Q_INVOKABLE void clearPicks();
    // The sections of a card's menu: lists of {title, icon, role, command, reason, children}, the
    // command one of "open", "delete", "deletePicked", "report", "" (a submenu).
    Q_INVOKABLE QVariantList menu(const QString& id) const;
    // The question before deleting the own items among `ids`; empty: nothing to ask or delete.
    Q_INVOKABLE QString deleteQuestion(const QStringList& ids) const;
    // Deletes them one after another; failures stay listed and picked.
    Q_INVOKABLE void deleteItems(const QStringList& ids);
    Q_INVOKABLE void report(const QString& id, const QString& reason);
    Q_INVOKABLE void clearNotice(const QString& text);
    void showNotice(const QString& text);

Q_SIGNALS:
    void partsChanged();
    void authChanged();
    void screenChanged();
    void detailChanged();
    void formChanged();
    void kindChanged();
    void signedInChanged();
    void picksChanged();
    void selectOfferedChanged();
    void noticeChanged();
    void emptyTextChanged();
    void searchPendingChanged();
    // A deletion run has ended (tests wait on it).
    void deletionsDone();

private:
    const CommunityItem* find(const QString& id) const;
    std::optional<std::string> token() const;
    void setScreen(Screen screen);
    void showDetail(const CommunityItem& item);
    void makeForm();
    void criteriaChanged();  // kind or own-items filter
    void prunePicks();
    void setPicking(bool picking);
    QCoro::Task<> runDeletions(std::vector<std::string> ids, std::string token);
    QCoro::Task<> runReport(std::string id, std::string reason, std::string token);

    // Sets one of the parts, announcing a change.
    template <class Part>
    void setPart(QPointer<Part>& held, Part* part);

    std::unique_ptr<CommunityStore> m_store;
    CommunityParts m_parts;
    QPointer<Rendering> m_rendering;
    QPointer<AuthManager> m_auth;
    CommunityHooks m_hooks;
    Screen m_screen = Screen::Browse;
    QPointer<CommunityDetailState> m_detail;
    QPointer<CommunityShareState> m_shareForm;
    QPointer<CommunityLUTShareState> m_lutShareForm;
    QString m_sharePreset;
    QString m_shareLUT;
    bool m_picking = false;
    std::set<QString> m_picked;
    QString m_notice;
    QTimer m_search;
    QTimer m_noticeTimer;
};

}  // namespace velmora::ui
