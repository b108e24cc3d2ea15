#pragma once

#include <QString>

#include <memory>

namespace nimbi::framework {

// Evaluates a named expression in the web page that hosts the program and gives back its
// text, or a null QString when the page gives none.
class PageBridge {
public:
    virtual ~PageBridge() = default;
    virtual QString evaluate(const QString& expression) = 0;
};

// Questions about the hosting page's location, and addresses under the server's web
// application. The app runs without a hosting page: the default bridge answers none to
// every question; tests and embedders install their own with setPageBridge.
class HTTPUtil {
public:
    static inline const QString WEB_CONTEXT = QStringLiteral("qarweb");

    static QString getHostName();
    static QString getContext();
    static QString getPort();
    static QString getUrl();
    static QString getProtocol();
    // The value of the query parameter whose name is exactly `name`, undecoded; a null
    // QString when the page has no query or no item of that name.
    static QString getParameterValue(const QString& name);
    // protocol "//" host [":" port] "/" WEB_CONTEXT "/" path
    static QString fullUrlPath(const QString& path = QString());

    // Installs the bridge that answers the questions; null restores the default one.
    static void setPageBridge(std::shared_ptr<PageBridge> bridge);
    static PageBridge& pageBridge();
};

}  // namespace nimbi::framework
