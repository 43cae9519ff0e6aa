#pragma once

#include "core/dates/date_locale.h"
#include "core/notes/autosave.h"
#include "core/notes/messages.h"
#include "core/notes/notes_model.h"
#include "core/notes/notes_storage.h"
#include "support/fake_time.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace tavirel::test {

// Records what the model's storage and autosave say, as "message: ...", "question: ...",
// "error: ..." (the error as its box shows it) and "notice: ...", and answers questions as scripted
// (No when nothing is scripted).
class FakeMessages final : public Messages
{
public:
    void showMessage(const QString &text) override;
    Answer askYesNo(const QString &text) override;
    void showError(const QString &message) override;
    void notify(const QString &text) override;

    QStringList events;
    QList<Answer> answers;
    // Runs after each event is recorded, while its box would be up.
    std::function<void(const QString &event)> whileShown;

private:
    void record(const QString &event);
};

// A data folder of its own, the model, its storage and autosave on a fake clock and fake
// timers: the program's notes without a window.
class NotesFixture
{
public:
    NotesFixture();
    ~NotesFixture();

    QString path(const QString &name) const;
    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;
    bool exists(const QString &name) const;

    // Reads the folder into the model, as start-up does, and starts the autosave.
    void load();
    // Moves the fake clock on, timing out the timers on the way.
    void advance(qint64 milliseconds) { timers.advance(milliseconds); }

    QTemporaryDir dir;
    FakeClock clock;
    FakeTimers timers{clock};
    FakeMessages messages;
    DateLocale locale = frenchDateLocale();
    NotesModel model;
    std::unique_ptr<NotesStorage> storage;
    std::unique_ptr<Autosave> autosave;
};

} // namespace tavirel::test
