/*
 * Turns the account tab's row commands into page changes, tab switches or, in a sheet, a close
 * request followed by a change of screen. The setters store what they are given and signal only a
 * real change. run() looks at the stored parts when a row is chosen, so they can be set in any
 * order before that. The parts sit in guarded pointers: one that is destroyed elsewhere reads as
 * null here, and the code that uses it then does nothing.
 */
#include "phone/PhoneMeState.h"

#include "account/AccountState.h"
#include "delivery/ClientSelection.h"
#include "library/Exports.h"
#include "library/Navigation.h"
#include "library/Questions.h"
#include "phone/PhoneHomeState.h"
#include "util/Localized.h"

#include <QCoreApplication>
#include <QTimer>

namespace velmora::ui {

PhoneMeState::PhoneMeState(QObject* parent)
    : QObject(parent), m_places({"command", "symbol", "title", "subtitle", "last"}, QStringLiteral("command")) {
    fillPlaces();
}

void PhoneMeState::setExports(Exports* exports) {
    if (exports == m_exports) return;
    m_exports = exports;
    Q_EMIT partsChanged();
}

void PhoneMeState::setNavigation(Navigation* navigation) {
    if (navigation == m_navigation) return;
    m_navigation = navigation;
    Q_EMIT partsChanged();
}

void PhoneMeState::setQuestions(Questions* questions) {
    if (questions == m_questions) return;
    m_questions = questions;
    Q_EMIT partsChanged();
}

void PhoneMeState::setHasAccount(bool has) {
    if (has == m_hasAccount) return;
    m_hasAccount = has;
    // The rows are rebuilt before the signal, so a handler of hasAccountChanged already finds the
    // list that matches the new flag. The model object itself stays the same.
    fillPlaces();
    Q_EMIT hasAccountChanged();
}

void PhoneMeState::setAccountId(const QString& id) {
    if (id == m_accountId) return;
    m_accountId = id;
    // An empty id is still stored and signalled, but there is nothing to read galleries for.
    if (!id.isEmpty()) [[maybe_unused]]
        auto task = ClientSelection::shared().refreshGalleries();
    Q_EMIT accountIdChanged();
}

void PhoneMeState::setInSheet(bool inSheet) {
    if (inSheet == m_inSheet) return;
    m_inSheet = inSheet;
    Q_EMIT inSheetChanged();
}

void PhoneMeState::setTabs(PhoneHomeState* tabs) {
    if (tabs == m_tabs) return;
    m_tabs = tabs;
    Q_EMIT tabsChanged();
}

void PhoneMeState::setPage(MePage page) {
    if (page == m_page) return;
    m_page = page;
    Q_EMIT pageChanged();
}

void PhoneMeState::openPage(const QString& raw) { setPage(mePageFrom(raw.toStdString()).value_or(MePage::None)); }

void PhoneMeState::fillPlaces() {
    QVariantList rows;
    // Titles and subtitles are translated here, so the model holds finished text and a later
    // change of language shows only after the next refill.
    for (const MeRow& row : meNavigationRows(m_hasAccount)) {
        rows.append(QVariantMap{{"command", QString::fromUtf8(row.command)},
                                {"symbol", QString::fromUtf8(row.symbol)},
                                {"title", QCoreApplication::translate("Velmora", row.title)},
                                {"subtitle", QCoreApplication::translate("Velmora", row.subtitle)},
                                {"last", row.last}});
    }
    m_places.setRows(rows);
}

QString PhoneMeState::versionLine() {
    const QCoreApplication* app = QCoreApplication::instance();
    const QString build = app ? app->property("build").toString() : QString();
    return meVersionLine(QCoreApplication::applicationVersion(), build);
}

void PhoneMeState::askSignOut(AccountState* account) {
    // Without a place to ask, nothing happens: the account is not signed out unasked.
    if (!m_questions || !account) return;
    m_questions->ask({.title = localized(QT_TRANSLATE_NOOP("Velmora", "Đăng xuất khỏi Velmora?")),
                      .message = {},
                      .confirmButton = localized(QT_TRANSLATE_NOOP("Velmora", "Đăng xuất")),
                      .cancelButton = localized(QT_TRANSLATE_NOOP("Velmora", "Hủy")),
                      .textField = std::nullopt,
                      .warning = true,
                      .confirmed = [held = QPointer<AccountState>(account)](const std::string&) {
                          // The answer can come long after the question, when the account object
                          // may be gone. A plain captured pointer would dangle then.
                          if (held) held->signOut();
                      }});
}

void PhoneMeState::showExportQueueLater(int delayMs) {
    // Having this object as context drops the timer if the object dies first. The exports part is
    // captured now, so replacing it during the delay does not redirect the call. Even a delay of 0
    // waits for the event loop.
    QTimer::singleShot(delayMs, this, [exports = m_exports] {
        if (exports) exports->setShowExportJobs(true);
    });
}

void PhoneMeState::run(const QString& command) {
    // Commands that name a page are handled first because they need none of the parts below.
    if (const auto page = mePageFrom(command.toStdString())) {
        setPage(*page);
        return;
    }
    if (!m_exports || !m_navigation) return;
    if (command == QStringLiteral("nimbra")) {
        if (!m_inSheet) {
            if (m_tabs) m_tabs->setTab(PhoneTab::Cloud);
            return;
        }
        Q_EMIT closeRequested();
        m_exports->setShowExportJobs(false);
        m_navigation->setScreen(Screen::Nimbra);
    } else if (command == QStringLiteral("export")) {
        if (m_inSheet) Q_EMIT closeRequested();
        // The tab is set at once while the queue waits for the timer, so the choice is in place
        // when the queue opens.
        m_exports->setExportSheetTab(Exports::ExportSheetTab::Nimbra);
        // The sheet that closes first gets out of the way of the export queue.
        showExportQueueLater(m_inSheet ? 400 : 0);
    } else if (command == QStringLiteral("library")) {
        if (!m_inSheet) {
            if (m_tabs) m_tabs->setTab(PhoneTab::Projects);
            return;
        }
        Q_EMIT closeRequested();
        m_navigation->goHome();
    }
}

}  // namespace velmora::ui
