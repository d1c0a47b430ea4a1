#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QCoreApplication;
class QTranslator;

namespace velmora {

// The interface language: a stored choice that applies when the app starts, so a change offers
// a restart. Both settings live in the application's standard defaults, never a test suite.
class AppLanguage : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString current READ currentValue NOTIFY currentChanged)
    Q_PROPERTY(QString shown READ shownValue CONSTANT)

public:
    enum class Choice { System, Vi, En };
    static constexpr std::array kAllChoices{Choice::System, Choice::Vi, Choice::En};
    static constexpr const char* kChoiceKey = "VelmoraLanguage";
    // The preferred-language list read at start-up: ["vi"], ["en"], or absent (the system's order).
    static constexpr const char* kPreferredKey = "AppleLanguages";

    static AppLanguage& shared();

    static std::string rawValue(Choice choice);
    static std::optional<Choice> choice(const std::string& raw);
    // The menu title, the same in every language.
    static QString title(Choice choice);

    // The stored choice; a missing or unknown value reads as System.
    static Choice current();
    // Writes the choice, then the preferred list (removed for System).
    static void save(Choice choice);

    // At start-up, before any window: decides the running language from the preferred list (or
    // the system's languages), installs the English table from `folder` when it is English, and
    // makes formattingLocale the default locale, so QLocale() in C++ and Qt.locale() in QML
    // format dates and numbers in the running language. Returns the running language.
    Choice applyAtStartUp(const QStringList& systemLanguages, const QString& folder = QStringLiteral(":/i18n"));
    // The running language: Vi or En, never System.
    Choice shown() const { return m_shown; }
    // The locale dates and numbers are written in: the running language, with the system's
    // region when the system speaks that language (en_GB stays British), else its home region.
    static QLocale formattingLocale(Choice shown, const QLocale& system);

    // The user's request: nothing when it is the stored choice; otherwise saves it and offers a
    // restart (`restartOffered`). Returns whether the offer was made.
    Q_INVOKABLE bool choose(const QString& raw);
    // The answer "Khởi động lại / Restart" to the offer.
    Q_INVOKABLE void restart() { Q_EMIT restartRequested(); }
    Q_INVOKABLE QString titleOf(const QString& raw) const;

Q_SIGNALS:
    void currentChanged();
    void restartOffered();
    // The shell starts a new process and quits.
    void restartRequested();

private:
    AppLanguage();
    ~AppLanguage() override;
    QString currentValue() const { return QString::fromStdString(rawValue(current())); }
    QString shownValue() const { return QString::fromStdString(rawValue(m_shown)); }

    Choice m_shown = Choice::Vi;
    std::unique_ptr<QTranslator> m_translator;
};

}  // namespace velmora
