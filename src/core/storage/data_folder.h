#pragma once

#include <QString>

namespace tavirel {

// Where the program may keep its files, as the caller finds them at start-up.
struct DataFolderPlaces
{
    QString programFolder;      // the executable's folder
    QString installedBinFolder; // the folder the build installs the executable into
    bool programFolderWritable = false;
    QString userDataFolder; // the user's own data folder for this program
};

// The folder of Notes.not and Tavirel.ini. A copy that runs from a folder of its own keeps
// its files beside it: when that folder already holds one of them, or when the user may
// write there and it is no installed bin/ folder. Otherwise (a program installed for the
// whole system, a folder the user may not write) each user's files go to their own data
// folder, which the first save creates. A bin/ folder counts as installed when it is the one
// the build installs into, or when it has the installed layout around it (share/tavirel/
// beside it), as an install under another prefix or the Debian package gives.
QString chooseDataFolder(const DataFolderPlaces &places);

// The two data files in a folder, as absolute paths with the platform's separators.
QString notesFilePath(const QString &folder);
QString settingsFilePath(const QString &folder);

} // namespace tavirel
