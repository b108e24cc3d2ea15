#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace nimbi::framework {

class TarvelNotification;

// The runtime's error number of a type coercion that failed: an argument given to a
// callback that cannot take it.
inline constexpr int TYPE_COERCION_FAILED = 1034;

// A type error with the runtime's error number.
class TypeError : public std::runtime_error {
public:
    TypeError(int errorID, const QString& message)
        : std::runtime_error(message.toStdString()), m_errorID(errorID) {}
    int errorID() const { return m_errorID; }

private:
    int m_errorID;
};

namespace detail {

template <typename F>
struct CallableArgument : CallableArgument<decltype(&F::operator())> {};
template <typename C, typename R, typename A>
struct CallableArgument<R (C::*)(A) const> {
    using type = A;
};
template <typename C, typename R, typename A>
struct CallableArgument<R (C::*)(A)> {
    using type = A;
};
template <typename R, typename A>
struct CallableArgument<R (*)(A)> {
    using type = A;
};
template <typename R, typename A>
struct CallableArgument<R(A)> {
    using type = A;
};

[[noreturn]] void throwCoercionFailed(const QVariant& argument, const char* parameterType);
// The request object a variant holds, or nullptr.
TarvelNotification* requestOf(const QVariant& argument);

// Converts the untyped argument to what a callback of parameter type T takes, or throws
// the type error numbered 1034.
template <typename T>
T coerce(const QVariant& argument) {
    if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>) {
        using Class = std::remove_cv_t<std::remove_pointer_t<T>>;
        if (argument.isNull()) return nullptr;
        if constexpr (std::is_polymorphic_v<Class>) {
            if (TarvelNotification* request = requestOf(argument)) {
                if (auto* typed = dynamic_cast<T>(request)) return typed;
                throwCoercionFailed(argument, QMetaType::fromType<T>().name());
            }
        }
        if constexpr (std::is_base_of_v<QObject, Class>) {
            if (argument.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
                if (auto* typed = qobject_cast<T>(argument.value<QObject*>())) return typed;
            }
        }
        if (argument.metaType() == QMetaType::fromType<T>()) return argument.value<T>();
        throwCoercionFailed(argument, QMetaType::fromType<T>().name());
    } else {
        // A missing value takes the parameter type's default, as the runtime does.
        if (!argument.isValid()) return T{};
        if (argument.metaType() == QMetaType::fromType<T>()) return argument.value<T>();
        throwCoercionFailed(argument, QMetaType::fromType<T>().name());
    }
}

}  // namespace detail

// A function of exactly one untyped argument, as callbacks and handlers of requests are.
// The parameter type of the wrapped function says what it takes:
// - `const QVariant&` (or QVariant): any value;
// - a pointer to a request class (TarvelNotification*, CG3Event*, a message class, or
//   ITarvelNotification*): a request of that class;
// - a pointer to a QObject class: an object of that class;
// - any other type T: a value holding exactly a T (a missing value gives T's default).
// Called with an argument it cannot take, it throws TypeError numbered 1034.
//
// Copies share one identity: handler lists find and remove a callback by that identity.
class NotificationCallback {
public:
    NotificationCallback() = default;

    template <typename F,
              typename = std::enable_if_t<!std::is_same_v<std::decay_t<F>, NotificationCallback>>>
    NotificationCallback(F function) {
        using Argument = typename detail::CallableArgument<std::decay_t<F>>::type;
        using Value = std::remove_cv_t<std::remove_reference_t<Argument>>;
        if constexpr (std::is_same_v<Value, QVariant>) {
            m_call = std::make_shared<Call>(
                [f = std::move(function)](const QVariant& argument) { f(argument); });
        } else {
            m_call = std::make_shared<Call>([f = std::move(function)](const QVariant& argument) {
                f(detail::coerce<Value>(argument));
            });
        }
    }

    void operator()(const QVariant& argument) const {
        if (m_call) (*m_call)(argument);
    }

    explicit operator bool() const { return static_cast<bool>(m_call); }
    friend bool operator==(const NotificationCallback& a, const NotificationCallback& b) {
        return a.m_call == b.m_call;
    }

private:
    using Call = std::function<void(const QVariant&)>;
    std::shared_ptr<Call> m_call;
};

}  // namespace nimbi::framework
