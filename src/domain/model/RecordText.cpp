/*
 * Turns a field value into debugging text, calling a record's toString by name through the
 * meta-object system so that no record class has to be included.
 */
#include "domain/model/RecordText.h"

#include "domain/model/RecordField.h"

#include <QMetaObject>

namespace nimbi::domain::text {

QString of(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QStringLiteral("null");
    if (value.metaType() == QMetaType::fromType<field::RecordPtr>() ||
        value.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        QObject* object = field::objectOf(value);
        if (!object) return QStringLiteral("null");
        QString out;
        // The call fails when the class has no invokable toString returning a QString, and the
        // class name is used instead. The direct connection runs it at once, so out is filled on
        // return.
        if (QMetaObject::invokeMethod(object, "toString", Qt::DirectConnection,
                                      Q_RETURN_ARG(QString, out))) {
            return out;
        }
        return QString::fromLatin1(object->metaObject()->className());
    }
    if (value.metaType() == QMetaType::fromType<double>()) {
        return field::numberText(value.toDouble());
    }
    return value.toString();
}

}  // namespace nimbi::domain::text
