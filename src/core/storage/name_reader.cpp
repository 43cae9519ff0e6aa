#include "core/storage/name_reader.h"

#include <algorithm>

namespace tavirel {

bool NameReader::take(QStringView text)
{
    if (!m_rest.startsWith(text))
        return false;
    m_rest = m_rest.sliced(text.size());
    return true;
}

bool NameReader::takeDigits(qsizetype count)
{
    if (m_rest.size() < count ||
        !std::all_of(m_rest.begin(), m_rest.begin() + count, [](QChar c) { return isDigit(c); }))
        return false;
    m_rest = m_rest.sliced(count);
    return true;
}

bool NameReader::takeSomeDigits()
{
    qsizetype count = 0;
    while (count < m_rest.size() && isDigit(m_rest.at(count)))
        ++count;
    return count > 0 && takeDigits(count);
}

bool NameReader::takeUpToEnd(QStringView end, bool (*allowed)(QChar))
{
    if (m_rest.size() <= end.size() || !m_rest.endsWith(end))
        return false;
    const QStringView middle = m_rest.first(m_rest.size() - end.size());
    if (allowed && !std::all_of(middle.begin(), middle.end(), allowed))
        return false;
    m_rest = {};
    return true;
}

} // namespace tavirel
