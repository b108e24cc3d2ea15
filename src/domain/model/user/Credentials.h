#pragma once

#include "domain/model/RecordField.h"

namespace nimbi::domain {

// The remembered sign-in that the local store gives back to the sign-in
// screen. It never travels; the password comes from the secure credential
// store and is never logged.
class Credentials : public QObject {
    Q_OBJECT
    NIMBI_FIELD(QString, username, setUsername)
    NIMBI_FIELD(QString, password, setPassword)
    NIMBI_FIELD(QString, langage, setLangage)
    NIMBI_FIELD(QString, brandName, setBrandName)

public:
    Q_INVOKABLE explicit Credentials(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace nimbi::domain
