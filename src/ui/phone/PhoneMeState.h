#pragma once

#include "kit/HeldPart.h"
#include "kit/RowsModel.h"
#include "library/Exports.h"
#include "library/Navigation.h"
#include "library/Questions.h"
#include "phone/PhoneMeRules.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

namespace velmora::ui {

class AccountState;
class PhoneHomeState;

// The account tab's rows and what they do. In the phone home (`tabs` set) rows that lead
// elsewhere switch the home's tab; in the desktop's account sheet (`inSheet`) they ask for the
// sheet to close first and then change the window's screen. Pages are view state here.
class PhoneMeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmora::Exports* exports READ exports WRITE setExports NOTIFY partsChanged)
    Q_PROPERTY(velmora::Navigation* navigation READ navigation WRITE setNavigation NOTIFY partsChanged)
    Q_PROPERTY(velmora::Questions* questions READ questions WRITE setQuestions NOTIFY partsChanged)
    Q_MOC_INCLUDE("phone/PhoneHomeState.h")
    Q_MOC_INCLUDE("account/AccountState.h")
    Q_PROPERTY(bool hasAccount READ hasAccount WRITE setHasAccount NOTIFY hasAccountChanged)
    // The shown account's id: the client albums are read again for each new one.
    Q_PROPERTY(QString accountId READ accountId WRITE setAccountId NOTIFY accountIdChanged)
    Q_PROPERTY(bool inSheet READ inSheet WRITE setInSheet NOTIFY inSheetChanged)
    Q_PROPERTY(velmora::ui::PhoneHomeState* tabs READ tabs WRITE setTabs NOTIFY tabsChanged)
    Q_PROPERTY(velmora::ui::MePages::Page page READ page WRITE setPage NOTIFY pageChanged)
    // Card 1's rows: command, symbol, title, subtitle, last.
    Q_PROPERTY(velmora::ui::RowsModel* places READ places CONSTANT)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)

public:
    explicit PhoneMeState(QObject* parent = nullptr);

    Exports* exports() const { return m_exports; }
    void setExports(Exports* exports);
    Navigation* navigation() const { return m_navigation; }
    void setNavigation(Navigation* navigation);
    Questions* questions() const { return m_questions; }
    void setQuestions(Questions* questions);
    bool hasAccount() const { return m_hasAccount; }
    void setHasAccount(bool has);
    const QString& accountId() const { return m_accountId; }
    void setAccountId(const QString& id);
    bool inSheet() const { return m_inSheet; }
    void setInSheet(bool inSheet);
    PhoneHomeState* tabs() const { return m_tabs; }
    void setTabs(PhoneHomeState* tabs);
    MePage page() const { return m_page; }
    void setPage(MePage page);
    RowsModel* places() { return &m_places; }
    // The application's version and its build number (the "build" property of the
    // application object, when the build sets one).
    static QString versionLine();

    // A row's command: "nimbra", "export", "studio", "services", "library", "webSignIn".
    Q_INVOKABLE void run(const QString& command);
    // A page of that raw value; any other text closes the page.
    Q_INVOKABLE void openPage(const QString& raw);
    // The sign-out button: the question first; only its first answer signs out.
    Q_INVOKABLE void askSignOut(velmora::ui::AccountState* account);

Q_SIGNALS:
    void partsChanged();
    void hasAccountChanged();
    void accountIdChanged();
    void inSheetChanged();
    void tabsChanged();
    void pageChanged();
    // The account sheet closes (only in the sheet).
    void closeRequested();

private:
    void fillPlaces();
    void showExportQueueLater(int delayMs);

    QPointer<Exports> m_exports;
    QPointer<Navigation> m_navigation;
    QPointer<Questions> m_questions;
    bool m_hasAccount = false;
    QString m_accountId;
    bool m_inSheet = false;
    QPointer<PhoneHomeState> m_tabs;
    MePage m_page = MePage::None;
    RowsModel m_places;
};

}  // namespace velmora::ui
