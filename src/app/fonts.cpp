#include "app/fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>

namespace tavirel {

namespace {

const char *const kWineFontFolder = "/usr/share/wine/fonts";

struct Substitution
{
    const char *face;
    QStringList replacements;
};

} // namespace

void installFontSubstitutions()
{
    installFontSubstitutions(QString::fromLatin1(kWineFontFolder));
}

QStringList installFontSubstitutions(const QString &tahomaFolder)
{
    // Two files, read once: a few milliseconds at start-up.
    QStringList registered;
    const QDir folder(tahomaFolder);
    for (const char *file : {"tahoma.ttf", "tahomabd.ttf"}) {
        const QString path = folder.filePath(QString::fromLatin1(file));
        if (QFileInfo::exists(path) && QFontDatabase::addApplicationFont(path) >= 0)
            registered << path;
    }

    // Each face falls back on the next of its list that is installed; the last ones are
    // always there on the reference system.
    const QString sans = QStringLiteral("DejaVu Sans");
    const Substitution substitutions[] = {
        {"MS Sans Serif", {QStringLiteral("Tahoma"), sans}},
        {"Tahoma", {QStringLiteral("Tahoma"), sans}},
        {"Comic Sans MS", {QStringLiteral("Comic Neue"), sans}},
        {"Courier New", {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}},
        {"Gill Sans MT", {QStringLiteral("Gillius ADF"), sans}},
        {"Lucida Bright", {QStringLiteral("DejaVu Serif")}},
    };
    for (const Substitution &substitution : substitutions) {
        const QString face = QString::fromLatin1(substitution.face);
        QFont::removeSubstitutions(face);
        QStringList replacements = substitution.replacements;
        // A face never stands in for itself: that would hide a missing Tahoma.
        replacements.removeAll(face);
        QFont::insertSubstitutions(face, replacements);
    }
    return registered;
}

} // namespace tavirel
