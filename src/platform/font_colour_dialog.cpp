#include "platform/font_colour_dialog.h"
