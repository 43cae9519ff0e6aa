#pragma once

#include <QString>

#include <initializer_list>

class QWidget;

namespace tavirel {

class Shell;

// A help file put beside the executable is opened by the desktop; without one, the guide
// shipped inside the program shows over `owner`. Help files are looked up in `folder` only: a
// file of that name planted in the current folder must not be opened. The first of `names`
// that is a file there is the one opened.
void openHelp(Shell &shell, const QString &folder, std::initializer_list<QString> names,
              QWidget *owner);

} // namespace tavirel
