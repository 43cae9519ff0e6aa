// Saves one file once, or sorts out what earlier saves left, for the test that cuts a save
// short at each of its steps (interrupted_save_test.sh).
//   save_once save <path> <contents>       exits 0 when the file was saved, 1 otherwise
//   save_once recover <path> <contents> [<later contents>]
//                                          saves contents into the recovery file beside the
//                                          data file at path, as a run that keeps the file
//                                          does; with later contents, saves those into the
//                                          same recovery file afterwards, and only that
//                                          second save is the one marked
//   save_once clean <path>                 sorts out the leftovers as a start does and prints
//                                          the paths of the saves kept, one a line
#include "core/common/error.h"
#include "core/storage/recovery.h"
#include "core/storage/safe_file.h"

#include <QFile>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

// Marks in the system call trace where the save starts and ends.
void markBegin()
{
    ::access("tavirel-save-begins", F_OK);
}

void markEnd()
{
    ::access("tavirel-save-ends", F_OK);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "save") == 0) {
        markBegin();
        const tavirel::SaveResult result =
            tavirel::saveWholeFile(QFile::decodeName(argv[2]), QByteArray(argv[3]));
        markEnd();
        return result == tavirel::SaveResult::Saved ? 0 : 1;
    }
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], "recover") == 0) {
        tavirel::KeptFile kept(QFile::decodeName(argv[2]), tavirel::FileReading::NotUnderstood);
        const QDate day(2026, 12, 16);
        try {
            if (argc == 5)
                kept.saveBeside(QByteArray(argv[3]), day);
            markBegin();
            kept.saveBeside(QByteArray(argv[argc - 1]), day);
            markEnd();
        } catch (const tavirel::Error &) {
            return 1;
        }
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "clean") == 0) {
        for (const QString &kept : tavirel::keepInterruptedSaves(QFile::decodeName(argv[2])))
            std::printf("%s\n", QFile::encodeName(kept).constData());
        return 0;
    }
    std::fprintf(stderr, "usage: save_once save <path> <contents> | recover <path> <contents> "
                         "[<later contents>] | clean <path>\n");
    return 2;
}
