#pragma once

#include <QObject>

#include <functional>

namespace nimbi::container::detail {

// Calls a function each time its slot is triggered; lets a property's NOTIFY signal,
// known only as a QMetaMethod, reach a function. Lives as long as its parent.
class PropertyRelay : public QObject {
    Q_OBJECT
public:
    PropertyRelay(QObject* parent, std::function<void()> function)
        : QObject(parent), function_(std::move(function)) {}

public slots:
    void fire() {
        if (function_) function_();
    }

private:
    std::function<void()> function_;
};

}  // namespace nimbi::container::detail
