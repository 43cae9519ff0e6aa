#pragma once

#include <QStringView>

namespace tavirel {

// Reads a file name from its start, piece by piece: the names kept beside a data file have a
// fixed shape, which this checks without a regular expression (whose engine costs a program
// half a megabyte of memory at start-up).
class NameReader final
{
public:
    explicit NameReader(QStringView name) : m_rest(name) {}
    bool take(QStringView text);
    bool takeDigits(qsizetype count);
    bool takeSomeDigits();
    // Takes everything up to `end`, which must close the name: at least one character before
    // it, and only those `allowed` accepts.
    bool takeUpToEnd(QStringView end, bool (*allowed)(QChar) = nullptr);
    bool atEnd() const { return m_rest.isEmpty(); }
    QStringView rest() const { return m_rest; }

    static bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

private:
    QStringView m_rest;
};

} // namespace tavirel
