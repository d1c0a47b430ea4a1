/*
 * Maps the language choice between its enum, its stored text and its menu title, and turns the
 * stored preference into the running language. save() writes two settings, the choice and the
 * preferred list; applyAtStartUp() reads only the list, while current() reads only the choice. A
 * change made through choose() therefore leaves m_shown and the installed translator alone until
 * the app starts again.
 */
#include "AppLanguage.h"

#include "util/UserDefaults.h"

#include <QCoreApplication>
#include <QTranslator>

namespace velmora {

AppLanguage::AppLanguage() = default;
AppLanguage::~AppLanguage() = default;

AppLanguage& AppLanguage::shared() {
    static AppLanguage* instance = new AppLanguage;  // lives as long as the process
    return *instance;
}

std::string AppLanguage::rawValue(Choice choice) {
    switch (choice) {
    case Choice::System: return "system";
    case Choice::Vi: return "vi";
    case Choice::En: return "en";
    }
    return "system";
}

// The match is exact and case-sensitive: "en" gives En, while "EN" gives none.
std::optional<AppLanguage::Choice> AppLanguage::choice(const std::string& raw) {
    for (Choice c : kAllChoices)
        if (rawValue(c) == raw) return c;
    return std::nullopt;
}

QString AppLanguage::title(Choice choice) {
    switch (choice) {
    case Choice::System: return QStringLiteral("Theo hệ thống / System");
    case Choice::Vi: return QStringLiteral("Tiếng Việt");
    case Choice::En: return QStringLiteral("English");
    }
    return {};
}

QString AppLanguage::titleOf(const QString& raw) const {
    const auto c = choice(raw.toStdString());
    return c ? title(*c) : QString();
}

AppLanguage::Choice AppLanguage::current() {
    const auto stored = UserDefaults::standard().string(kChoiceKey);
    return choice(stored.value_or("")).value_or(Choice::System);
}

void AppLanguage::save(Choice choice) {
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setString(kChoiceKey, rawValue(choice));
    if (choice == Choice::System) defaults.remove(kPreferredKey);
    else defaults.setJson(kPreferredKey, nlohmann::json::array({rawValue(choice)}));
    defaults.sync();
    // Both keys are written before the signal goes out, so a listener that reads current() gets
    // the new choice.
    Q_EMIT shared().currentChanged();
}

AppLanguage::Choice AppLanguage::applyAtStartUp(const QStringList& systemLanguages, const QString& folder) {
    // A stored array replaces the system's languages outright, even when it holds no text. Only
    // the first entry counts: ["vi-VN", "en"] runs in Vietnamese, while ["en-US", "vi"] and an
    // empty list run in English.
    QStringList preferred = systemLanguages;
    if (const auto stored = UserDefaults::standard().json(kPreferredKey); stored && stored->is_array()) {
        preferred.clear();
        for (const auto& entry : *stored)
            if (entry.is_string()) preferred.append(QString::fromStdString(entry.get<std::string>()));
    }
    // Vietnamese is the source language; every other preference gets the English table.
    const bool vietnamese = !preferred.isEmpty() && preferred.first().startsWith(QLatin1String("vi"));
    m_shown = vietnamese ? Choice::Vi : Choice::En;
    QLocale::setDefault(formattingLocale(m_shown, QLocale::system()));
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (!vietnamese) {
        // QCoreApplication does not take ownership of a translator, so m_translator keeps the
        // installed one alive; one that fails to load is destroyed at the end of this block.
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QStringLiteral("velmora_en"), folder) &&
            QCoreApplication::installTranslator(translator.get()))
            m_translator = std::move(translator);
    }
    return m_shown;
}

QLocale AppLanguage::formattingLocale(Choice shown, const QLocale& system) {
    const QLocale::Language language = shown == Choice::En ? QLocale::English : QLocale::Vietnamese;
    if (system.language() == language) return QLocale(language, system.territory());
    // A fr_FR system with English shown ends here and gets en_US: its region belongs to another
    // language.
    return QLocale(language, shown == Choice::En ? QLocale::UnitedStates : QLocale::Vietnam);
}

bool AppLanguage::choose(const QString& raw) {
    const auto requested = choice(raw.toStdString());
    if (!requested || *requested == current()) return false;
    save(*requested);
    Q_EMIT restartOffered();
    return true;
}

}  // namespace velmora
