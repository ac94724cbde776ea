#include "BrandStrip.h"

#include "LinkLabel.h"
#include "Look.h"
#include "Twips.h"

namespace kavo {

namespace {

LinkLabel *brandLabel(const char *name, const QString &caption, QWidget *strip)
{
    auto *label = new LinkLabel(QLatin1String(name), caption, strip);
    label->setGeometry(twipsRect(120, 165, 8625, 615));
    label->setFont(verdana(8.25, Weight::Bold, Underline::Yes));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    setColours(label, Qt::white, Qt::black);  // opaque: only the label in front shows
    return label;
}

}  // namespace

BrandStrip::BrandStrip(QWidget *parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("fraFullBrand"));
    setGeometry(twipsRect(45, 4800, 8865, 855));
    setPanelColours(this, Qt::white);

    // Built in this order on purpose: the later sibling lies in front, so
    // the full-brand label covers the co-brand label until the start-up
    // rotation says otherwise.
    m_coBrand = brandLabel(
        "lblCobrand",
        tr("Co-brand this software for your site.  Increase loyalty and traffic to your site. "
           "Put your site's name &  link here. See \"Help\" for details. "
           "Click Here for more info on co-branding."),
        this);
    m_fullBrand = brandLabel(
        "lblFullBrand",
        tr("Home Business Opportunity. Start your own Internet business and make money online. "
           "Get this software fully branded for your website. Click here for more details."),
        this);
}

}  // namespace kavo
