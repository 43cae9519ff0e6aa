#include "gui/platform/font_colour_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace tavirel {

namespace {

QIcon swatch(const QColor &colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

} // namespace

QList<FontColourDialog::NamedColour> FontColourDialog::basicColours()
{
    return {
        {QCoreApplication::translate("FontColourDialog", "Noir"), QColor(0x00, 0x00, 0x00)},
        {QCoreApplication::translate("FontColourDialog", "Marron"), QColor(0x80, 0x00, 0x00)},
        {QCoreApplication::translate("FontColourDialog", "Vert"), QColor(0x00, 0x80, 0x00)},
        {QCoreApplication::translate("FontColourDialog", "Olive"), QColor(0x80, 0x80, 0x00)},
        {QCoreApplication::translate("FontColourDialog", "Bleu marine"), QColor(0x00, 0x00, 0x80)},
        {QCoreApplication::translate("FontColourDialog", "Pourpre"), QColor(0x80, 0x00, 0x80)},
        {QCoreApplication::translate("FontColourDialog", "Sarcelle"), QColor(0x00, 0x80, 0x80)},
        {QCoreApplication::translate("FontColourDialog", "Gris"), QColor(0x80, 0x80, 0x80)},
        {QCoreApplication::translate("FontColourDialog", "Argent"), QColor(0xC0, 0xC0, 0xC0)},
        {QCoreApplication::translate("FontColourDialog", "Rouge"), QColor(0xFF, 0x00, 0x00)},
        {QCoreApplication::translate("FontColourDialog", "Citron vert"), QColor(0x00, 0xFF, 0x00)},
        {QCoreApplication::translate("FontColourDialog", "Jaune"), QColor(0xFF, 0xFF, 0x00)},
        {QCoreApplication::translate("FontColourDialog", "Bleu"), QColor(0x00, 0x00, 0xFF)},
        {QCoreApplication::translate("FontColourDialog", "Fuchsia"), QColor(0xFF, 0x00, 0xFF)},
        {QCoreApplication::translate("FontColourDialog", "Aqua"), QColor(0x00, 0xFF, 0xFF)},
        {QCoreApplication::translate("FontColourDialog", "Blanc"), QColor(0xFF, 0xFF, 0xFF)},
    };
}

std::optional<FontChoice> FontColourDialog::getFontAndColour(const FontChoice &initial,
                                                             QWidget *parent)
{
    FontColourDialog dialog(initial, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

FontColourDialog::FontColourDialog(const FontChoice &initial, QWidget *parent)
    : QDialog(parent), m_initial(initial)
{
    // Qt's font dialog, embedded as a plain widget: its own buttons give way to ours.
    m_fontDialog = new QFontDialog(this);
    m_fontDialog->setObjectName(QStringLiteral("fontDialog"));
    m_fontDialog->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    m_fontDialog->setWindowFlags(Qt::Widget);
    // Without a style name the dialog falls back on the face's first style, often an italic
    // one: name the style the face really shows.
    QFont shown = initial.font;
    if (shown.styleName().isEmpty())
        shown.setStyleName(QFontInfo(shown).styleName());
    m_fontDialog->setCurrentFont(shown);
    m_shownFont = m_fontDialog->currentFont();
    setWindowTitle(m_fontDialog->windowTitle());

    m_colourBox = new QComboBox(this);
    m_colourBox->setObjectName(QStringLiteral("colourBox"));
    for (const NamedColour &basic : basicColours()) {
        m_colourBox->addItem(swatch(basic.colour), basic.name, basic.colour);
        if (m_initialColourIndex < 0 && initial.colour.isValid() &&
            basic.colour.rgba() == initial.colour.rgba())
            m_initialColourIndex = m_colourBox->count() - 1;
    }
    // A colour of another kind (the desktop's text colour, a colour from the settings file)
    // gets an entry of its own, so that it is shown and kept.
    if (m_initialColourIndex < 0) {
        m_colourBox->addItem(swatch(initial.colour),
                             QCoreApplication::translate("FontColourDialog", "Personnalisée"),
                             initial.colour);
        m_initialColourIndex = m_colourBox->count() - 1;
    }
    m_colourBox->setCurrentIndex(m_initialColourIndex);

    auto *colourLabel =
        new QLabel(QCoreApplication::translate("FontColourDialog", "Couleur :"), this);
    colourLabel->setBuddy(m_colourBox);
    auto *colourRow = new QHBoxLayout;
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(m_colourBox);
    colourRow->addStretch();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_fontDialog);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

FontColourDialog::~FontColourDialog() = default;

FontChoice FontColourDialog::choice() const
{
    FontChoice result;

    // A face missing on this desktop is shown as its nearest match; unless the user picks
    // another face, the one given is kept, so that the stored face is not replaced.
    const QFont current = m_fontDialog->currentFont();
    if (current == m_shownFont) {
        result.font = m_initial.font;
    } else {
        result.font = current;
        if (current.family() == m_shownFont.family())
            result.font.setFamily(m_initial.font.family());
    }

    const int index = m_colourBox->currentIndex();
    result.colour = index == m_initialColourIndex ? m_initial.colour
                                                  : m_colourBox->itemData(index).value<QColor>();
    return result;
}

} // namespace tavirel
