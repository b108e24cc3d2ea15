#pragma once

#include "shell/theme/NimbiColorUtils.h"
#include "shell/theme/NimbiFilterUtils.h"
#include "shell/theme/NimbiIconFactory.h"

#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

namespace nimbi::shell {

// The theme singletons of the module "Nimbi.Theme" 1.0. They are declared here, beside
// their classes, because two of them have a public constructor that only their own
// getInstance() may use: QML would make a second instance with it when the class itself
// carried QML_SINGLETON, while a declaration's own create() takes precedence.
struct NimbiColorUtilsQml {
    Q_GADGET
    QML_FOREIGN(nimbi::shell::NimbiColorUtils)
    QML_NAMED_ELEMENT(NimbiColorUtils)
    QML_SINGLETON

public:
    static NimbiColorUtils* create(QQmlEngine* engine, QJSEngine* js) {
        return NimbiColorUtils::create(engine, js);
    }
};

struct NimbiIconFactoryQml {
    Q_GADGET
    QML_FOREIGN(nimbi::shell::NimbiIconFactory)
    QML_NAMED_ELEMENT(NimbiIconFactory)
    QML_SINGLETON

public:
    static NimbiIconFactory* create(QQmlEngine* engine, QJSEngine* js) {
        return NimbiIconFactory::create(engine, js);
    }
};

// One set of presets per engine, owned by it.
struct NimbiFilterUtilsQml {
    Q_GADGET
    QML_FOREIGN(nimbi::shell::NimbiFilterUtils)
    QML_NAMED_ELEMENT(NimbiFilterUtils)
    QML_SINGLETON

public:
    static NimbiFilterUtils* create(QQmlEngine*, QJSEngine*) { return new NimbiFilterUtils(); }
};

// Registers the module "Nimbi.Theme" 1.0 (the three singletons above).
void registerThemeQmlTypes();

}  // namespace nimbi::shell
