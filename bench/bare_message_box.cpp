// The floor for the due message: a bare Qt program whose only window is a message box with
// the same text and button, built and shown at once.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tavirel"),
                    QStringLiteral("Vous avez au moins 1 note à écheance"), QMessageBox::NoButton);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.show();
    return QApplication::exec();
}
