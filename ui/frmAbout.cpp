/*
 * Builds the About dialog at fixed twip positions: a white fixed-size box with the icon, the
 * caption, a red description followed by the rights text from a resource, a dark red promotion,
 * two link labels that open web pages, and a red rule above the OK button. Every control is placed
 * once in the constructor and none is kept as a member, so the dialog holds no state once built.
 * OK accepts it and Esc rejects it.
 */
#include "frmAbout.h"

#include "LinkLabel.h"
#include "Look.h"
#include "PageCatalogue.h"
#include "Resources.h"
#include "Twips.h"
#include "modHelpPages.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace kavo {

namespace {

const QColor black(0, 0, 0);
const QColor white(255, 255, 255);
const QColor red(255, 0, 0);
const QColor darkRed(192, 0, 0);

// Makes a top-left aligned plain-text label in the given colour; plain text keeps characters such
// as < in resource texts from being read as markup.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

}  // namespace

frmAbout::frmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(windowCaption());
    setWindowIcon(applicationIcon());
    setFont(verdana(8.25));
    setColours(this, black, white);
    // Fixed at 358 by 251 pixels: (5370 + 7) / 15 and (3765 + 7) / 15, truncated.
    setFixedSize(twips(5370), twips(3765));

    auto *cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(4035, 3360, 1260, 345));
    cmdOK->setFont(verdana(8.25, true));
    cmdOK->setPalette(QPalette());
    cmdOK->setDefault(true);  // Enter; Esc closes a QDialog by itself
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(twipsRect(90, 120, 480, 480));
    picIcon->setPixmap(applicationIcon().pixmap(32, 32));
    // A picture label has no text, so the accessible name carries the application title.
    picIcon->setAccessibleName(applicationTitle());

    QLabel *label1 = addLabel(
        this, "Label1",
        QStringLiteral("Kavo Zizurizedu Vezidozido is a  numerology based oracle that gives you a reading "
                       "based on the number patterns of the dice. The final result takes into consideration "
                       "the dice cast for the past, present and future. ")
            + textResource(QStringLiteral("about-rights.txt")),
        red);
    label1->setGeometry(twipsRect(750, 390, 4545, 1215));
    label1->setWordWrap(true);

    QLabel *label2 = addLabel(this, "Label2", windowCaption(), black);
    label2->setFont(verdana(12, true));
    // Only moved, then sized to its text by adjustSize after the 12-point bold font is set; sizing
    // it first would fit it to the dialog font.
    label2->move(twips(750), twips(120));
    label2->adjustSize();

    auto *lblCobrand = new LinkLabel(QStringLiteral("lblCobrand"), QStringLiteral("Click here for more details"), this);
    lblCobrand->setFont(verdana(8.25, false, true));
    lblCobrand->move(twips(3000), twips(2655));
    lblCobrand->adjustSize();
    connect(lblCobrand, &LinkLabel::clicked, this, [] { modHelp::OpenFullyBrandedPage(); });

    QLabel *label3 = addLabel(this, "Label3",
                              QStringLiteral("Home Business Opportunity. Start your own Internet business and "
                                             "make money online. Get this software fully branded for your website."),
                              darkRed);
    label3->setGeometry(twipsRect(90, 2040, 5205, 615));
    label3->setFont(verdana(8.25, true));
    label3->setWordWrap(true);

    auto *lblHomePage = new LinkLabel(QStringLiteral("lblHomePage"),
                                      QStringLiteral("Click here to visit http://") + catalogue::forumWwwHost(), this);
    lblHomePage->setFont(verdana(8.25, false, true));
    lblHomePage->move(twips(1245), twips(1605));
    lblHomePage->adjustSize();
    connect(lblHomePage, &LinkLabel::clicked, this, [] { modHelp::OpenForumHomePage(); });

    auto *line2 = new QFrame(this);
    line2->setObjectName(QStringLiteral("Line2"));
    // A 2-pixel rule centred on twips(3270) = 218, starting at twips(-60) = -4 and twips(7260) =
    // 484 pixels wide, so it runs past both edges of the 358-pixel dialog.
    line2->setGeometry(twips(-60), twips(3270) - 1, twips(7200 + 60), 2);
    setColours(line2, red, red);

    // Keyboard focus starts on OK when the dialog opens.
    cmdOK->setFocus();
}

frmAbout::~frmAbout() = default;

}  // namespace kavo
