#pragma once

#include "framework/notification/TarvelNotification.h"

#include <QObject>

namespace nimbi::shell {

// The tutorial's model: the dispatch function only.
class TutoPM : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE explicit TutoPM(QObject* parent = nullptr) : QObject(parent) {}

    framework::DispatchFunction dispatcher;
};

}  // namespace nimbi::shell
