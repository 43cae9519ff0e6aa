#include "core/dates/date_text.h"

#include "core/common/error.h"
#include "core/text/decimal.h"

#include <QCoreApplication>

#include <array>

namespace tavirel {

namespace {

enum class Field
{
    Day,
    Month,
    Year
};

QChar asciiUpper(QChar c)
{
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        return QChar(c.unicode() - u'a' + u'A');
    return c;
}

// Typed text is matched in capitals, and only a to z change: an accented letter stays as it
// is and, being no token character, separates tokens.
QString asciiUpper(QString text)
{
    for (QChar &c : text)
        c = asciiUpper(c);
    return text;
}

// Expects text already in capitals: a small letter would count as a separator.
bool isTokenCharacter(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

bool isAsciiLetter(QChar c)
{
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z');
}

// Runs of ASCII digits and capitals; everything else only separates them.
QStringList tokenise(const QString &upperText)
{
    // Digits and letters together do not split, so "5 MARS" gives two tokens but "5MARS" a single
    // one, which is no valid day.
    QStringList tokens;
    QString token;
    for (const QChar c : upperText) {
        if (isTokenCharacter(c)) {
            token += c;
        } else if (!token.isEmpty()) {
            tokens << token;
            token.clear();
        }
    }
    if (!token.isEmpty())
        tokens << token;
    return tokens;
}

// The two members lead to different outcomes in validateDateText: a plain 0 lets an unrequired
// field fall back to today's value, while malformed raises an error even then.
struct FieldReading
{
    qint64 value = 0; // 0: nothing usable
    bool malformed = false;
};

// The token as a whole number: 0 for an empty token, malformed when it is no integer.
FieldReading readInteger(const QString &token)
{
    FieldReading reading;
    if (token.isEmpty())
        return reading;
    // A token is a run of digits and capitals: it never holds a blank or a sign.
    const std::optional<qint32> value = readDecimal(token, DecimalForm{});
    if (value)
        reading.value = *value;
    else
        reading.malformed = true;
    return reading;
}

// A number in range, or 0 for out of range (not malformed: an unrequired field then
// falls back to today's value).
FieldReading readNumber(const QString &token, int low, int high)
{
    FieldReading reading = readInteger(token);
    if (reading.value < low || reading.value > high)
        reading.value = 0;
    return reading;
}

// A month name is matched on its first three letters at most; the earliest month whose
// abbreviated name starts with them wins, so a lone J is January. Each list of names is tried
// in turn: a later one only reads letters that no earlier one knows.
FieldReading readMonthName(QString &token, const DateLocale &locale)
{
    token.truncate(3);
    FieldReading reading;
    const QList<QStringList> lists = locale.typedMonthNames.isEmpty()
                                         ? QList<QStringList>{locale.shortMonthNames}
                                         : locale.typedMonthNames;
    for (const QStringList &names : lists) {
        for (int month = 0; month < 12; ++month) {
            const QString name = names.value(month);
            if (!name.isEmpty() && asciiUpper(name.left(token.size())) == token) {
                reading.value = month + 1;
                return reading;
            }
        }
    }
    reading.malformed = true;
    return reading;
}

FieldReading readYear(const QString &token, const QDate &today)
{
    FieldReading reading = readInteger(token);
    // An empty token must leave before the century is added: otherwise it would read as 2000, and
    // validateDateText would remove a token from an empty list.
    if (token.isEmpty() || reading.malformed)
        return reading;
    // One or two digits mean a year of today's century. A longer token is a year as
    // written: the edit writes years with four digits, so "0050" must stay year 50 when
    // the text is read again.
    if (reading.value < 100 && token.size() <= 2)
        reading.value += today.year() / 100 * 100;
    return reading;
}

// The date field's messages are written in English, as its calendar's day names are.
QString invalidDate(const QString &upperText)
{
    return QCoreApplication::translate("DateText", "Invalid Date \"%1\"").arg(upperText);
}

QString fieldError(Field field, const QString &token)
{
    switch (field) {
    case Field::Day:
        return QCoreApplication::translate("DateText", "Invalid Day \"%1\"").arg(token);
    case Field::Month:
        return QCoreApplication::translate("DateText", "Invalid Month \"%1\"").arg(token);
    case Field::Year:
        return QCoreApplication::translate("DateText", "Invalid Year \"%1\"").arg(token);
    }
    return QString();
}

// Links the private Field to the public flag of the same part, whose values are bits and so cannot
// serve as an order.
QuickDateRequiredField requiredFlag(Field field)
{
    switch (field) {
    case Field::Day:
        return QuickDateRequiredField::Day;
    case Field::Month:
        return QuickDateRequiredField::Month;
    case Field::Year:
        return QuickDateRequiredField::Year;
    }
    return QuickDateRequiredField::Day;
}

std::array<Field, 3> fieldOrder(QuickDateOrder order)
{
    switch (order) {
    case QuickDateOrder::MonthDayYear:
        return {Field::Month, Field::Day, Field::Year};
    case QuickDateOrder::DayMonthYear:
        return {Field::Day, Field::Month, Field::Year};
    case QuickDateOrder::YearMonthDay:
        return {Field::Year, Field::Month, Field::Day};
    }
    return {Field::Day, Field::Month, Field::Year};
}

// Keeps years below 1000 at four digits: 50 is written "0050", which readYear then takes as
// written.
QString zeroPadded(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

// At least 1 when from lies inside the pattern, which keeps formatDate moving forward.
qsizetype runLength(const QString &pattern, qsizetype from)
{
    qsizetype end = from;
    while (end < pattern.size() && pattern.at(end) == pattern.at(from))
        ++end;
    return end - from;
}

} // namespace

ValidatedDate validateDateText(const QString &text, const DateTextSettings &settings,
                               const QDate &today, const DateLocale &locale)
{
    if (text.isEmpty()) {
        if (!settings.allowBlank)
            throw Error(QCoreApplication::translate("DateText", "Blank Date not Allowed"));
        return {};
    }
    if (text == settings.todayString)
        return {today, writeDateText(today, settings.dateFormat, locale)};

    const QString upper = asciiUpper(text);
    QStringList tokens = tokenise(upper);
    qint64 day = 0;
    qint64 month = 0;
    qint64 year = 0;
    for (const Field field : fieldOrder(settings.order)) {
        QString token = tokens.isEmpty() ? QString() : tokens.first();
        FieldReading reading;
        switch (field) {
        case Field::Day:
            reading = readNumber(token, 1, 31);
            break;
        case Field::Month:
            if (!token.isEmpty() && isAsciiLetter(token.front()))
                reading = readMonthName(token, locale);
            else
                reading = readNumber(token, 1, 12);
            break;
        case Field::Year:
            reading = readYear(token, today);
            break;
        }
        bool inError = false;
        if (reading.value == 0) {
            // An unrequired field takes today's value and leaves the token to the next one.
            if (settings.requiredFields.testFlag(requiredFlag(field)))
                inError = true;
            else if (field == Field::Day)
                reading.value = today.day();
            else if (field == Field::Month)
                reading.value = today.month();
            else
                reading.value = today.year();
        } else {
            tokens.removeFirst();
        }
        if (inError || reading.malformed) {
            throw Error(token.isEmpty() ? invalidDate(upper) : fieldError(field, token));
        }
        switch (field) {
        case Field::Day:
            day = reading.value;
            break;
        case Field::Month:
            month = reading.value;
            break;
        case Field::Year:
            year = reading.value;
            break;
        }
    }

    if (year < 1 || year > 9999 || !QDate::isValid(int(year), int(month), int(day)))
        throw Error(invalidDate(upper));
    const QDate date(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
    return {date, writeDateText(date, settings.dateFormat, locale)};
}

QString formatDate(const QDate &date, const QString &pattern, const DateLocale &locale)
{
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            ++i;
            // Two quotes side by side outside quoted text write one quote and open nothing.
            if (i < pattern.size() && pattern.at(i) == QLatin1Char('\'')) {
                out += QLatin1Char('\'');
                ++i;
                continue;
            }
            // Inside quotes pattern letters are plain text, so "d 'de' M" writes "5 de 3" for 5
            // March. A quote never closed runs to the end of the pattern.
            while (i < pattern.size()) {
                if (pattern.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\'')) {
                        out += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += pattern.at(i++);
            }
            continue;
        }
        const qsizetype run = runLength(pattern, i);
        if (c == QLatin1Char('d')) {
            // At most four letters are used at a time; in "ddddd" the fifth starts a new field and
            // writes the day number after the long name.
            const qsizetype used = qMin<qsizetype>(run, 4);
            // QDate numbers Monday 1 and Sunday 7, while the name lists start at index 0. A name
            // absent from the list is replaced by the number.
            const int weekday = date.dayOfWeek();
            if (used == 1)
                out += QString::number(date.day());
            else if (used == 2)
                out += zeroPadded(date.day(), 2);
            else if (used == 3)
                out += locale.shortDayNames.value(weekday - 1, QString::number(weekday));
            else
                out += locale.longDayNames.value(weekday - 1, QString::number(weekday));
            i += used;
        } else if (c == QLatin1Char('M')) {
            const qsizetype used = qMin<qsizetype>(run, 4);
            if (used == 1)
                out += QString::number(date.month());
            else if (used == 2)
                out += zeroPadded(date.month(), 2);
            else if (used == 3)
                out +=
                    locale.shortMonthNames.value(date.month() - 1, QString::number(date.month()));
            else
                out += locale.longMonthNames.value(date.month() - 1, QString::number(date.month()));
            i += used;
        } else if (c == QLatin1Char('y') && run >= 4) {
            out += zeroPadded(date.year(), 4);
            i += 4;
        } else if (c == QLatin1Char('y') && run >= 2) {
            out += zeroPadded(date.year() % 100, 2);
            i += 2;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

QString storedDateFormat()
{
    return QStringLiteral("dd/MM/yyyy");
}

QString writeDateText(const QDate &date, const QString &dateFormat, const DateLocale &locale)
{
    if (date.isNull())
        return QString();
    return formatDate(date, dateFormat.isEmpty() ? storedDateFormat() : dateFormat, locale);
}

} // namespace tavirel
