#pragma once

class QWidget;

namespace tavirel {

// Shows a top-level window in front and returns once the window system has it on screen
// (a second at most) and it is painted: for a window that must be seen while the program
// then works, or pauses, without handling events. User input that comes meanwhile waits.
void showOnScreenNow(QWidget &window);

} // namespace tavirel
