/*
 * Passes the parent to QLineEdit and adds no behaviour.
 */
#include "dateedit/quick_date_edit.h"

namespace tavirel {

TQuickDateEdit::TQuickDateEdit(QWidget *parent) : QLineEdit(parent) {}

} // namespace tavirel
