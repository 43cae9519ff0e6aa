// Until when a reminder is put off, as chosen and as the settings file keeps it, and the time
// of day of a due date.
#include "core/reminders/put_off.h"

#include <gtest/gtest.h>

namespace tavirel {
namespace {

// The 42 seconds are there to show that they are dropped, and the last day of January makes the
// next day fall in another month.
const QDateTime now(QDate(2027, 1, 31), QTime(14, 29, 42));

TEST(PutOff, EachChoiceComesBackAtItsTime)
{
    // 14:29:42 plus an hour is 15:29:42, and the seconds are cut to give 15:29:00.
    EXPECT_EQ(putOffFrom(now, PutOffChoice::OneHour).until,
              QDateTime(QDate(2027, 1, 31), QTime(15, 29)));
    // The next new day, across the month's end; a week counts from today's start.
    EXPECT_EQ(putOffFrom(now, PutOffChoice::Tomorrow).until, QDate(2027, 2, 1).startOfDay());
    // Seven days after 31 January is 7 February, at the start of that day and not at 14:29.
    EXPECT_EQ(putOffFrom(now, PutOffChoice::OneWeek).until, QDate(2027, 2, 7).startOfDay());
    EXPECT_TRUE(putOffFrom(now, PutOffChoice::UntilDateChanges).untilDateChanges());
    // An hour before midnight: the hour ends the next day.
    const QDateTime late(QDate(2027, 12, 31), QTime(23, 30));
    EXPECT_EQ(putOffFrom(late, PutOffChoice::OneHour).until,
              QDateTime(QDate(2028, 1, 1), QTime(0, 30)));
}

TEST(PutOff, StoredValuesReadBackAndDamagedOnesReadAsNone)
{
    for (const PutOffChoice choice : {PutOffChoice::OneHour, PutOffChoice::Tomorrow,
                                      PutOffChoice::OneWeek, PutOffChoice::UntilDateChanges}) {
        const PutOff putOff = putOffFrom(now, choice);
        const std::optional<PutOff> back = putOffFromStored(storedPutOff(putOff));
        ASSERT_TRUE(back) << storedPutOff(putOff).toStdString();
        // Equality holds because put-offs carry whole minutes: the stored text has no seconds, so
        // a time of 15:29:42 would come back as 15:29:00 and differ.
        EXPECT_EQ(back->until, putOff.until);
    }
    EXPECT_EQ(storedPutOff(putOffFrom(now, PutOffChoice::OneHour)),
              QStringLiteral("31/01/2027 15:29"));
    // A put-off without a time is stored as a word in place of a date, and is read back whatever
    // its case and the spaces around it.
    EXPECT_EQ(storedPutOff(PutOff{}), QStringLiteral("echeance"));
    EXPECT_TRUE(putOffFromStored(u" ECHEANCE "));

    const struct
    {
        const char16_t *stored;
        const char *what;
    } damaged[] = {
        {u"", "empty"},
        {u"31/02/2027 10:00", "no such day"},
        {u"31/01/2027 25:00", "no such hour"},
        {u"31/01/2027", "a date without its time"},
        {u"demain", "a word"},
        {u"31/01/2027 10:00 x", "something after the time"},
    };
    // The whole text has to match: a valid start followed by something else is refused, as is a
    // date on its own.
    for (const auto &c : damaged)
        EXPECT_FALSE(putOffFromStored(QString::fromUtf16(c.stored))) << c.what;
}

TEST(PutOff, HoldsUntilItsTimeForTheDueDateItWasMadeFor)
{
    const PutOff hour{QDateTime(QDate(2027, 1, 31), QTime(15, 0))};
    const QString date = QStringLiteral("02/02/2027");
    // Two conditions are needed: the moment is before the put-off's time, here 14:29:42 against
    // 15:00, and the two date texts are equal.
    EXPECT_TRUE(putOffHolds(hour, date, date, now));
    EXPECT_FALSE(putOffHolds(hour, date, date, hour.until)); // its time has come
    EXPECT_FALSE(putOffHolds(hour, date, QStringLiteral("03/02/2027"), now));
    // Without a time no moment ends it, but a different date text does, an emptied one included.
    EXPECT_TRUE(putOffHolds(PutOff{}, date, date, now.addYears(5)));
    EXPECT_FALSE(putOffHolds(PutOff{}, date, QString(), now));
}

TEST(PutOff, PhrasesSayUntilWhen)
{
    EXPECT_EQ(putOffPhrase(PutOff{QDateTime(QDate(2027, 1, 2), QTime(15, 30))}),
              QStringLiteral("reporté au 02/01/2027 à 15:30"));
    // A time at the start of a day is shown as the day alone, which is how putOffFrom() makes the
    // choices of tomorrow and one week.
    EXPECT_EQ(putOffPhrase(PutOff{QDate(2027, 1, 3).startOfDay()}),
              QStringLiteral("reporté au 03/01/2027"));
    EXPECT_EQ(putOffPhrase(PutOff{}), QStringLiteral("rappel arrêté"));

    // In short, from the day it is seen on.
    const QDate day(2027, 1, 2);
    // On the day itself the time is enough; on another day the date is given without its year, and
    // the time is added unless it is the day's start.
    EXPECT_EQ(putOffShortPhrase(PutOff{QDateTime(day, QTime(15, 30))}, day),
              QStringLiteral("à 15:30"));
    EXPECT_EQ(putOffShortPhrase(PutOff{QDate(2027, 1, 3).startOfDay()}, day),
              QStringLiteral("le 03/01"));
    EXPECT_EQ(putOffShortPhrase(PutOff{QDateTime(QDate(2027, 1, 3), QTime(0, 30))}, day),
              QStringLiteral("le 03/01 à 00:30"));
    EXPECT_EQ(putOffShortPhrase(PutOff{}, day), QStringLiteral("arrêté"));
}

TEST(DueTime, StoredAsHoursAndMinutesAndDamagedReadsAsNone)
{
    EXPECT_EQ(storedDueTime(QTime(14, 30)), QStringLiteral("14:30"));
    EXPECT_EQ(storedDueTime(QTime(7, 5)), QStringLiteral("07:05"));
    // An invalid QTime means no time of day and is stored as an empty text, which reads back as
    // none below.
    EXPECT_EQ(storedDueTime(QTime()), QString());
    EXPECT_EQ(dueTimeFromStored(u" 14:30 "), QTime(14, 30));
    // Only hours and minutes with a colon are read; seconds after them make the value count as
    // none.
    for (const char16_t *bad : {u"", u"25:00", u"14h30", u"midi", u"14:30:00"})
        EXPECT_FALSE(dueTimeFromStored(QString::fromUtf16(bad)))
            << QString::fromUtf16(bad).toStdString();
}

} // namespace
} // namespace tavirel
