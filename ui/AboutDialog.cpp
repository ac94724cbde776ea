#include "AboutDialog.h"

#include "LinkLabel.h"
#include "Look.h"
#include "Mirroring.h"
#include "PageOpener.h"
#include "resources/Product.h"
#include "Rule.h"
#include "TextFit.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QLabel>
#include <QPushButton>

namespace kavo {

namespace {

// Plain text keeps a translated string from being read as rich text; each call makes a new child
// owned by `parent`.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    setTextColour(label, colour);
    return label;
}

// The caption fixes the width through adjustSize, so a translation can make the link wider than
// the English one; the callers check this afterwards.
LinkLabel *addLink(QWidget *parent, const char *name, const QString &text, QPoint topLeftTwips)
{
    auto *link = new LinkLabel(QLatin1String(name), text, parent);
    link->setFont(verdana(8.25, Weight::Regular, Underline::Yes));
    link->move(twips(topLeftTwips.x()), twips(topLeftTwips.y()));
    link->adjustSize();
    return link;
}

}  // namespace

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | fixedFrame)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(product::windowCaption());
    setWindowIcon(applicationIcon());
    setFont(verdana(8.25));
    setColours(this, Qt::black, Qt::white);
    // Every geometry below is given in twips inside this fixed box of 5370 by 3765 twips.
    setFixedSize(twips(5370), twips(3765));
    centreWhenFirstShown(this);

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setGeometry(twipsRect(4035, 3360, 1260, 345));
    ok->setFont(verdana(8.25, Weight::Bold));
    useDesktopColours(ok);
    ok->setDefault(true);  // Enter; Esc closes a QDialog by itself
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("picIcon"));
    icon->setGeometry(twipsRect(90, 120, 480, 480));
    icon->setPixmap(applicationIcon().pixmap(32, 32));
    icon->setAccessibleName(product::title());

    // The description spans x 750 to 5295 twips, the same right edge as the offer and the forum
    // link.
    QLabel *description = addLabel(
        this, "Label1",
        //: %1 is the copyright line, as "Copyright 2026 Tessaline Software".
        tr("Kavo Zizurizedu Vezidozido is a  numerology based oracle that gives you a reading "
           "based on the number patterns of the dice. The final result takes into consideration "
           "the dice cast for the past, present and future. %1, free under the MIT licence.")
            .arg(product::copyright()),
        Qt::red);
    description->setGeometry(twipsRect(750, 390, 4545, 1215));
    description->setWordWrap(true);

    QLabel *name = addLabel(this, "Label2", product::windowCaption(), Qt::black);
    // The font is set before adjustSize so that the size is measured with the 12-point bold face.
    name->setFont(verdana(12, Weight::Bold));
    name->move(twips(750), twips(120));
    name->adjustSize();

    // The link under the business offer leads to the full-branding page.
    LinkLabel *moreDetails = addLink(this, "lblCobrand", tr("Click here for more details"), {3000, 2655});
    // A longer caption than the English one ends where the offer above it
    // ends, rather than past the edge of the box.
    const int offerRight = twips(90 + 5205);
    // For example, a caption wider than offerRight minus twips(3000) would run past the right
    // edge, so it is moved left to end at offerRight, even if it then starts left of 3000.
    if (moreDetails->geometry().right() > offerRight)
        moreDetails->move(offerRight - moreDetails->width(), moreDetails->y());
    connect(moreDetails, &LinkLabel::clicked, this, [] { PageOpener::open(Page::FullyBranded); });

    // The offer runs from 2040 to 2655 twips (2040 + 615), so it ends exactly where the link below
    // it begins.
    QLabel *offer = addLabel(this, "Label3",
                             tr("Home Business Opportunity. Start your own Internet business and "
                                "make money online. Get this software fully branded for your website."),
                             Colour::darkRed);
    offer->setGeometry(twipsRect(90, 2040, 5205, 615));
    offer->setFont(verdana(8.25, Weight::Bold));
    offer->setWordWrap(true);

    LinkLabel *homePage = addLink(this, "lblHomePage",
                                  //: %1 is the forum's address, as www.kavolab.example.
                                  tr("Click here to visit http://%1").arg(PageCatalogue::forumWwwHost()),
                                  {1245, 1605});
    connect(homePage, &LinkLabel::clicked, this, [] { PageOpener::open(Page::ForumHome); });
    // A long caption or forum domain may take the width under the
    // description and the line above the business offer.
    fitText(homePage, twipsRect(750, 1605, 4545, 435), QStringLiteral("http://") + PageCatalogue::forumWwwHost());

    auto *line = new Rule(QStringLiteral("Line2"), Qt::red, this);
    // The rule runs from -60 twips to 7200 twips, past both edges of the 5370-twip box, so no gap
    // shows at either end. It is two pixels high, placed one pixel above twips(3270).
    line->setGeometry(twips(-60), twips(3270) - 1, twips(7200 + 60), 2);

    // This comes after every child is placed, so that every one of them is mirrored.
    mirrorForLayoutDirection(this);
    ok->setFocus();
}

AboutDialog::~AboutDialog() = default;

}  // namespace kavo
