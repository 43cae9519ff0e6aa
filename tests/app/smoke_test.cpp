/*
 * Checks that a dialog message and an alarm land in one shared event log in the order they were
 * called.
 */
#include "support/fake_services.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(FakeServices, RecordEventsInOrder)
{
    QTemporaryDir dir;
    tavirel::test::FakeServices fakes(dir.path());
    fakes.services.dialogs.showMessage(QStringLiteral("a"));
    fakes.services.sound.playAlarm();
    EXPECT_EQ(fakes.log.events(),
              (QStringList{QStringLiteral("message: a"), QStringLiteral("alarm")}));
}
