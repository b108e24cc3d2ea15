#pragma once

#include <QString>
#include <QVariantList>

class QObject;

namespace nimbi::shell {

class Nimbi;

// What the main application and the frame see of the navigation controller:
// the server-error text, the application it controls, the id of the screen
// on display and the items of the tab menu. The container finds the
// controller by this type.
class INavigationController {
public:
    virtual ~INavigationController() = default;

    virtual QString serverErrorMessage() const = 0;
    virtual void setController(Nimbi* application) = 0;
    virtual void setCurrentViewID(const QString& viewID) = 0;
    // The menu's items (MenuBarItemVO objects); a new list each time they are
    // rebuilt.
    virtual QVariantList buttonBarDataProvider() const = 0;
    virtual void setButtonBarDataProvider(const QVariantList& items) = 0;

    // The controller as a QObject, for bindings and signals.
    virtual QObject* object() = 0;
};

}  // namespace nimbi::shell
