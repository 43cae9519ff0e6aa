#pragma once

#include <QString>

namespace tavirel {

// What the program's entry hands to its window part (tavirel-window.so, loaded only when the
// window is wanted, so that the command line's answers load no display or sound library).
struct WindowStart
{
    // For QApplication: the program's name, and the session manager's -session <id> when it
    // started the program.
    int argc = 0;
    char **argv = nullptr;
    QString dataFolder;
    // The executable's folder, where help files are looked for.
    QString programFolder;
    // Where the notes go when a save at the end fails: the user's own data folder.
    QString recoveryFolder;
    // The interface's language as the translations name it ("en"); empty for French.
    QString language;
};

// The window part's entry: runs the window until the program ends, and gives the exit status.
using RunWindow = int (*)(WindowStart &start);
inline constexpr char runWindowSymbol[] = "tavirelRunWindow";
// The window part's file, beside the executable (the build folder, a copy in a folder of its
// own) or in ../lib/tavirel/ from it (installed).
inline constexpr char windowModuleName[] = "tavirel-window.so";

} // namespace tavirel
