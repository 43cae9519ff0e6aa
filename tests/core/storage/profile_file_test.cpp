/*
 * Exercises a settings text of "[section]" headers and "key=value" lines, held as Windows-1252
 * bytes, through both directions: parsing bytes and asking for values, then changing values and
 * comparing the exact bytes produced. Tables of cases fix the grammar first, and seeded random
 * input then checks the same rules over many odd texts. The rule that ties them together is the
 * round trip: a value that was written must be found again, both in the object that took the write
 * and in a second one built from its bytes. The agreed exceptions are line breaks, which become
 * blanks, and length, which ends at 2047 characters when reading.
 */
#include "core/storage/profile_file.h"

#include "core/text/cp1252.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace tavirel {
namespace {

// Expected texts are typed here as UTF-8 while the file contents are given as \x bytes, so
// accented cases compare two independent spellings: "é" here against \xE9 there.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Decimal must fit the signed 32-bit range, while hexadecimal may use all 32 bits and takes its
// sign from the top one: $8000000F is -2147483648 + 15 = -2147483633. Leading zeros do not count
// towards the width, so $000000000FF is 255, but $100000000 needs a 33rd bit and is refused.
TEST(ProfileIntegers, ReadDecimalAndBothHexadecimalForms)
{
    struct Case
    {
        const char *value;
        // An optional keeps "no number" apart from a real 0, which a plain integer could not do.
        std::optional<qint32> number;
    };
    // The lowest value is spelled -2147483647 - 1 because the minus sign is not part of a literal,
    // and 2147483648 alone does not fit in an int.
    const Case cases[] = {
        {"255", 255},
        {"-2147483633", -2147483633},
        {"0", 0},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$FF", 255},
        {"$ff", 255},
        {"0xFF", 255},
        {"0XfF", 255},
        {"0x1", 1},
        {"$0", 0},
        {"$8000000F", -2147483633}, // hexadecimal gives the 32 bits as they stand
        {"0xFFFFFFFF", -1},
        {"$000000000FF", 255},
        // Invalid: the caller's default.
        {"", std::nullopt},
        {"0x", std::nullopt}, // two characters: decimal, and no number
        {"0X", std::nullopt},
        {"$", std::nullopt},
        {"-", std::nullopt},
        {"+5", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"1.5", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$100000000", std::nullopt},
        {"0x100000000", std::nullopt},
        {"$-1", std::nullopt},
        {"-$1", std::nullopt},
        {"-0x1", std::nullopt},
        {"0x 1", std::nullopt},
        {"FF", std::nullopt},
        {"x1", std::nullopt},
        {"\xd9\xa3", std::nullopt}, // an Arabic-Indic three is no decimal digit here
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseProfileInteger(text(c.value)), c.number) << c.value;
}

TEST(ProfileReading, FindsSectionsAndKeysWhateverTheirCaseAndBlanks)
{
    // Blanks around keys, values and section names are dropped, and text after the "]" of a header
    // is ignored. A line splits at its first "=", so "Titre 7=a=b=c" has the value "a=b=c", and
    // "=sans cle" is an entry whose key is empty. A line with no "=" is no entry at all.
    const ProfileFile profile(QByteArray("; written by hand\r\n"
                                         "orphan=before any section\r\n"
                                         "[Titre Note]\r\n"
                                         "Titre 1=Courses\r\n"
                                         "  titre 2 \t=  Banque \t\r\n"
                                         "TITRE 3=\"  entre guillemets  \"\r\n"
                                         "Titre 4='simple'\r\n"
                                         "Titre 5=\"d\xE9pareill\xE9'\r\n"
                                         "Titre 6=\"\"\"\"\r\n"
                                         "Titre 7=a=b=c\r\n"
                                         "sans egal\r\n"
                                         "=sans cle\r\n"
                                         " [ OPTIONS NOTES ] tout ce qui suit\r\n"
                                         "Police de caract\xC9RES=Arial\r\n"
                                         "[Echeance Note\r\n"
                                         "DatN1=pas dans une section\r\n"
                                         "[\xC9T\xC9]\r\n"
                                         "\x8C"
                                         "uvre=1\r\n"
                                         "[Titre Note]\r\n"
                                         "Titre 1=doublon\r\n"
                                         "Titre 8=plus loin\r\n"));
    struct Case
    {
        const char *section;
        const char *key;
        const char *value;
    };
    // "(défaut)" as the expected value means that the lookup failed, since the file never contains
    // that text. The "orphan" case shows that an entry before the first header cannot be reached,
    // even by asking for the empty section name.
    const Case cases[] = {
        {"Titre Note", "Titre 1", "Courses"},
        {"titre note", "TITRE 1", "Courses"}, // the first entry of a key wins
        {"Titre Note", "Titre 2", "Banque"},
        {"Titre Note", "Titre 3", "  entre guillemets  "},
        {"Titre Note", "Titre 4", "simple"},
        {"Titre Note", "Titre 5", "\"dépareillé'"},
        {"Titre Note", "Titre 6", "\"\""}, // one pair only
        {"Titre Note", "Titre 7", "a=b=c"},
        {"Titre Note", "Titre 8", "plus loin"}, // a later section of the same name counts
        {"Titre Note", "", "sans cle"},
        {"OPTIONS NOTES", "Police de caractéres", "Arial"},
        {"options notes", "POLICE DE CARACTÉRES", "Arial"},
        {"Echeance Note", "DatN1", "(défaut)"}, // a header without "]" starts no section
        {"OPTIONS NOTES", "DatN1", "pas dans une section"}, // so the line is in the one before
        {"été", "œuvre", "1"},
        {"ÉTÉ", "ŒUVRE", "1"},
        {"", "orphan", "(défaut)"},
        {"Titre Note", "sans egal", "(défaut)"},
        {"Titre Note", "Titre 9", "(défaut)"},
        {"Inconnue", "Titre 1", "(défaut)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(profile.readString(text(c.section), text(c.key), text("(défaut)")), text(c.value))
            << c.section << " / " << c.key;
}

TEST(ProfileReading, ValuesAreCutAfter2047Characters)
{
    const QByteArray longValue(5000, 'v');
    // The enclosing marks come off before the length is limited. "exact" takes 2049 characters on
    // its line, and cutting first would lose the closing mark and leave the opening one in the
    // value.
    const ProfileFile profile("[S]\r\nlong=" + longValue + "\r\nexact=\"" + QByteArray(2047, 'e') +
                              "\"\r\n");
    EXPECT_EQ(profile.readString(u"S", u"long", QString()), QString(2047, QLatin1Char('v')));
    EXPECT_EQ(profile.readString(u"S", u"exact", QString()), QString(2047, QLatin1Char('e')));
}

TEST(ProfileWriting, AValueCutAtReadingIsWrittenSoThatItReadsBackAsCut)
{
    // Longer than the limit, with blanks where the cut falls: reading keeps them.
    const QByteArray stored = QByteArray(2040, 'a') + QByteArray(10, ' ') + "fin";
    // The stored value has 2040 + 10 + 3 = 2053 characters. It ends in "fin", so trimming the line
    // removes nothing, and the cut at 2047 then leaves seven blanks at the end. Trimming after the
    // cut would lose them.
    ProfileFile profile("[Titre Note]\r\nTitre 1=" + stored + "\r\n");
    const QString cut = profile.readString(u"Titre Note", u"Titre 1", QString());
    ASSERT_EQ(cut, QString(2040, QLatin1Char('a')) + QString(7, QLatin1Char(' ')));

    // Saved again and read again, the cut value keeps its trailing blanks.
    profile.writeString(u"Titre Note", u"Titre 1", cut);
    // The cut value now ends in blanks, so it has to gain quotes; written bare, the next reading
    // would trim it to 2040 characters.
    EXPECT_EQ(profile.toBytes(), "[Titre Note]\r\nTitre 1=\"" + stored.first(2047) + "\"\r\n");
    EXPECT_EQ(ProfileFile(profile.toBytes()).readString(u"Titre Note", u"Titre 1", QString()), cut);

    // A longer value is written whole and reads back as its first 2047 characters.
    struct Case
    {
        const char *what;
        QString value;
    };
    // Each value puts something the reader treats specially near the cut or at an end. For
    // "enclosed in quotes", 2102 characters are written inside one more pair; reading removes that
    // outer pair only, and the result starts with the value's own mark but has lost its closing
    // one.
    const Case cases[] = {
        {"blanks across the cut", QString(2040, QLatin1Char('b')) + QString(20, QLatin1Char(' '))},
        {"blanks before the cut",
         QString(2040, QLatin1Char('c')) + QString(10, QLatin1Char(' ')) + QStringLiteral("x")},
        {"blanks first", QString(3, QLatin1Char(' ')) + QString(2100, QLatin1Char('d'))},
        {"enclosed in quotes",
         QLatin1Char('"') + QString(2100, QLatin1Char('e')) + QLatin1Char('"')},
    };
    for (const Case &c : cases) {
        ProfileFile written;
        written.writeString(u"S", u"k", c.value);
        EXPECT_EQ(ProfileFile(written.toBytes()).readString(u"S", u"k", QString()),
                  c.value.first(2047))
            << c.what;
    }
}

TEST(ProfileReading, IntegersFallBackToTheDefault)
{
    // Numbers follow the text rules first: "blancs" is trimmed to -4, but the quotes of "cite"
    // protect the blanks around 12, which then is not a number. An empty value falls back to the
    // default just as a missing key does.
    const ProfileFile profile(QByteArray("[OPTIONS NOTES]\r\n"
                                         "rouge=255\r\nhexa=$FF\r\nhexa2=0xff\r\n"
                                         "cite=\" 12 \"\r\nblancs=  -4  \r\n"
                                         "texte=abc\r\nvide=\r\n"));
    struct Case
    {
        const char *key;
        qint32 value;
    };
    const Case cases[] = {{"rouge", 255}, {"hexa", 255}, {"hexa2", 255}, {"blancs", -4},
                          {"cite", 77},   {"texte", 77}, {"vide", 77},   {"absent", 77}};
    for (const Case &c : cases)
        EXPECT_EQ(profile.readInteger(u"OPTIONS NOTES", text(c.key), 77), c.value) << c.key;
}

TEST(ProfileWriting, ReplacesAValueInPlaceAndKeepsEveryOtherLine)
{
    // The input mixes \n, \r, \r\n and a last line with no break, because saving normalises all of
    // them to \r\n. "Titre 1" also exists under [Autre], to show that a write stays within its own
    // section.
    ProfileFile profile(QByteArray("; comment\n"
                                   "[Titre Note]\r"
                                   "  titre 1 = ancien \r\n"
                                   "junk without equals\r\n"
                                   "Titre 2=\r\n"
                                   "\r\n"
                                   "[Autre]\r\n"
                                   "Titre 1=ailleurs"));
    profile.writeString(u"TITRE NOTE", u"Titre 1", text("Café"));
    profile.writeInteger(u"titre note", u"TITRE 2", -5);
    // What stands before the "=" survives, including the indent, the old case and the blank after
    // the key. The blank after the "=" belonged to the old value and goes with it.
    EXPECT_EQ(profile.toBytes(), QByteArray("; comment\r\n"
                                            "[Titre Note]\r\n"
                                            "  titre 1 =Caf\xE9\r\n"
                                            "junk without equals\r\n"
                                            "Titre 2=-5\r\n"
                                            "\r\n"
                                            "[Autre]\r\n"
                                            "Titre 1=ailleurs\r\n"));
}

TEST(ProfileWriting, AddsKeysAtTheEndOfTheirSectionAndSectionsAtTheEndOfTheFile)
{
    // [A] and [a] name the same section, and a new key joins the first of them. It goes right
    // after the last entry there, ahead of the trailing comment and empty lines, or straight after
    // the header when the section has no entries, as in [B].
    ProfileFile profile(QByteArray("[A]\r\n"
                                   "x=1\r\n"
                                   "; after the last key\r\n"
                                   "\r\n"
                                   "\r\n"
                                   "[B]\r\n"
                                   "[a]\r\n"
                                   "z=3\r\n"));
    profile.writeString(u"a", u"y", u"2");
    profile.writeString(u"B", u"k", u"v");
    profile.writeString(u"C", u"new", u"section");
    // The new section [C] is set off by one empty line, which the input did not have at its end.
    EXPECT_EQ(profile.toBytes(), QByteArray("[A]\r\n"
                                            "x=1\r\n"
                                            "y=2\r\n"
                                            "; after the last key\r\n"
                                            "\r\n"
                                            "\r\n"
                                            "[B]\r\n"
                                            "k=v\r\n"
                                            "[a]\r\n"
                                            "z=3\r\n"
                                            "\r\n"
                                            "[C]\r\n"
                                            "new=section\r\n"));

    // A file that already ends with an empty line gets no second one.
    ProfileFile endsBlank(QByteArray("[A]\r\nx=1\r\n\r\n"));
    endsBlank.writeString(u"B", u"y", u"2");
    EXPECT_EQ(endsBlank.toBytes(), QByteArray("[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n"));

    // An empty file starts with its section.
    ProfileFile empty;
    empty.writeString(text("Écheance"), u"k", text("é"));
    // The literal is split because a hexadecimal escape takes as many digits as it can: the "c" of
    // "cheance" would otherwise be read as part of \xC9.
    EXPECT_EQ(empty.toBytes(), QByteArray("[\xC9"
                                          "cheance]\r\nk=\xE9\r\n"));
}

TEST(ProfileWriting, ValuesThatReadingWouldChangeAreWrittenInQuotes)
{
    struct Case
    {
        const char *value;
        const char *stored; // the value as the line holds it, after "k="
    };
    // Reading removes one enclosing pair, so a value that itself looks enclosed needs an extra
    // one: two marks are stored as four, three as five. A single mark is too short to be a pair
    // and stays bare.
    const Case cases[] = {
        // Read back as they stand: written as given.
        {"Projet", "Projet"},
        {"", ""},
        {"\"", "\""},
        {"'", "'"},
        {"\"Projet", "\"Projet"},
        {"Projet\"", "Projet\""},
        {"\"Projet'", "\"Projet'"}, // two different marks enclose nothing
        {"a \"b\" c", "a \"b\" c"},
        {"Réunion à 9h", "R\xE9union \xE0 9h"},
        // Blanks at either end, or a pair of marks around the whole: inside quotes.
        {"\"Projet\"", "\"\"Projet\"\""},
        {"'Projet'", "\"'Projet'\""},
        {"  Garage", "\"  Garage\""},
        {"Garage  ", "\"Garage  \""},
        {"\tGarage\t", "\"\tGarage\t\""},
        {" ", "\" \""},
        {"\"\"", "\"\"\"\""},
        {"\"\"\"", "\"\"\"\"\""},
        {"''", "\"''\""},
        {"\" \"", "\"\" \"\""},
        {" \"Projet\" ", "\" \"Projet\" \""},
        {"Fin de ligne\n", "\"Fin de ligne \""}, // the break becomes a blank at the end
    };
    for (const Case &c : cases) {
        ProfileFile profile;
        profile.writeString(u"S", u"k", text(c.value));
        EXPECT_EQ(profile.toBytes(), QByteArray("[S]\r\nk=") + c.stored + "\r\n") << c.value;
        const QString expected = text(c.value).replace(QLatin1Char('\n'), QLatin1Char(' '));
        // Checked twice, since the object that took the write could answer correctly while its
        // bytes would parse differently.
        EXPECT_EQ(profile.readString(u"S", u"k", text("(défaut)")), expected) << c.value;
        EXPECT_EQ(ProfileFile(profile.toBytes()).readString(u"S", u"k", text("(défaut)")), expected)
            << c.value;
    }

    // Replacing a value in place quotes it the same way.
    ProfileFile profile(QByteArray("[Titre Note]\r\nTitre 1=Courses\r\n"));
    profile.writeString(u"Titre Note", u"Titre 1", u"  Garage");
    EXPECT_EQ(profile.toBytes(), QByteArray("[Titre Note]\r\nTitre 1=\"  Garage\"\r\n"));
}

TEST(ProfileWriting, ValuesAreWrittenAsGivenButCannotBreakTheLine)
{
    ProfileFile profile;
    profile.writeString(u"S", u"blancs", u"  a  ");
    profile.writeString(u"S", u"forge", u"x\r\n[CONFIGURATION]\r\nRappel=4");
    // Line breaks in names become blanks too, so the header is written as "[S [T]]". A header ends
    // at its first "]", which is why the section is known as "S [T" below.
    profile.writeString(u"S\n[T]", u"k\r=", u"v");
    EXPECT_EQ(profile.toBytes(), QByteArray("[S]\r\n"
                                            "blancs=\"  a  \"\r\n"
                                            "forge=x  [CONFIGURATION]  Rappel=4\r\n"
                                            "\r\n"
                                            "[S [T]]\r\n"
                                            "k ==v\r\n"));
    EXPECT_EQ(profile.sectionNames(), (QStringList{text("S"), text("S [T")}));
    // The header and the entry hidden in the value of "forge" stay on that one line, so no such
    // section comes into being.
    EXPECT_EQ(profile.readString(u"CONFIGURATION", u"Rappel", text("absent")), text("absent"));
}

// Random text over the characters the format cares about.
QByteArray randomBytes(QRandomGenerator &random, int maximumSize)
{
    // The length is passed explicitly because the zero byte inside would end the text early.
    // Blanks and line breaks appear more than once to be drawn more often, which yields many short
    // lines.
    static const QByteArray alphabet("[]=  \t\"'\r\n\r\n;\x00\xE9\xC9\x9C\x8C\x81"
                                     "aAbB12",
                                     26);
    QByteArray bytes;
    // The upper bound is exclusive, and 0 is possible, so empty input is covered as well.
    const int size = random.bounded(maximumSize);
    for (int i = 0; i < size; ++i)
        bytes.append(alphabet[random.bounded(int(alphabet.size()))]);
    return bytes;
}

TEST(ProfileFuzz, RandomFilesReadTheSameAfterAWrite)
{
    // Fixed seeds make each run identical, and the seed in a failure message is enough to rebuild
    // the input.
    for (quint32 seed = 1; seed <= 300; ++seed) {
        QRandomGenerator random(seed);
        const ProfileFile first(randomBytes(random, 600));
        const QByteArray written = first.toBytes();
        const ProfileFile second(written);
        // The second output is compared with the first output and not with the random input,
        // because the first save may already change line breaks.
        EXPECT_EQ(second.toBytes(), written) << "seed " << seed;
        // Stops here on a difference, as the loops below look up the second file by the names of
        // the first.
        ASSERT_EQ(second.sectionNames(), first.sectionNames()) << "seed " << seed;
        for (const QString &section : first.sectionNames()) {
            ASSERT_EQ(second.keyNames(section), first.keyNames(section)) << "seed " << seed;
            for (const QString &key : first.keyNames(section))
                EXPECT_EQ(second.readString(section, key, QString()),
                          first.readString(section, key, QString()))
                    << "seed " << seed;
        }
    }
}

// What reading gives back for a written value: the value itself, its line breaks written as
// blanks, cut after 2047 characters.
QString readBack(QString value)
{
    // Each break character gives one blank, so \r\n becomes two and the length stays the same. The
    // cut therefore falls at the same place whether it is made before or after.
    value.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    value.truncate(ProfileFile::maximumValueLength);
    return value;
}

// A short random value, or now and then one whose length straddles the cut, random text
// at both ends so that the cut can fall on blanks or quotation marks.
QString randomValue(QRandomGenerator &random)
{
    // Seven draws out of eight give a short value of at most 19 bytes.
    if (random.bounded(8) != 0)
        return fromCp1252(randomBytes(random, 20));
    const QByteArray start = randomBytes(random, 20);
    const QByteArray end = randomBytes(random, 40);
    // Taking off the size of the start makes start and filler together 2027 to 2066 bytes,
    // whatever the start was. With up to 39 bytes of end after them, the limit of 2047 can fall in
    // the filler, within the end, or beyond the whole value.
    const int filler =
        int(ProfileFile::maximumValueLength) - 20 - start.size() + int(random.bounded(40));
    return fromCp1252(start + QByteArray(filler, 'x') + end);
}

TEST(ProfileFuzz, WrittenValuesReadBackInAnyFile)
{
    // Several names differ only in case, accented letters included, so that a later write often
    // meets an entry made under another spelling and must replace it.
    const QString names[] = {text("Titre Note"), text("titre note"), text("OPTIONS NOTES"),
                             text("Été"),        text("éTÉ"),        text("a")};
    for (quint32 seed = 1; seed <= 300; ++seed) {
        QRandomGenerator random(seed);
        // All five writes go into the same file, so they also act on sections and keys left by the
        // earlier ones.
        ProfileFile profile(randomBytes(random, 400));
        for (int write = 0; write < 5; ++write) {
            const QString &section = names[random.bounded(int(std::size(names)))];
            const QString &key = names[random.bounded(int(std::size(names)))];
            const QString value = randomValue(random);
            profile.writeString(section, key, value);
            // Asking in changed case checks that lookup folds letters such as "É" and not just the
            // ASCII ones.
            EXPECT_EQ(profile.readString(section.toUpper(), key.toLower(), QString()),
                      readBack(value))
                << "seed " << seed;
            EXPECT_EQ(ProfileFile(profile.toBytes()).readString(section, key, QString()),
                      readBack(value))
                << "seed " << seed;
        }
    }
}

TEST(ProfileFuzz, HugeAndBrokenFilesAreReadWithoutFailing)
{
    QRandomGenerator random(42);
    QByteArray garbage(50 * 1024 * 1024, Qt::Uninitialized);
    // fillRange counts 32-bit words, hence the division by 4; the size is a multiple of 4, so no
    // byte stays uninitialised.
    random.fillRange(reinterpret_cast<quint32 *>(garbage.data()), garbage.size() / 4);
    // The leading break ends whatever line the garbage stopped in, so that the header starts a
    // line of its own. The 1 MiB value has no break after it.
    ProfileFile profile(garbage + "\r\n[Titre Note]\r\nTitre 1=" + QByteArray(1024 * 1024, 'x'));
    EXPECT_EQ(profile.readString(u"Titre Note", u"Titre 1", QString()).size(), 2047);
    profile.writeInteger(u"CONFIGURATION", u"Rappel d'écheance", 3);
    // The default of 1 differs from the 3 just written, so a failed lookup cannot pass for a
    // success.
    EXPECT_EQ(profile.readInteger(u"CONFIGURATION", u"Rappel d'écheance", 1), 3);
    // Only the end is compared: the new section must follow the unfinished last line, which first
    // has to receive its own break.
    EXPECT_TRUE(profile.toBytes().endsWith("\r\n[CONFIGURATION]\r\nRappel d'\xE9"
                                           "cheance=3\r\n"));
}

} // namespace
} // namespace tavirel
