#pragma once

#include <QUrl>

namespace nimbi::runtime {

// What the app asks of the system outside its window: open a web page in the
// browser, end the application. Tests install their own implementation with
// setSystemServices() and see what was asked.
class SystemServices {
public:
    virtual ~SystemServices() = default;

    // Opens an http or https address in the browser; any other scheme is refused
    // (the addresses are built from settings and server data). Returns whether
    // the system took it.
    virtual bool openUrl(const QUrl& url);
    // Ends the application's event loop with the given code.
    virtual void exit(int code = 0);
};

// The services in use: the system's own unless a replacement is installed.
SystemServices& systemServices();
// Installs `services` (not owned; it must outlive its use); nullptr restores the
// system's own.
void setSystemServices(SystemServices* services);

}  // namespace nimbi::runtime
