#include "core/text/text_lines.h"

#include <algorithm>
#include <cstring>

namespace tavirel {

namespace {

// Where the next `c` at or after `from` is, or `size` when there is none.
qsizetype nextOf(QByteArrayView text, qsizetype from, char c)
{
    const void *found = std::memchr(text.data() + from, c, std::size_t(text.size() - from));
    return found ? static_cast<const char *>(found) - text.data() : text.size();
}

} // namespace

bool LineSplitter::next(QByteArrayView &line)
{
    const qsizetype size = m_text.size();
    if (m_position >= size)
        return false;
    // The next CR and the next LF are each looked for again only once passed: every byte is
    // looked at once or twice however the lines end, and memchr looks at many at a time.
    if (m_nextCr < m_position)
        m_nextCr = nextOf(m_text, m_position, '\r');
    if (m_nextLf < m_position)
        m_nextLf = nextOf(m_text, m_position, '\n');
    const qsizetype lineEnd = std::min(m_nextCr, m_nextLf);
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
