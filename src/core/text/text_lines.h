#pragma once

#include <QByteArrayView>

namespace tavirel {

// Walks the lines of a text file's bytes. A line ends at CR LF, at a lone CR or at a lone
// LF; a final line break does not start an empty last line. The lines are views into the
// given bytes, which must outlive the splitter.
class LineSplitter final
{
public:
    explicit LineSplitter(QByteArrayView text) : m_text(text) {}

    // The next line without its break; false once the text is used up.
    bool next(QByteArrayView &line);

private:
    QByteArrayView m_text;
    qsizetype m_position = 0;
    qsizetype m_nextCr = -1; // the first CR at or after the position, once looked for
    qsizetype m_nextLf = -1;
};

} // namespace tavirel
