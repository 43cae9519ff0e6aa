// Saves one file once, or sorts out what earlier saves left, for the test that cuts a save
// short at each of its steps (interrupted_save_test.sh).
//   save_once save <path> <contents>   exits 0 when the file was saved, 1 otherwise
//   save_once clean <path>             prints the leftovers kept, one a line
#include "core/storage/safe_file.h"

#include <QFile>

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "save") == 0) {
        // Marks in the system call trace where the save starts and ends.
        ::access("tavirel-save-begins", F_OK);
        const tavirel::SaveResult result =
            tavirel::saveWholeFile(QFile::decodeName(argv[2]), QByteArray(argv[3]));
        ::access("tavirel-save-ends", F_OK);
        return result == tavirel::SaveResult::Saved ? 0 : 1;
    }
    if (argc == 3 && std::strcmp(argv[1], "clean") == 0) {
        for (const QString &kept : tavirel::removeLeftoverSaves(QFile::decodeName(argv[2])))
            std::printf("%s\n", QFile::encodeName(kept).constData());
        return 0;
    }
    std::fprintf(stderr, "usage: save_once save <path> <contents> | clean <path>\n");
    return 2;
}
