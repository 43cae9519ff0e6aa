// The yardstick for start-up time: a bare Qt window of the main window's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(351, 314);
    window.show();
    return QApplication::exec();
}
