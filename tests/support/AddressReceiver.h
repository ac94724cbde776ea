#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace kavo::testing {

// Receives what the real desktop seam hands to the browser, once installed
// with QDesktopServices::setUrlHandler(scheme, receiver, "handle").
class AddressReceiver : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> received;

public slots:
    void handle(const QUrl &url) { received.append(url); }
};

}  // namespace kavo::testing
