#pragma once

#include <QLineEdit>

namespace tavirel {

// Placeholder until the date field lands: a plain line edit.
class TQuickDateEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TQuickDateEdit(QWidget *parent = nullptr);
};

} // namespace tavirel
