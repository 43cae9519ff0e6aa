#include "core/common/error.h"

#include <gtest/gtest.h>

namespace tavirel {
namespace {

TEST(ErrorBoxText, AddsAFullStopOnlyAfterCharactersThatSortAfterIt)
{
    struct Case
    {
        const char *message;
        const char *shown;
    };
    const Case cases[] = {
        {"Impossible d'ouvrir le fichier /tmp/Notes.not",
         "Impossible d'ouvrir le fichier /tmp/Notes.not."},
        {"'' n'est pas une date correcte", "'' n'est pas une date correcte."}, // ends with a letter
        {"Indice de liste hors limites (3)",
         "Indice de liste hors limites (3)"},         // ')' sorts before '.'
        {"Invalid Day \"45\"", "Invalid Day \"45\""}, // '"' sorts before '.'
        {"Blank Date not Allowed", "Blank Date not Allowed."},
        {"Fin.", "Fin."},          // the full stop itself does not sort after itself
        {"Valeur 7", "Valeur 7."}, // digits sort after the full stop
        {"Fin,", "Fin,"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorBoxText(QString::fromUtf8(c.message)), QString::fromUtf8(c.shown))
            << c.message;
}

TEST(ErrorBoxText, AccentedLastLetterGetsAFullStop)
{
    EXPECT_EQ(errorBoxText(QStringLiteral("Date dépassée")), QStringLiteral("Date dépassée."));
}

TEST(CombinedError, OneLinePerFailureEachWithItsFullStop)
{
    const Error error = combinedError({QStringLiteral("'demain' n'est pas une date correcte"),
                                       QStringLiteral("Fin (3)"),
                                       QStringLiteral("'x' n'est pas une date correcte")});
    EXPECT_EQ(error.message(), QStringLiteral("'demain' n'est pas une date correcte.\rFin (3)\r"
                                              "'x' n'est pas une date correcte."));
    // The box adds nothing more to a last line that already ends with its full stop.
    EXPECT_EQ(errorBoxText(error.message()), error.message());
    EXPECT_EQ(combinedError({QStringLiteral("Seule")}).message(), QStringLiteral("Seule."));
}

} // namespace
} // namespace tavirel
