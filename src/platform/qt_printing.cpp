#include "platform/qt_printing.h"
