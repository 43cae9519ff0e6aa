#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace tavirel {

// The settings file's format, as the Windows profile functions read and wrote it: Windows-1252
// text, a section starting at a line "[name]", entries "key=value", lines ended by CR LF.
//
// Matching: section and key names are compared without regard to blanks around them (spaces
// and tabs) nor to the case of letters, over the whole code page: "é" matches "É" and "œ"
// matches "Œ", as the Unicode-based profile functions compared them. The first section of a
// name and, within the sections of that name, the first entry of a key are the ones read and
// replaced. A section header ends at its first "]"; a line that starts with "[" is never an
// entry; a line without "=" is not an entry. Lines before the first section belong to none.
//
// Values read: blanks around the value and one pair of enclosing quotation marks (" or ')
// are dropped, and at most 2047 characters are returned.
//
// Writing keeps every other line as it stands: a key already there has its value replaced
// on its own line, a new key goes after the last entry of its section (before the blank lines
// that close it), a new section goes at the end of the file after one empty line.
class ProfileFile final
{
public:
    static constexpr qsizetype maximumValueLength = 2047;

    ProfileFile() = default;
    explicit ProfileFile(QByteArrayView bytes);

    QString readString(QStringView section, QStringView key, const QString &defaultValue) const;
    // Decimal with an optional minus sign, or hexadecimal after "$", or after "0x"/"0X" in a
    // value longer than two characters. Hexadecimal gives the 32 bits as written ("$8000000F"
    // is -2147483633). Anything else, or a number beyond 32 bits, gives the default.
    qint32 readInteger(QStringView section, QStringView key, qint32 defaultValue) const;

    // A line break in a name or value would start a line of its own and could forge other
    // entries, so each CR or LF is written as a blank. The value is then written as given,
    // unless reading would change it: one that starts or ends with a blank, or that a pair of
    // quotation marks encloses ("Projet", 'Projet', ""), goes inside one pair of double
    // quotation marks, which reading drops again here and in the Windows profile functions.
    // So a value reads back exactly as written, cut after 2047 characters when longer.
    void writeString(QStringView section, QStringView key, QStringView value);
    void writeInteger(QStringView section, QStringView key, qint32 value);

    // Section names in file order, each name once; keys of the named section(s) in file order.
    QStringList sectionNames() const;
    QStringList keyNames(QStringView section) const;

    QByteArray toBytes() const;
    // Whether the section has an entry of that key, empty or not.
    bool hasEntry(QStringView section, QStringView key) const;

private:
    struct Entry
    {
        qsizetype line = -1;
        qsizetype equalSign = -1;
    };

    qsizetype firstSection(QStringView section) const;
    std::optional<Entry> findEntry(QStringView section, QStringView key) const;

    QStringList m_lines;
};

// The integer reading of a profile value, as readInteger uses it; nothing when invalid.
std::optional<qint32> parseProfileInteger(QStringView text);

} // namespace tavirel
