#pragma once

#include "platform/events/Event.h"

#include <QMetaType>
#include <QObject>
#include <QSharedPointer>
#include <QVariant>

#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <type_traits>

namespace nimbi::container {

using MessagePtr = QSharedPointer<events::Event>;

namespace detail {

// The parameter types of a callable (a lambda, a function pointer or a function object
// with one non-template call operator).
template <class F>
struct CallableTraits : CallableTraits<decltype(&std::decay_t<F>::operator())> {};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...) const> {
    using Arguments = std::tuple<A...>;
};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...)> {
    using Arguments = std::tuple<A...>;
};
template <class R, class... A>
struct CallableTraits<R (*)(A...)> {
    using Arguments = std::tuple<A...>;
};

template <class F, std::size_t I>
using ArgumentOf = std::tuple_element_t<I, typename CallableTraits<F>::Arguments>;
template <class F>
inline constexpr std::size_t arityOf = std::tuple_size_v<typename CallableTraits<F>::Arguments>;

template <class T>
struct IsSharedPointer : std::false_type {};
template <class T>
struct IsSharedPointer<QSharedPointer<T>> : std::true_type {
    using Element = T;
};

// Whether an answer counts as null: nothing, a null pointer or an empty shared pointer.
bool isNullAnswer(const QVariant& answer);
// The object an answer holds as a QObject pointer or a shared QObject, or nullptr.
QObject* objectOf(const QVariant& answer);
// The answer as a 32-bit integer when it is a whole number in range (an integer of any
// width, or an integral double, as counts arrive on the wire).
std::optional<int> integralOf(const QVariant& answer);

}  // namespace detail

// How a handler's message parameter is taken from a dispatched message: `M&`, `M*` or
// `QSharedPointer<M>` (const or not). A message of another class gives nothing, so the
// handler is skipped; a handler for a base class receives every derived class.
template <class P>
struct MessageArgument {
    using Plain = std::remove_cvref_t<P>;
    static_assert(std::is_pointer_v<Plain> || std::is_reference_v<P> ||
                      detail::IsSharedPointer<Plain>::value,
                  "a message parameter is M&, M* or QSharedPointer<M>");

    static auto from(const MessagePtr& message) {
        if constexpr (detail::IsSharedPointer<Plain>::value) {
            using M = typename detail::IsSharedPointer<Plain>::Element;
            return message.template dynamicCast<M>();
        } else if constexpr (std::is_pointer_v<Plain>) {
            return dynamic_cast<Plain>(message.data());
        } else {
            return dynamic_cast<std::remove_reference_t<P>*>(message.data());
        }
    }
    template <class S>
    static bool accepted(const S& stored) {
        return static_cast<bool>(stored);
    }
    template <class S>
    static decltype(auto) pass(const S& stored) {
        if constexpr (std::is_reference_v<P> && !detail::IsSharedPointer<Plain>::value)
            return *stored;
        else
            return stored;
    }
};

// How a result or error handler's first parameter is taken from an answer. A null answer
// passes to every handler (as nullptr, an empty pointer or the type's default); any
// other answer passes only when it is of the parameter's type:
// - `QVariant`: anything;
// - `X*` for a QObject class X: an object of class X or a derived class (held as a
//   QObject pointer or a shared QObject);
// - `QSharedPointer<X>`: a shared object of class X or a derived class;
// - `int`: a whole number in the 32-bit range, integral doubles included;
// - any other type: a value of exactly that type.
template <class A, class Enable = void>
struct AnswerType {
    static std::optional<A> from(const QVariant& answer) {
        if (detail::isNullAnswer(answer)) return A{};
        if (answer.metaType() == QMetaType::fromType<A>()) return answer.value<A>();
        return std::nullopt;
    }
};

template <>
struct AnswerType<QVariant> {
    static std::optional<QVariant> from(const QVariant& answer) { return answer; }
};

template <>
struct AnswerType<int> {
    static std::optional<int> from(const QVariant& answer) {
        if (detail::isNullAnswer(answer)) return 0;
        return detail::integralOf(answer);
    }
};

template <class X>
struct AnswerType<X*, std::enable_if_t<std::is_base_of_v<QObject, X>>> {
    static std::optional<X*> from(const QVariant& answer) {
        if (detail::isNullAnswer(answer)) return static_cast<X*>(nullptr);
        if (X* typed = qobject_cast<X*>(detail::objectOf(answer))) return typed;
        return std::nullopt;
    }
};

template <class X>
struct AnswerType<QSharedPointer<X>, std::enable_if_t<std::is_base_of_v<QObject, X>>> {
    static std::optional<QSharedPointer<X>> from(const QVariant& answer) {
        if (detail::isNullAnswer(answer)) return QSharedPointer<X>();
        if (answer.metaType() == QMetaType::fromType<QSharedPointer<X>>())
            return answer.value<QSharedPointer<X>>();
        if (answer.metaType() == QMetaType::fromType<QSharedPointer<QObject>>()) {
            if (auto typed = qSharedPointerObjectCast<X>(answer.value<QSharedPointer<QObject>>()))
                return typed;
        }
        return std::nullopt;
    }
};

}  // namespace nimbi::container
