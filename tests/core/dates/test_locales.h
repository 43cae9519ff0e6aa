/*
 * Builds two DateLocale values from literal name lists, for tests that must give the same result
 * on any machine. The lists are read by position, January first for months and Monday first for
 * days, so their order is part of the expected results. The functions are inline because more than
 * one test file includes this header.
 */
#pragma once

#include "core/dates/date_locale.h"

namespace tavirel::test {

// The French month and day names, written out so the tests do not depend
// on the system's locale data.
inline DateLocale frenchTestLocale()
{
    DateLocale locale;
    // The order and spelling decide what typed months mean: "juil" is cut to "JUI" and meets
    // "juin" first, and "ma" meets "mars" before "mai". The accent in "déc." is why a typed "dec"
    // is refused.
    locale.shortMonthNames =
        QStringList{QStringLiteral("janv."), QStringLiteral("févr."), QStringLiteral("mars"),
                    QStringLiteral("avr."),  QStringLiteral("mai"),   QStringLiteral("juin"),
                    QStringLiteral("juil."), QStringLiteral("août"),  QStringLiteral("sept."),
                    QStringLiteral("oct."),  QStringLiteral("nov."),  QStringLiteral("déc.")};
    // Written by "MMMM" in a date format, as in "25 décembre 2004".
    locale.longMonthNames = QStringList{
        QStringLiteral("janvier"), QStringLiteral("février"),  QStringLiteral("mars"),
        QStringLiteral("avril"),   QStringLiteral("mai"),      QStringLiteral("juin"),
        QStringLiteral("juillet"), QStringLiteral("août"),     QStringLiteral("septembre"),
        QStringLiteral("octobre"), QStringLiteral("novembre"), QStringLiteral("décembre")};
    // Saturday sits at index 5, so 25 December 2004 writes "sam." for "ddd".
    locale.shortDayNames =
        QStringList{QStringLiteral("lun."), QStringLiteral("mar."), QStringLiteral("mer."),
                    QStringLiteral("jeu."), QStringLiteral("ven."), QStringLiteral("sam."),
                    QStringLiteral("dim.")};
    locale.longDayNames = QStringList{QStringLiteral("lundi"),    QStringLiteral("mardi"),
                                      QStringLiteral("mercredi"), QStringLiteral("jeudi"),
                                      QStringLiteral("vendredi"), QStringLiteral("samedi"),
                                      QStringLiteral("dimanche")};
    return locale;
}

// English month names.
inline DateLocale englishTestLocale()
{
    // The day name lists are not filled, so this locale suits tests of month names and numeric
    // formats.
    DateLocale locale;
    // Without accents or dots, "DEC" from a typed "dec" or "December" matches here, unlike in the
    // French list.
    locale.shortMonthNames = QStringList{
        QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
        QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
        QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    locale.longMonthNames = QStringList{
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return locale;
}

} // namespace tavirel::test
