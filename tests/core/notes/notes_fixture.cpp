/*
 * Lets tests run the notes without a window. Each message becomes a prefixed line in events, and
 * the fixture keeps its data files in a temporary folder. A test writes its files first and then
 * calls load, which fills the model from them; storage and autosave are null until then.
 */
#include "notes_fixture.h"

#include "core/common/error.h"

#include <QFile>
#include <QFileInfo>

namespace tavirel::test {

void FakeMessages::record(const QString &event)
{
    events << event;
    if (whileShown)
        whileShown(event);
}

void FakeMessages::showMessage(const QString &text)
{
    record(QStringLiteral("message: ") + text);
}

Answer FakeMessages::askYesNo(const QString &text)
{
    record(QStringLiteral("question: ") + text);
    // The answer is picked after whileShown has run, so that callback can still script it.
    return answers.isEmpty() ? Answer::No : answers.takeFirst();
}

void FakeMessages::showError(const QString &message)
{
    record(QStringLiteral("error: ") + errorBoxText(message));
}

void FakeMessages::notify(const QString &text)
{
    record(QStringLiteral("notice: ") + text);
}

NotesFixture::NotesFixture()
{
    clock.set(QDateTime(QDate(2004, 6, 15), QTime(10, 30)));
}

NotesFixture::~NotesFixture()
{
    // The autosave goes before the storage it saves through.
    autosave.reset();
}

QString NotesFixture::path(const QString &name) const
{
    return dir.filePath(name);
}

void NotesFixture::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QByteArray NotesFixture::readFile(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool NotesFixture::exists(const QString &name) const
{
    return QFileInfo::exists(path(name));
}

void NotesFixture::load()
{
    // The storage fills the model before the autosave exists, so the autosave does not see the
    // changes that loading makes.
    storage = std::make_unique<NotesStorage>(model, dir.path(), clock, messages, locale);
    storage->load();
    autosave = std::make_unique<Autosave>(model, *storage, clock, timers, messages);
}

} // namespace tavirel::test
