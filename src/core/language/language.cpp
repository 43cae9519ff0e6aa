/*
 * Works out the interface language from the environment and installs the matching translation
 * files. desktopLanguage() gathers the settings and chooseLanguage() decides from its arguments
 * alone. The resulting name has the form installTranslations() appends to its file prefixes, and
 * an empty one loads nothing and counts as success.
 */
#include "core/language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tavirel {

QStringList shippedLanguages()
{
    return QString::fromLatin1(TAVIREL_LANGUAGES).split(u',', Qt::SkipEmptyParts);
}

QString chooseLanguage(const QString &messagesLocale, const QStringList &uiLanguages,
                       const QStringList &shipped)
{
    // "C.UTF-8", "POSIX": the texts as written.
    const QString base = messagesLocale.section(u'.', 0, 0).section(u'@', 0, 0);
    if (base == u"C" || base == u"POSIX")
        return {};
    for (QString name : uiLanguages) {
        // Qt lists names with hyphens, the shipped list uses underscores: "pt-BR" becomes "pt_BR".
        name.replace(u'-', u'_');
        const QString language = name.section(u'_', 0, 0).toLower();
        // Tested before the shipped lookups, so "fr_CA" ahead of "en" ends the search.
        if (language == u"fr")
            return {};
        if (shipped.contains(name))
            return name;
        if (shipped.contains(language))
            return language;
    }
    return {};
}

QString desktopLanguage()
{
    QString messages;
    // Highest precedence first; a variable set but empty is passed over like an unset one.
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qEnvironmentVariable(variable);
        if (!messages.isEmpty())
            break;
    }
    // Nothing set at all is the C locale.
    if (messages.isEmpty())
        return {};
    return chooseLanguage(messages, QLocale::system().uiLanguages(), shippedLanguages());
}

QStringList translationFolders(const QString &programFolder)
{
    // For "/usr/bin" the second folder is "/usr/share/tavirel/translations".
    return {programFolder + QStringLiteral("/translations"),
            QDir::cleanPath(programFolder + QStringLiteral("/../share/tavirel/translations"))};
}

bool installTranslations(const QString &language, const QString &programFolder,
                         QTranslator &program, QTranslator &qt)
{
    if (language.isEmpty())
        return true;
    bool found = false;
    for (const QString &folder : translationFolders(programFolder)) {
        if (program.load(QStringLiteral("tavirel_") + language, folder)) {
            QCoreApplication::installTranslator(&program);
            found = true;
            break;
        }
    }
    // A missing Qt file leaves the result unchanged.
    if (qt.load(QStringLiteral("qtbase_") + language,
                QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt);
    return found;
}

} // namespace tavirel
