#pragma once

#include "domain/model/filters/AbstractFilter.h"

namespace nimbi::domain {

// The filter of the network-information request: the language, the day, and
// the codeInformation (ints) of the items the asking list already holds. It
// carries no credentials.
class InformationFilter : public AbstractFilter {
    Q_OBJECT
    NIMBI_FIELD(QString, langue, setLangue)
    NIMBI_FIELD(QDateTime, date, setDate)
    NIMBI_LIST_FIELD(infosTpsIds, setInfosTpsIds)

public:
    Q_INVOKABLE explicit InformationFilter(QObject* parent = nullptr) : AbstractFilter(parent) {}
};

}  // namespace nimbi::domain
