#pragma once

#include <QMetaType>
#include <QString>

namespace nimbi::container {

// What the error handlers of a selector receive when a command could not start its
// request (its `execute` threw, or it started no call): the error's text.
struct ExecutionError {
    Q_GADGET
    Q_PROPERTY(QString message MEMBER message)
public:
    QString message;

    friend bool operator==(const ExecutionError&, const ExecutionError&) = default;
};

}  // namespace nimbi::container

Q_DECLARE_METATYPE(nimbi::container::ExecutionError)
