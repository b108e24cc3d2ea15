#pragma once

#include "domain/commands/SingletonError.h"
#include "framework/notification/ITarvelNotification.h"
#include "framework/notification/TarvelNotification.h"

#include <QLoggingCategory>
#include <QSharedPointer>

#include <memory>

namespace nimbi::domain {

Q_DECLARE_LOGGING_CATEGORY(lcFacade)

namespace detail {
// Sends `message` through `dispatch`; without one it says so and sends nothing, since
// nobody would ever answer the request.
void sendThrough(const char* facade, bool madeByGetInstance,
                 const framework::DispatchFunction& dispatch,
                 const framework::TarvelNotificationPtr& message);
}  // namespace detail

// What the five facades share: one instance per class, reached by getInstance. The
// configuration creates it, and the container gives it the dispatch function; an
// instance that getInstance had to create itself has none.
template <class T>
class ServiceFacade {
public:
    // The container's message dispatch function.
    framework::DispatchFunction dispatch;

    // The one instance; created here (without a dispatch function) when there is none.
    static T* getInstance() {
        if (!instance_) {
            orphan().reset(new T);
            madeByGetInstance_ = true;
        }
        return static_cast<T*>(instance_);
    }

    ServiceFacade(const ServiceFacade&) = delete;
    ServiceFacade& operator=(const ServiceFacade&) = delete;

protected:
    // Throws SingletonError when an instance of T exists already.
    explicit ServiceFacade(const char* name) : name_(name) {
        if (instance_) throw SingletonError();
        instance_ = this;
        madeByGetInstance_ = false;
    }
    ~ServiceFacade() {
        if (instance_ == this) instance_ = nullptr;
    }

    template <class M>
    framework::ITarvelNotificationPtr send(const QSharedPointer<M>& message) {
        detail::sendThrough(name_, madeByGetInstance_ && instance_ == this, dispatch, message);
        return message;
    }

private:
    static std::unique_ptr<T>& orphan() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    static inline ServiceFacade* instance_ = nullptr;
    static inline bool madeByGetInstance_ = false;
    const char* name_;
};

}  // namespace nimbi::domain
