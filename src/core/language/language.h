#pragma once

#include <QString>
#include <QStringList>

class QTranslator;

namespace tavirel {

// The interface's language. French is the language the texts are written in: it needs no
// translation file, and nothing is looked for or loaded when it is the one chosen.

// The languages a translation is shipped for, as the translation files name them ("en",
// "pt_BR"), from the build.
QStringList shippedLanguages();

// The language to show: the first of the user's list (`QLocale::uiLanguages()`, which follows
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG) that is shipped, matched whole ("pt_BR") or by its
// language alone ("de_AT" gives "de"). Empty for French: when French comes first, when the
// messages' locale is C or POSIX (where, as for gettext, LANGUAGE is not heeded), and when no
// language of the list is shipped. `messagesLocale` is the first set of LC_ALL, LC_MESSAGES
// and LANG.
QString chooseLanguage(const QString &messagesLocale, const QStringList &uiLanguages,
                       const QStringList &shipped);

// The same for this process's environment.
QString desktopLanguage();

// Where the program's translation files are looked for: beside the executable, then in the
// install's share folder.
QStringList translationFolders(const QString &programFolder);

// Loads the program's translation for `language` and Qt's own (its dialogs and standard
// buttons) and installs them in the running application. Does nothing for French (empty).
// The translators must outlive their use; false when the program's file was not found.
bool installTranslations(const QString &language, const QString &programFolder,
                         QTranslator &program, QTranslator &qt);

} // namespace tavirel
