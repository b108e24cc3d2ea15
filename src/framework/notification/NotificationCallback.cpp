/*
 * Backs the argument coercion of callbacks: it recognizes a variant that holds a request and words
 * the type error for an argument that does not fit.
 */
#include "framework/notification/NotificationCallback.h"

#include "framework/notification/TarvelNotification.h"

namespace nimbi::framework::detail {

namespace {

QString typeNameOf(const QVariant& argument) {
    if (!argument.isValid()) return QStringLiteral("undefined");
    // A null request pointer fails this test and is named by its pointer type below.
    if (TarvelNotification* request = requestOf(argument))
        return QStringLiteral("request \"%1\"").arg(request->name());
    return QString::fromLatin1(argument.metaType().name());
}

}  // namespace

void throwCoercionFailed(const QVariant& argument, const char* parameterType) {
    throw TypeError(TYPE_COERCION_FAILED,
                    QStringLiteral("Error #1034: Type Coercion failed: cannot convert %1 to %2.")
                        .arg(typeNameOf(argument), QString::fromLatin1(parameterType)));
}

TarvelNotification* requestOf(const QVariant& argument) {
    // The stored type must match exactly; asVariant() stores the base pointer, so requests of
    // subclasses match too.
    if (argument.metaType() != QMetaType::fromType<TarvelNotification*>()) return nullptr;
    return argument.value<TarvelNotification*>();
}

}  // namespace nimbi::framework::detail
