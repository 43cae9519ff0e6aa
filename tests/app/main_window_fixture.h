#pragma once

#include "app/main_window.h"
#include "support/fake_services.h"

#include <QTemporaryDir>
#include <memory>

namespace tavirel::test {

// A data folder of its own, fake services and the real main window.
class MainWindowFixture
{
public:
    MainWindowFixture();
    ~MainWindowFixture();

    QString path(const QString &name) const;
    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;
    bool exists(const QString &name) const;
    // An empty notes file and settings with every note far ahead (1 January 2030): the
    // showing warns of nothing and asks for the splash pause. `moreSettings` (lines of the
    // settings file) comes after the due dates.
    void writeQuietFiles(const QByteArray &moreSettings = {}) const;

    // Builds the window (reading both files) as the program's start does.
    MainWindow &start();
    MainWindow &mainWindow() { return *m_window; }
    void stop() { m_window.reset(); }

    QTemporaryDir dir;
    FakeServices fakes;

private:
    std::unique_ptr<MainWindow> m_window;
};

} // namespace tavirel::test
