/*
 * A new record has smsId 0 and empty, not missing, texts, so setting those same values on it emits
 * no signal.
 */
#pragma once

#include "domain/model/AbstractEntity.h"

namespace nimbi::domain {

// The SMS behind a consignee notice.
class SMS : public AbstractEntity {
    Q_OBJECT
    NIMBI_FIELD(int, smsId, setSmsId)
    NIMBI_FIELD_INIT(QString, numTel, setNumTel, field::emptyText())
    NIMBI_FIELD_INIT(QString, message, setMessage, field::emptyText())

public:
    Q_INVOKABLE explicit SMS(QObject* parent = nullptr) : AbstractEntity(parent) {}
};

}  // namespace nimbi::domain
