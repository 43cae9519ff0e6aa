#include "core/printing/notes_text.h"

#include <gtest/gtest.h>

namespace tavirel {
namespace {

const QString separator = QStringLiteral("****************************************");

TEST(NotesText, SeparatorIsFortyAsterisks)
{
    EXPECT_EQ(noteSeparatorLine(), separator);
    EXPECT_EQ(noteSeparatorLine().size(), 40);
}

struct BlockCase
{
    const char *name;
    NoteText note;
    QStringList expected;
};

class NoteBlockTest : public testing::TestWithParam<BlockCase>
{
};

TEST_P(NoteBlockTest, GivesTheLinesOfOneNote)
{
    EXPECT_EQ(noteBlock(GetParam().note), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoteBlockTest,
    testing::Values(
        BlockCase{"emptyBody",
                  {"Courses", "12/05/2026", {}, {}, {}},
                  {"Notes : Courses", "Date d'écheance : 12/05/2026", ""}},
        BlockCase{
            "emptyTitleAndDate", {"", "", {}, {}, {}}, {"Notes : ", "Date d'écheance : ", ""}},
        // The texts are printed as their controls show them: no check, no trimming.
        BlockCase{"invalidDateTextUnchanged",
                  {" Titre ", "31/02/20xx", {}, {}, {}},
                  {"Notes :  Titre ", "Date d'écheance : 31/02/20xx", ""}},
        BlockCase{"bodyLinesInOrderEmptyOnesKept",
                  {"Noël", "24/12/2026", {"Cadeaux : à l'été !", "", "  fin  ", ""}, {}, {}},
                  {"Notes : Noël", "Date d'écheance : 24/12/2026", "", "Cadeaux : à l'été !", "",
                   "  fin  ", ""}},
        // A repeating note says how after its date.
        BlockCase{"repeatingNote",
                  {"Loyer", "31/01/2027", {"virement"}, "chaque mois", {}},
                  {"Notes : Loyer", "Date d'écheance : 31/01/2027, chaque mois", "", "virement"}},
        // A time of day follows the date, before the repetition.
        BlockCase{"noteWithATime",
                  {"Médecin", "31/01/2027", {}, {}, "14:30"},
                  {"Notes : Médecin", "Date d'écheance : 31/01/2027 à 14:30", ""}},
        BlockCase{"repeatingNoteWithATime",
                  {"Réunion", "01/02/2027", {}, "chaque semaine", "09:00"},
                  {"Notes : Réunion", "Date d'écheance : 01/02/2027 à 09:00, chaque semaine", ""}}),
    [](const testing::TestParamInfo<BlockCase> &info) { return info.param.name; });

TEST(AllNotesText, SevenEmptyNotesGiveTwentySevenLines)
{
    AllNotes notes;
    const QStringList lines = allNotesText(notes);

    ASSERT_EQ(lines.size(), 27);
    for (int k = 0; k < noteCount; ++k) {
        const int first = k * 4; // three lines and a separator per note
        EXPECT_EQ(lines[first], "Notes : ") << k;
        EXPECT_EQ(lines[first + 1], "Date d'écheance : ") << k;
        EXPECT_EQ(lines[first + 2], "") << k;
        if (k < noteCount - 1) {
            EXPECT_EQ(lines[first + 3], separator) << k;
        }
    }
    EXPECT_EQ(lines.count(separator), 6);
}

TEST(AllNotesText, BlocksInSlotOrderSeparatedButNeverEndingWithASeparator)
{
    AllNotes notes;
    for (int k = 0; k < noteCount; ++k)
        notes[k] = {QStringLiteral("Note%1").arg(k + 1),
                    QStringLiteral("0%1/01/2027").arg(k + 1),
                    {},
                    {},
                    {}};
    notes[1].body = QStringList{"deux a", "deux b"};
    notes[6].body = QStringList{"dernière ligne"};

    QStringList expected;
    for (int k = 0; k < noteCount; ++k) {
        if (k > 0)
            expected << separator;
        expected << noteBlock(notes[k]);
    }
    const QStringList lines = allNotesText(notes);

    EXPECT_EQ(lines, expected);
    EXPECT_EQ(lines.size(), 27 + 3);
    EXPECT_EQ(lines.first(), "Notes : Note1");
    EXPECT_EQ(lines.last(), "dernière ligne");
}

TEST(AllNotesText, LastLineIsTheEmptyLineOfNoteSevenWhenItsBodyIsEmpty)
{
    AllNotes notes;
    notes[0].body = QStringList{"un"};
    const QStringList lines = allNotesText(notes);

    EXPECT_EQ(lines.last(), "");
    EXPECT_EQ(lines[lines.size() - 3], "Notes : ");
    EXPECT_EQ(lines[lines.size() - 4], separator);
}

} // namespace
} // namespace tavirel
