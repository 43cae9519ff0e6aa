#include "core/reminders/repetition.h"

#include <QCoreApplication>

namespace tavirel {

namespace {

// The calendar's end: the files write dates with four-digit years, and a later one would not
// read back.
const QDate lastDay(9999, 12, 31);

struct Names
{
    Repetition repetition;
    const char *name;
    const char *stored;
};

// The menu's names, and the settings file's values (plain ASCII: the file is read by other
// programs, and a hand-edited value is easy to type).
const Names names[] = {
    {Repetition::None, QT_TRANSLATE_NOOP("Repetition", "Aucune"), ""},
    {Repetition::Weekly, QT_TRANSLATE_NOOP("Repetition", "Chaque semaine"), "semaine"},
    {Repetition::Fortnightly, QT_TRANSLATE_NOOP("Repetition", "Toutes les deux semaines"),
     "2 semaines"},
    {Repetition::Monthly, QT_TRANSLATE_NOOP("Repetition", "Chaque mois"), "mois"},
    {Repetition::Quarterly, QT_TRANSLATE_NOOP("Repetition", "Chaque trimestre"), "trimestre"},
    {Repetition::HalfYearly, QT_TRANSLATE_NOOP("Repetition", "Chaque semestre"), "semestre"},
    {Repetition::Yearly, QT_TRANSLATE_NOOP("Repetition", "Chaque année"), "annee"},
};

const Names &namesOf(Repetition repetition)
{
    for (const Names &entry : names)
        if (entry.repetition == repetition)
            return entry;
    return names[0];
}

} // namespace

QString repetitionName(Repetition repetition)
{
    return QCoreApplication::translate("Repetition", namesOf(repetition).name);
}

QString repetitionPhrase(Repetition repetition)
{
    const QString name = repetitionName(repetition);
    return name.left(1).toLower() + name.mid(1);
}

QString storedRepetition(Repetition repetition)
{
    return QString::fromLatin1(namesOf(repetition).stored);
}

Repetition repetitionFromStored(QStringView stored)
{
    const QStringView value = stored.trimmed();
    if (value.isEmpty())
        return Repetition::None;
    for (const Names &entry : names)
        if (value.compare(QLatin1String(entry.stored), Qt::CaseInsensitive) == 0)
            return entry.repetition;
    return Repetition::None;
}

QDate occurrence(const QDate &start, Repetition repetition, int n)
{
    switch (repetition) {
    case Repetition::None:
        return start;
    case Repetition::Weekly:
        return start.addDays(7LL * n);
    case Repetition::Fortnightly:
        return start.addDays(14LL * n);
    case Repetition::Monthly:
        return start.addMonths(n);
    case Repetition::Quarterly:
        return start.addMonths(3 * n);
    case Repetition::HalfYearly:
        return start.addMonths(6 * n);
    case Repetition::Yearly:
        return start.addYears(n);
    }
    return start;
}

QDate nextOccurrence(const QDate &start, const QDate &current, const QDate &today,
                     Repetition repetition)
{
    if (repetition == Repetition::None || !start.isValid() || !current.isValid())
        return {};
    // Occurrences grow with n; a starting day after the current date counts from itself.
    int n = 0;
    QDate next = occurrence(start, repetition, n);
    while (next.isValid() && next <= lastDay && (next <= current || next < today))
        next = occurrence(start, repetition, ++n);
    return next <= lastDay ? next : QDate();
}

} // namespace tavirel
