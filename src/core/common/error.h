#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace tavirel {

// A failure that ends the running handler and reaches the user in the error box.
// The message is the French (or, for the date edit, English) text shown to the user.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString &message);

    const QString &message() const noexcept { return m_message; }

private:
    QString m_message;
};

// The error box's text: the message followed by a full stop when its last character
// sorts after the full stop ("... fichier /x/Notes.not." but "... (3)" unchanged).
QString errorBoxText(const QString &message);

// Several failures reported in one box, one line each, every line with the full-stop rule.
// Lines are separated by a carriage return, as in the program's other multi-line messages.
Error combinedError(const QStringList &messages);

// Runs a handler and gives back the message of what it raised (a tavirel::Error's, or
// another exception's), or an empty text when it ran to its end. Nothing is reported: for
// callers that tell a failure their own way.
QString failureOf(const std::function<void()> &handler) noexcept;

} // namespace tavirel
