#pragma once

#include "gui/platform/services.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QList>

#include <optional>

class QComboBox;
class QFontDialog;

namespace tavirel {

// The font dialog of the notes: Qt's font dialog (face, style, size, underline, strike-out)
// with a colour list of the sixteen basic colours beside it, OK and Cancel.
class FontColourDialog final : public QDialog
{
    Q_OBJECT
public:
    struct NamedColour
    {
        QString name;
        QColor colour;
    };
    // Black, maroon, green, olive, navy, purple, teal, gray, silver, red, lime, yellow, blue,
    // fuchsia, aqua, white, under their French names.
    static QList<NamedColour> basicColours();

    // Opens the dialog modally on `initial`; nothing when the user cancels.
    static std::optional<FontChoice> getFontAndColour(const FontChoice &initial, QWidget *parent);

    explicit FontColourDialog(const FontChoice &initial, QWidget *parent = nullptr);
    ~FontColourDialog() override;
    Q_DISABLE_COPY_MOVE(FontColourDialog)

    // What the dialog shows now. What the user left alone comes back as it was given.
    FontChoice choice() const;

private:
    FontChoice m_initial;
    QFont m_shownFont; // the initial font as the font list shows it
    int m_initialColourIndex = -1;
    QFontDialog *m_fontDialog = nullptr;
    QComboBox *m_colourBox = nullptr;
};

} // namespace tavirel
