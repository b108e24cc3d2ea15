#pragma once

#include "domain/model/IId.h"
#include "domain/model/IdentityField.h"
#include "domain/model/RecordField.h"

namespace nimbi::domain {

// Base of every record with a numeric id. `id` is -1 while the record has none;
// `idField` holds the composite key of records keyed by several fields;
// `metaClass` travels with the record as received.
class AbstractEntity : public QObject, public IId {
    Q_OBJECT
    NIMBI_FIELD_INIT(double, id, setId, -1.0)
    NIMBI_RECORD_FIELD(IdentityField, idField, setIdField)
    NIMBI_LIST_FIELD(metaClass, setMetaClass)

public:
    Q_INVOKABLE explicit AbstractEntity(QObject* parent = nullptr);

    // id() and setId() above implement IId.

    // The keys of the given entities that have one, in list order.
    static QVariantList getPKs(const QVariant& entities);

    // Property-by-property comparison with another record: every readable
    // property that both classes have is compared; records and lists of
    // records by identity of the objects they hold, other values by value.
    // True when at least one property was compared and all were equal.
    Q_INVOKABLE virtual bool equals(const QObject* other) const;
};

}  // namespace nimbi::domain
