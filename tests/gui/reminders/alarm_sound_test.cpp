// Where the alarm looks for its chime, and the real alarm against a real sound server (a
// PulseAudio null sink started by the test command, which sets TAVIREL_HAVE_PULSE=1): what
// plays is read back from the server.

#include "gui/reminders/alarm_sound.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace tavirel {
namespace {

const QString kClientName = QStringLiteral("tavirel-alarm-test");

QString pactl(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), arguments);
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The streams now playing on the server, each as its block of "pactl list sink-inputs".
QStringList ourStreams()
{
    QStringList streams;
    const QStringList blocks = pactl({QStringLiteral("list"), QStringLiteral("sink-inputs")})
                                   .split(QStringLiteral("Sink Input #"), Qt::SkipEmptyParts);
    for (const QString &block : blocks)
        if (block.contains(QStringLiteral("application.name = \"%1\"").arg(kClientName)))
            streams << block;
    return streams;
}

QString fileProperty(const QString &path)
{
    return QStringLiteral("media.filename = \"%1\"").arg(path);
}

const QString kDesktopAlarm = QStringLiteral("event.id = \"alarm-clock-elapsed\"");

// The number of our streams whose block contains `property`.
int streamsWith(const QString &property)
{
    int count = 0;
    for (const QString &stream : ourStreams())
        count += stream.contains(property) ? 1 : 0;
    return count;
}

class RealAlarmTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("TAVIREL_HAVE_PULSE") != u"1")
            GTEST_SKIP() << "no sound server (TAVIREL_HAVE_PULSE is not 1)";
        QCoreApplication::setApplicationName(kClientName);
        ASSERT_TRUE(m_withChime.isValid() && m_withoutChime.isValid() && m_alsoChime.isValid());
        ASSERT_TRUE(copyChime(m_withChime.path()));
        ASSERT_TRUE(copyChime(m_alsoChime.path()));
        // Nothing of ours is left playing from an earlier test.
        ASSERT_TRUE(QTest::qWaitFor([] { return ourStreams().isEmpty(); }, 8000));
    }

    static bool copyChime(const QString &folder)
    {
        return QFile::copy(qEnvironmentVariable("TAVIREL_ALARM_WAV"),
                           QDir(folder).filePath(QStringLiteral("rappel.wav")));
    }

    static QString chimeIn(const QTemporaryDir &folder)
    {
        return QDir(folder.path()).filePath(QStringLiteral("rappel.wav"));
    }

    QTemporaryDir m_withChime;
    QTemporaryDir m_withoutChime;
    QTemporaryDir m_alsoChime;
};

TEST_F(RealAlarmTest, PlaysTheChimeOfTheFirstFolderThatHasIt)
{
    CanberraAlarm alarm({m_withoutChime.path(), m_withChime.path(), m_alsoChime.path()});
    // Start-up does not wait for the sound server: nothing is asked of it before the alarm.
    const QString clients = QStringLiteral("application.name = \"%1\"").arg(kClientName);
    EXPECT_FALSE(pactl({QStringLiteral("list"), QStringLiteral("clients")}).contains(clients));

    alarm.playAlarm();
    EXPECT_TRUE(alarm.isPlaying());
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return streamsWith(fileProperty(chimeIn(m_withChime))) == 1; }, 3000))
        << ourStreams().join(u'\n').toStdString();
    EXPECT_EQ(streamsWith(fileProperty(chimeIn(m_alsoChime))), 0);

    // The end of the chime, reported on the sound library's thread, reaches the alarm.
    EXPECT_TRUE(QTest::qWaitFor([&alarm] { return !alarm.isPlaying(); }, 5000));
    EXPECT_TRUE(ourStreams().isEmpty());
}

TEST_F(RealAlarmTest, WithoutTheChimeTheDesktopAlarmPlays)
{
    CanberraAlarm alarm({m_withoutChime.path()});
    alarm.playAlarm();
    EXPECT_TRUE(QTest::qWaitFor([] { return streamsWith(kDesktopAlarm) == 1; }, 3000))
        << ourStreams().join(u'\n').toStdString();
}

TEST_F(RealAlarmTest, LaterAlarmReplacesOneStillPlaying)
{
    CanberraAlarm alarm({m_withoutChime.path()});
    alarm.playAlarm();
    // The desktop alarm lasts about six seconds: long enough to be cut short.
    ASSERT_TRUE(QTest::qWaitFor([] { return streamsWith(kDesktopAlarm) == 1; }, 3000));

    // The folder is searched again at each alarm.
    ASSERT_TRUE(copyChime(m_withoutChime.path()));
    alarm.playAlarm();
    QElapsedTimer sinceReplaced;
    sinceReplaced.start();
    const QString chime = fileProperty(chimeIn(m_withoutChime));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return streamsWith(chime) == 1 && streamsWith(kDesktopAlarm) == 0; }, 3000))
        << ourStreams().join(u'\n').toStdString();
    EXPECT_LT(sinceReplaced.elapsed(), 2000);
    EXPECT_TRUE(alarm.isPlaying());
}

TEST(AlarmSearchFoldersTest, TheProgramsThenTheInstalledDataFolderThenTheCurrentOne)
{
    // An installed copy runs from <prefix>/bin and finds its chime in <prefix>/share/tavirel.
    const QDir program(QCoreApplication::applicationDirPath());
    QDir prefix = program;
    ASSERT_TRUE(prefix.cdUp());
    EXPECT_EQ(alarmSearchFolders(),
              QStringList({program.path(), prefix.filePath(QStringLiteral("share/tavirel")),
                           QStringLiteral(".")}));
}

TEST_F(RealAlarmTest, TheDefaultFoldersEndWithTheCurrentOne)
{
    // The test program's folders have no chime: the current folder's is played, the one
    // current at the time of the alarm.
    const QString previous = QDir::currentPath();
    CanberraAlarm alarm;
    ASSERT_TRUE(QDir::setCurrent(m_withChime.path()));
    alarm.playAlarm();
    QDir::setCurrent(previous);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return streamsWith(fileProperty(chimeIn(m_withChime))) == 1; }, 3000))
        << ourStreams().join(u'\n').toStdString();
}

TEST(AlarmWithoutServerTest, FailsQuietlyAndTriesAgainAtTheNextAlarm)
{
    // A sound server that is not there: the alarm gives up at once, without a word.
    const QByteArray previous = qgetenv("PULSE_SERVER");
    const bool hadServer = qEnvironmentVariableIsSet("PULSE_SERVER");
    qputenv("PULSE_SERVER", "unix:/nonexistent/tavirel-no-server");
    CanberraAlarm alarm(QStringList{});
    QElapsedTimer timer;
    timer.start();
    alarm.playAlarm();
    alarm.playAlarm();
    EXPECT_LT(timer.elapsed(), 3000);
    EXPECT_FALSE(alarm.isPlaying());
    if (hadServer)
        qputenv("PULSE_SERVER", previous);
    else
        qunsetenv("PULSE_SERVER");

    // The server is found once it is there.
    if (qEnvironmentVariable("TAVIREL_HAVE_PULSE") != u"1")
        return;
    alarm.playAlarm();
    EXPECT_TRUE(alarm.isPlaying());
}

} // namespace
} // namespace tavirel
