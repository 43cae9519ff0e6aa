/*
 * Checks that LineSplitter cuts bytes at CR, LF and CR LF, by collecting the lines it hands out
 * and comparing them with the expected list. Short texts cover mixed and adjacent breaks, long
 * ones cover many breaks of a single kind.
 */
#include "core/text/text_lines.h"

#include <QByteArray>
#include <QList>

#include <gtest/gtest.h>

namespace tavirel {
namespace {

QList<QByteArray> linesOf(const QByteArray &text)
{
    QList<QByteArray> lines;
    LineSplitter splitter(text);
    QByteArrayView line;
    // The view owns no bytes, so each line is copied before the next call reuses it.
    while (splitter.next(line))
        lines << line.toByteArray();
    return lines;
}

TEST(LineSplitter, EndsLinesAtEveryKindOfBreak)
{
    // A final break closes its line without opening another: "un\r\n" is one line, "\r" is one
    // empty line, and "" has none. The explicit lengths in the last row keep the zero byte, where
    // a plain literal would be cut.
    const struct
    {
        QByteArray text;
        QList<QByteArray> lines;
    } cases[] = {
        {"", {}},
        {"un", {"un"}},
        {"un\r\n", {"un"}},
        {"un\r\ndeux\r\n", {"un", "deux"}},
        {"un\rdeux\ntrois\r\nquatre", {"un", "deux", "trois", "quatre"}},
        {"\r\n\r\n", {"", ""}},
        {"\n\r", {"", ""}},       // LF then a lone CR: two breaks
        {"un\r\r\n", {"un", ""}}, // a lone CR, then CR LF
        {"un\n\n", {"un", ""}},
        {"\r", {""}},
        {"un\rdeux\rtrois\r", {"un", "deux", "trois"}},
        {"un\ndeux\ntrois", {"un", "deux", "trois"}},
        {QByteArray("a\0b\r\nc", 6), {QByteArray("a\0b", 3), "c"}},
    };
    // Percent encoding makes the breaks visible in a failure, CR as %0D and LF as %0A.
    for (const auto &c : cases)
        EXPECT_EQ(linesOf(c.text), c.lines) << c.text.toPercentEncoding().toStdString();
}

TEST(LineSplitter, LongRunsOfOneKindOfBreakReadInTurn)
{
    // Breaks of one kind only, many lines: each line is found once, in order.
    for (const char *lineBreak : {"\r", "\n", "\r\n"}) {
        QByteArray text;
        QList<QByteArray> expected;
        for (int i = 0; i < 1000; ++i) {
            expected << QByteArray::number(i);
            text += QByteArray::number(i) + lineBreak;
        }
        EXPECT_EQ(linesOf(text), expected) << QByteArray(lineBreak).toPercentEncoding().data();
    }
}

} // namespace
} // namespace tavirel
