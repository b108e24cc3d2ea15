/*
 * Puts questions about the hosting page to one shared bridge and builds addresses from its
 * answers. Each getter sends a fixed expression through ask, which looks the bridge up anew every
 * time, so a newly installed bridge answers from the next question on.
 */
#include "framework/vorp/util/HTTPUtil.h"
#include <QStringList>

namespace nimbi::framework {

namespace {

class NoPageBridge final : public PageBridge {
public:
    QString evaluate(const QString&) override { return QString(); }
};

std::shared_ptr<PageBridge>& currentBridge() {
    static std::shared_ptr<PageBridge> bridge = std::make_shared<NoPageBridge>();
    return bridge;
}

QString ask(const char* expression) {
    return HTTPUtil::pageBridge().evaluate(QString::fromLatin1(expression));
}

}  // namespace

void HTTPUtil::setPageBridge(std::shared_ptr<PageBridge> bridge) {
    // A null bridge is replaced at once, because pageBridge() dereferences whatever is held.
    currentBridge() = bridge ? std::move(bridge) : std::make_shared<NoPageBridge>();
}

PageBridge& HTTPUtil::pageBridge() {
    return *currentBridge();
}

QString HTTPUtil::getHostName() {
    return ask("window.location.hostname.toString");
}
QString HTTPUtil::getContext() {
    return ask("window.location.pathname.toString");
}
QString HTTPUtil::getPort() {
    return ask("window.location.port.toString");
}
QString HTTPUtil::getUrl() {
    return ask("window.location.href.toString");
}
QString HTTPUtil::getProtocol() {
    return ask("window.location.protocol.toString");
}

QString HTTPUtil::getParameterValue(const QString& name) {
    QString query = ask("window.location.search.toString");
    if (query.isNull()) return QString();
    if (query.startsWith(QLatin1Char('?'))) query.remove(0, 1);
    // The name must match the whole key of an item: "userid=7" is no value for "id".
    const QString key = name + QLatin1Char('=');
    const auto items = query.split(QLatin1Char('&'));
    for (const QString& item : items) {
        // The first match wins: for "?id=7&id=8" the name "id" gives "7".
        if (item.startsWith(key)) return QStringLiteral("") + item.mid(key.size());
    }
    return QString();
}

QString HTTPUtil::fullUrlPath(const QString& path) {
    const QString port = getPort();
    // The protocol must bring its own colon, as location.protocol does ("https:"), since only the
    // slashes are added. A port of "8443" adds ":8443" after the host; an empty one leaves out the
    // colon too.
    QString url = getProtocol() + QStringLiteral("//") + getHostName();
    if (!port.isEmpty()) url += QLatin1Char(':') + port;
    return url + QLatin1Char('/') + WEB_CONTEXT + QLatin1Char('/') + path;
}

}  // namespace nimbi::framework
