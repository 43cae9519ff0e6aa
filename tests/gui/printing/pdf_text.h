#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <ostream>

namespace tavirel::test {

// What poppler reads back from a PDF file, for checking printed output.
struct PdfWord
{
    QString text;
    QRectF box; // in points, from the top left of the page
};

struct PdfPage
{
    QSizeF size;          // in points
    QStringList lines;    // `pdftotext -layout`, trailing blanks removed
    QList<PdfWord> words; // `pdftotext -bbox`
};

// The pages of the file; empty when poppler cannot read it.
QList<PdfPage> readPdf(const QString &path);

// The document's title, as `pdfinfo` shows it.
QString pdfTitle(const QString &path);

// Every page's lines, one after the other.
QStringList allLines(const QList<PdfPage> &pages);

// The lines as they can be read back from paper: no blanks at their ends, no empty lines
// at the end.
QStringList visibleLines(const QStringList &lines);

} // namespace tavirel::test

// Readable QStrings in test failures.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
