/*
 * Gives a test a temporary folder, fakes built on its path and a window built from the fakes, with
 * reported errors sent to the fake dialogs. Files the window reads must be written before start(),
 * which builds it.
 */
#include "main_window_fixture.h"

#include "gui/platform/error_guard.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace tavirel::test {

// The header declares dir before fakes, so the path exists when fakes is built from it.
MainWindowFixture::MainWindowFixture() : fakes(dir.path())
{
    setErrorReporter([this](const QString &text) { fakes.dialogs.showError(text); });
}

MainWindowFixture::~MainWindowFixture()
{
    // The window goes first, while its errors still have a reporter; that reporter is then
    // replaced, because its lambda holds this fixture's pointer.
    m_window.reset();
    setErrorReporter({});
}

QString MainWindowFixture::path(const QString &name) const
{
    return QDir(dir.path()).absoluteFilePath(name);
}

void MainWindowFixture::writeFile(const QString &name, const QByteArray &bytes) const
{
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray MainWindowFixture::readFile(const QString &name) const
{
    QFile file(path(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool MainWindowFixture::exists(const QString &name) const
{
    return QFile::exists(path(name));
}

void MainWindowFixture::writeQuietFiles(const QByteArray &moreSettings) const
{
    writeFile(QStringLiteral("Notes.not"), {});
    QByteArray ini = "[Echeance Note]\r\n";
    for (int k = 1; k <= 7; ++k)
        ini += "DatN" + QByteArray::number(k) + "=01/01/2030\r\n";
    writeFile(QStringLiteral("Tavirel.ini"), ini + moreSettings);
}

MainWindow &MainWindowFixture::start()
{
    m_window = std::make_unique<MainWindow>(fakes.services);
    return *m_window;
}

} // namespace tavirel::test
