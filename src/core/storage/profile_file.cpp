#include "core/storage/profile_file.h"

#include "core/text/cp1252.h"
#include "core/text/decimal.h"
#include "core/text/text_lines.h"

#include <QSet>

namespace tavirel {
namespace {

bool isBlank(QChar character)
{
    return character == QLatin1Char(' ') || character == QLatin1Char('\t');
}

QStringView withoutBlanks(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

bool sameName(QStringView left, QStringView right)
{
    return withoutBlanks(left).compare(withoutBlanks(right), Qt::CaseInsensitive) == 0;
}

// The name of a section header line "[name]", blanks around it dropped.
std::optional<QStringView> headerName(QStringView line)
{
    const QStringView text = withoutBlanks(line);
    if (text.isEmpty() || text.front() != QLatin1Char('['))
        return std::nullopt;
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return withoutBlanks(text.sliced(1, close - 1));
}

// Where an entry line's "=" stands; nothing for a line that is no entry.
std::optional<qsizetype> equalSignOf(QStringView line)
{
    const QStringView text = withoutBlanks(line);
    if (text.isEmpty() || text.front() == QLatin1Char('['))
        return std::nullopt;
    const qsizetype equalSign = line.indexOf(QLatin1Char('='));
    if (equalSign < 0)
        return std::nullopt;
    return equalSign;
}

QString withoutLineBreaks(QStringView text)
{
    QString clean = text.toString();
    clean.replace(QLatin1Char('\r'), QLatin1Char(' '));
    clean.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return clean;
}

bool isQuotationMark(QChar character)
{
    return character == QLatin1Char('"') || character == QLatin1Char('\'');
}

// Whether reading would change the value as it stands: blanks at either end are dropped,
// and so is one pair of quotation marks that encloses it.
bool needsQuotes(QStringView value)
{
    if (value.isEmpty())
        return false;
    if (isBlank(value.front()) || isBlank(value.back()))
        return true;
    return value.size() >= 2 && value.front() == value.back() && isQuotationMark(value.front());
}

int hexDigitValue(QChar character)
{
    const char16_t unit = character.unicode();
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= u'a' && unit <= u'f')
        return unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'F')
        return unit - u'A' + 10;
    return -1;
}

std::optional<qint32> parseHexadecimal(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar character : digits) {
        const int digit = hexDigitValue(character);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<quint64>(digit);
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return static_cast<qint32>(static_cast<quint32>(value));
}

} // namespace

std::optional<qint32> parseProfileInteger(QStringView text)
{
    if (text.size() > 2 && text[0] == QLatin1Char('0') &&
        (text[1] == QLatin1Char('x') || text[1] == QLatin1Char('X')))
        return parseHexadecimal(text.sliced(2));
    if (text.startsWith(QLatin1Char('$')))
        return parseHexadecimal(text.sliced(1));
    // Integers are written with a minus sign when negative and nothing else: no plus sign,
    // and no blanks, which readString has already taken off around the value.
    return readDecimal(text, DecimalForm{.leadingSpaces = false, .plusSign = false});
}

ProfileFile::ProfileFile(QByteArrayView bytes)
{
    LineSplitter lines(bytes);
    QByteArrayView line;
    while (lines.next(line))
        m_lines.append(fromCp1252(line));
}

qsizetype ProfileFile::firstSection(QStringView section) const
{
    for (qsizetype index = 0; index < m_lines.size(); ++index) {
        const std::optional<QStringView> name = headerName(m_lines[index]);
        if (name && sameName(*name, section))
            return index;
    }
    return -1;
}

std::optional<ProfileFile::Entry> ProfileFile::findEntry(QStringView section, QStringView key) const
{
    bool inSection = false;
    for (qsizetype index = 0; index < m_lines.size(); ++index) {
        const QString &line = m_lines[index];
        if (const std::optional<QStringView> name = headerName(line)) {
            inSection = sameName(*name, section);
            continue;
        }
        if (!inSection)
            continue;
        const std::optional<qsizetype> equalSign = equalSignOf(line);
        if (equalSign && sameName(QStringView(line).first(*equalSign), key))
            return Entry{index, *equalSign};
    }
    return std::nullopt;
}

QString ProfileFile::readString(QStringView section, QStringView key,
                                const QString &defaultValue) const
{
    const std::optional<Entry> entry = findEntry(section, key);
    if (!entry)
        return defaultValue;
    QStringView value =
        withoutBlanks(QStringView(m_lines[entry->line]).sliced(entry->equalSign + 1));
    if (value.size() >= 2 && value.front() == value.back() && isQuotationMark(value.front()))
        value = value.sliced(1, value.size() - 2);
    return value.first(qMin(value.size(), maximumValueLength)).toString();
}

qint32 ProfileFile::readInteger(QStringView section, QStringView key, qint32 defaultValue) const
{
    // A missing key and an empty value are both no number.
    return parseProfileInteger(readString(section, key, QString())).value_or(defaultValue);
}

void ProfileFile::writeString(QStringView section, QStringView key, QStringView value)
{
    const QString cleanSection = withoutLineBreaks(section);
    const QString cleanKey = withoutLineBreaks(key);
    QString cleanValue = withoutLineBreaks(value);
    // Reading takes off the pair added here and nothing else: the value keeps its blanks and
    // its own quotation marks. It goes in whole; a longer one is cut by the reading alone,
    // after the pair is gone, so the cut keeps any blanks where it falls.
    if (needsQuotes(cleanValue))
        cleanValue = QLatin1Char('"') + cleanValue + QLatin1Char('"');

    if (const std::optional<Entry> entry = findEntry(cleanSection, cleanKey)) {
        QString &line = m_lines[entry->line];
        line.truncate(entry->equalSign + 1);
        line.append(cleanValue);
        return;
    }

    const QString entryLine = cleanKey + QLatin1Char('=') + cleanValue;
    const qsizetype header = firstSection(cleanSection);
    if (header < 0) {
        if (!m_lines.isEmpty() && !withoutBlanks(m_lines.back()).isEmpty())
            m_lines.append(QString());
        m_lines.append(QLatin1Char('[') + cleanSection + QLatin1Char(']'));
        m_lines.append(entryLine);
        return;
    }

    qsizetype insertAt = header + 1;
    for (qsizetype index = header + 1; index < m_lines.size() && !headerName(m_lines[index]);
         ++index) {
        if (equalSignOf(m_lines[index]))
            insertAt = index + 1;
    }
    m_lines.insert(insertAt, entryLine);
}

void ProfileFile::writeInteger(QStringView section, QStringView key, qint32 value)
{
    writeString(section, key, QString::number(value));
}

QStringList ProfileFile::sectionNames() const
{
    QStringList names;
    QSet<QString> seen;
    for (const QString &line : m_lines) {
        const std::optional<QStringView> name = headerName(line);
        if (name && !seen.contains(name->toString().toCaseFolded())) {
            seen.insert(name->toString().toCaseFolded());
            names.append(name->toString());
        }
    }
    return names;
}

QStringList ProfileFile::keyNames(QStringView section) const
{
    QStringList names;
    QSet<QString> seen;
    bool inSection = false;
    for (const QString &line : m_lines) {
        if (const std::optional<QStringView> name = headerName(line)) {
            inSection = sameName(*name, section);
            continue;
        }
        const std::optional<qsizetype> equalSign = inSection ? equalSignOf(line) : std::nullopt;
        if (!equalSign)
            continue;
        const QString key = withoutBlanks(QStringView(line).first(*equalSign)).toString();
        if (!seen.contains(key.toCaseFolded())) {
            seen.insert(key.toCaseFolded());
            names.append(key);
        }
    }
    return names;
}

QByteArray ProfileFile::toBytes() const
{
    QByteArray bytes;
    for (const QString &line : m_lines) {
        bytes.append(toCp1252(line));
        bytes.append("\r\n", 2);
    }
    return bytes;
}

bool ProfileFile::hasEntry(QStringView section, QStringView key) const
{
    return findEntry(section, key).has_value();
}

} // namespace tavirel
