#pragma once

#include "community/CommunityStart.h"
#include "kit/HeldPart.h"
#include "kit/RowsModel.h"
#include "kit/SelectedPhotoView.h"
#include "library/Editing.h"
#include "library/Importer.h"
#include "library/Navigation.h"
#include "library/PresetUse.h"
#include "library/Rendering.h"
#include "phone/LookCellModel.h"
#include "phone/LookFolders.h"
#include "phone/LookThumbs.h"
#include "phone/PhoneSlider.h"
#include "presets/CommunityStore.h"
#include "presets/LUTChoices.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
class AuthManager;
class DispatchQueue;
}  // namespace velmora

namespace velmora::ui {

// The phone edit screen's looks browser: the folders of the mode (presets, or LUTs in `lutMode`),
// the cells of the open folder with each look rendered on the current photo off the GUI thread,
// the strength slider, the action row and the community folder with its store. A tap applies
// what the cell's picture shows.
class LookPanelState : public velmora::ui::SelectedPhotoView {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("service/AuthManager.h")
    // The presets, applying them and their import; the import's preset a cell marks; the writes
    // of a LUT and its strength; the preview's renderer and drag mode; where a download tells
    // how it went.
    Q_PROPERTY(velmora::PresetUse* presetUse READ presetUse WRITE setPresetUse NOTIFY partsChanged)
    Q_PROPERTY(velmora::Importer* importer READ importer WRITE setImporter NOTIFY partsChanged)
    Q_PROPERTY(velmora::Editing* editing READ editing WRITE setEditing NOTIFY partsChanged)
    Q_PROPERTY(velmora::Rendering* rendering READ rendering WRITE setRendering NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(bool lutMode READ lutMode WRITE setLutMode NOTIFY modeChanged)
    Q_PROPERTY(velmora::AuthManager* auth READ auth WRITE setAuth NOTIFY authChanged)
    // Folders: key, title, icon.
    Q_PROPERTY(velmora::ui::RowsModel* folders READ folders CONSTANT)
    Q_PROPERTY(QString folder READ folder NOTIFY changed)
    Q_PROPERTY(QString folderTitle READ folderTitle NOTIFY changed)
    Q_PROPERTY(velmora::ui::LookCellModel* cells READ cells CONSTANT)
    // Actions: command, actionTitle, actionIcon (a button's own names are taken).
    Q_PROPERTY(velmora::ui::RowsModel* actions READ actions CONSTANT)
    Q_PROPERTY(bool hasPhoto READ hasPhoto NOTIFY changed)
    Q_PROPERTY(bool sliderShown READ sliderShown NOTIFY changed)
    Q_PROPERTY(double amount READ amount NOTIFY changed)
    // "Độ đậm" of the LUT, "Mức độ" of the preset, 0 to 100.
    Q_PROPERTY(velmora::ui::PhoneSlider* slider READ slider CONSTANT)
    // The grid's columns and the panel's height on the screen it is given.
    Q_PROPERTY(double screenWidth READ screenWidth WRITE setScreenWidth NOTIFY geometryChanged)
    Q_PROPERTY(double screenHeight READ screenHeight WRITE setScreenHeight NOTIFY geometryChanged)
    Q_PROPERTY(double panelHeight READ panelHeight NOTIFY geometryChanged)
    Q_PROPERTY(double cellSize READ cellSize NOTIFY geometryChanged)
    // The hint under an empty downloads folder; empty: none.
    Q_PROPERTY(QString emptyHint READ emptyHint NOTIFY changed)
    // The community folder's line: loading, the error with "Thử lại", or the empty store's text.
    Q_PROPERTY(bool communityLoading READ communityLoading NOTIFY communityChanged)
    Q_PROPERTY(QString communityError READ communityError NOTIFY communityChanged)
    Q_PROPERTY(QString communityEmpty READ communityEmpty NOTIFY communityChanged)
    Q_PROPERTY(velmora::CommunityStore* community READ community CONSTANT)
    // The community sheet the actions open; an empty start shows none.
    Q_PROPERTY(velmora::ui::CommunityStart sheet READ sheet NOTIFY sheetChanged)

public:
    explicit LookPanelState(QObject* parent = nullptr);
    ~LookPanelState() override;

    PresetUse* presetUse() const { return m_presetUse; }
    void setPresetUse(PresetUse* presetUse);
    Importer* importer() const { return m_importer; }
    void setImporter(Importer* importer);
    Editing* editing() const { return m_editing; }
    void setEditing(Editing* editing);
    Rendering* rendering() const { return m_rendering; }
    void setRendering(Rendering* rendering);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);

    bool lutMode() const { return m_lutMode; }
    void setLutMode(bool lut);
    AuthManager* auth() const { return m_auth; }
    void setAuth(AuthManager* auth);
    RowsModel* folders() { return &m_folders; }
    QString folder() const { return QString::fromStdString(m_folder); }
    QString folderTitle() const;
    LookCellModel* cells() { return &m_cells; }
    RowsModel* actions() { return &m_actions; }
    bool hasPhoto() const;
    bool sliderShown() const;
    double amount() const;
    QString emptyHint() const;
    PhoneSlider* slider() { return &m_slider; }
    double screenWidth() const { return m_screenWidth; }
    void setScreenWidth(double width);
    double screenHeight() const { return m_screenHeight; }
    void setScreenHeight(double height);
    double panelHeight() const;
    double cellSize() const;
    bool communityLoading() const { return m_store.loading(); }
    QString communityError() const { return QString::fromStdString(m_store.error().value_or("")); }
    QString communityEmpty() const;
    CommunityStore* community() { return &m_store; }
    const CommunityStart& sheet() const { return m_sheet; }
    Q_INVOKABLE void closeSheet() { setSheet({}); }
    // The renderer behind the pictures (tests read its counts).
    LookThumbs* thumbs() const { return m_thumbs.get(); }

    Q_INVOKABLE void openFolder(const QString& key);
    Q_INVOKABLE void tap(int row);
    Q_INVOKABLE void setAmount(double percent);
    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void endDrag();
    // "importLUT", "shareLUT", "savePreset", "importPreset", "share", "browse".
    Q_INVOKABLE void runAction(const QString& command);
    // A cell came into view: the last community cell asks for the next page.
    Q_INVOKABLE void cellShown(int row);
    Q_INVOKABLE void retryCommunity();
    // The community folder came on screen (or the mode changed while it shows).
    Q_INVOKABLE void loadCommunity();

Q_SIGNALS:
    void partsChanged();
    void modeChanged();
    void authChanged();
    void changed();
    void communityChanged();
    void geometryChanged();
    void sheetChanged();
    // "Lưu preset": the edit screen opens its preset name sheet.
    void savePresetRequested();

private:
    void currentPhotoChanged() override { refresh(); }
    void applyLUT(const std::optional<LUTRef>& lut);
    void setSheet(const CommunityStart& start);
    void reloadChoices();
    void refresh();
    std::vector<LookCellModel::Cell> buildCells() const;
    void requestPictures();
    void fetch(CommunityItem item);
    std::optional<std::string> token() const;
    std::optional<std::string> shareableLUT() const;
    const std::vector<LookFolder>& modeFolders() const { return m_lutMode ? m_lutFolders : m_presetFolders; }

    HeldPart<PresetUse> m_presetUse;
    HeldPart<Importer> m_importer;
    QPointer<Editing> m_editing;
    QPointer<Rendering> m_rendering;
    QPointer<Navigation> m_navigation;
    bool m_lutMode = false;
    QPointer<AuthManager> m_auth;
    RowsModel m_folders;
    RowsModel m_actions;
    LookCellModel m_cells;
    CommunityStore m_store;
    std::vector<LUTChoice> m_choices;
    std::vector<LookFolder> m_presetFolders, m_lutFolders;
    std::string m_folder;
    CommunityStart m_sheet;
    std::optional<std::string> m_fetching;  // the community item being fetched
    std::unique_ptr<LookThumbs> m_thumbs;
    std::map<std::string, std::shared_ptr<LookThumbs::Ticket>> m_tickets;  // by job key
    PhoneSlider m_slider;
    double m_screenWidth = 390, m_screenHeight = 844;
    std::unique_ptr<DispatchQueue> m_queue;  // the LUT choices read the store's files
};

}  // namespace velmora::ui
