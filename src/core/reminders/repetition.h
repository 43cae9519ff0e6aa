#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <array>

namespace tavirel {

// How a note's due date comes back: never (a single day, the default), or every week, two
// weeks, month, quarter, half-year or year.
enum class Repetition
{
    None,
    Weekly,
    Fortnightly,
    Monthly,
    Quarterly,
    HalfYearly,
    Yearly
};

inline constexpr std::array<Repetition, 7> allRepetitions = {
    Repetition::None,      Repetition::Weekly,     Repetition::Fortnightly, Repetition::Monthly,
    Repetition::Quarterly, Repetition::HalfYearly, Repetition::Yearly};

// The choice as the menu offers it: "Aucune", "Chaque semaine", "Toutes les deux semaines",
// "Chaque mois", "Chaque trimestre", "Chaque semestre", "Chaque année".
QString repetitionName(Repetition repetition);
// The same within a sentence: "aucune", "chaque mois"...
QString repetitionPhrase(Repetition repetition);

// The value the settings file stores ("mois", "annee"...; nothing for None), and back. An
// unknown or damaged value, from a newer version or typed by hand, reads as None.
QString storedRepetition(Repetition repetition);
Repetition repetitionFromStored(QStringView stored);

// Occurrence n (0 is the starting day itself) of a date that repeats. Every occurrence is
// counted from the starting day, so nothing drifts: monthly from 31 January falls on the last
// day of February, then on 31 March; yearly from 29 February falls on 28 February in other
// years and on 29 February in leap years.
QDate occurrence(const QDate &start, Repetition repetition, int n);

// The occurrence that follows `current`, moved on again while it is before `today`: the first
// occurrence after `current` that is today or later. Nothing (an invalid date) for None, and
// when that occurrence would come after the calendar's end, 31/12/9999.
QDate nextOccurrence(const QDate &start, const QDate &current, const QDate &today,
                     Repetition repetition);

} // namespace tavirel
