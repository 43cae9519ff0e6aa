#pragma once

#include <QString>

namespace tavirel {

// What a question got: the user's Yes or No, or nothing when the run ended while it was up
// (a logout, a termination signal). A question nobody answered must not be taken for a No
// when the answer decides what gets overwritten.
enum class Answer
{
    Yes,
    No,
    Unanswered
};

// What the notes' storage and autosave need to say to the user, which only the desktop can
// show: the window answers with its boxes, the tests with fakes.
class Messages
{
public:
    virtual ~Messages() = default;
    // Information, OK only.
    virtual void showMessage(const QString &text) = 0;
    // A question with Yes and No.
    virtual Answer askYesNo(const QString &text) = 0;
    // A failure, in the program's one error box (the full-stop rule applies).
    virtual void showError(const QString &message) = 0;
    // Information that asks for nothing and should not stop the user: the desktop's
    // notification where there is one.
    virtual void notify(const QString &text) = 0;
};

} // namespace tavirel
