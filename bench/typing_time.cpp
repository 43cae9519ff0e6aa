// Time from a key press to the repaint of the note box, in the real main window, for a note
// read from each of two data folders (a large note and a small one), keys alternating between
// them so both meet the same machine load. Prints the median and 99th percentile of each and
// their ratios. Usage: typing_time <large notes folder> <small notes folder> [keys]
#include "app/main_window.h"
#include "support/fake_services.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

using namespace tavirel;

namespace {

// Counts the paints of a widget.
class PaintWatch final : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Window
{
    explicit Window(const QString &folder) : fakes(folder), mainWindow(fakes.services) {}
    test::FakeServices fakes;
    MainWindow mainWindow;
    QPlainTextEdit *box = nullptr;
    PaintWatch watch;
    std::vector<double> times;
};

void openFirstNote(Window &window)
{
    window.mainWindow.show();
    QWidget *page = window.mainWindow.findChild<QWidget *>(QStringLiteral("notePage1"));
    // The first note's page, as its tab shows it.
    window.mainWindow.findChild<QWidget *>(QStringLiteral("pages"))
        ->setProperty("activePageName", QStringLiteral("notePage1"));
    window.box = page->findChild<QPlainTextEdit *>(QStringLiteral("bodyEdit1"));
    window.box->setFocus();
    // Typing in the middle of the note.
    QTextCursor cursor(
        window.box->document()->findBlockByNumber(window.box->document()->blockCount() / 2));
    window.box->setTextCursor(cursor);
    window.box->viewport()->installEventFilter(&window.watch);
    QApplication::processEvents();
}

void typeOneKey(Window &window, int index)
{
    // Mostly letters, now and then a new line or a correction.
    Qt::Key key = static_cast<Qt::Key>(Qt::Key_A + index % 26);
    if (index % 40 == 39)
        key = Qt::Key_Return;
    else if (index % 17 == 16)
        key = Qt::Key_Backspace;
    const int paintsBefore = window.watch.paints;
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(window.box, key);
    while (window.watch.paints == paintsBefore && timer.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    window.times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
}

double percentile(std::vector<double> times, double fraction)
{
    std::sort(times.begin(), times.end());
    const auto at =
        static_cast<std::size_t>(fraction * static_cast<double>(times.size() - 1) + 0.5);
    return times.at(at);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <large notes folder> <small notes folder> [keys]\n",
                     argv[0]);
        return 2;
    }
    const int keys = argc > 3 ? std::atoi(argv[3]) : 300;
    Window large(QString::fromLocal8Bit(argv[1]));
    Window small(QString::fromLocal8Bit(argv[2]));
    openFirstNote(large);
    openFirstNote(small);
    for (int index = 0; index < keys; ++index) {
        typeOneKey(large, index);
        typeOneKey(small, index);
    }
    const double largeMedian = percentile(large.times, 0.5),
                 smallMedian = percentile(small.times, 0.5);
    const double large99 = percentile(large.times, 0.99), small99 = percentile(small.times, 0.99);
    std::printf("typing (%d keys): large note median %.2f ms, 99th %.2f ms; small note median "
                "%.2f ms, 99th %.2f ms; ratios %.2f and %.2f (limits 8 ms and 16 ms)\n",
                keys, largeMedian, large99, smallMedian, small99, largeMedian / smallMedian,
                large99 / small99);
    return largeMedian < 8 && large99 < 16 ? 0 : 1;
}
