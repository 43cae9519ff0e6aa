#include "core/text/text_lines.h"

#include <algorithm>

namespace tavirel {

bool LineSplitter::next(QByteArrayView &line)
{
    const qsizetype size = m_text.size();
    if (m_position >= size)
        return false;
    const char *begin = m_text.data();
    const char *end = std::find_if(begin + m_position, begin + size,
                                   [](char c) { return c == '\r' || c == '\n'; });
    const qsizetype lineEnd = end - begin;
    line = m_text.sliced(m_position, lineEnd - m_position);
    qsizetype next = lineEnd;
    if (next < size) {
        const bool crLf = m_text[next] == '\r' && next + 1 < size && m_text[next + 1] == '\n';
        next += crLf ? 2 : 1;
    }
    m_position = next;
    return true;
}

} // namespace tavirel
