// The reference for `tavirel --due`: a bare Qt Core program that reads the same two files from
// the folder it is given and prints their sizes, with no QCoreApplication, as --due has none.
// Usage: bare_core <folder>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const QString folder = QFile::decodeName(argv[1]);
    qint64 total = 0;
    for (const char *name : {"/Notes.not", "/Tavirel.ini"}) {
        QFile file(folder + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly))
            return 2;
        total += file.readAll().size();
    }
    std::printf("%lld\n", static_cast<long long>(total));
    return 0;
}
