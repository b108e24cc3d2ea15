#pragma once

#include "domain/model/AbstractCodeEtLibelleBO.h"

namespace nimbi::domain {

// A consultation kind of the shipment search: the text shown for it and its
// code. The app builds these itself; code and libelle stay missing.
class TypeConsultation : public AbstractCodeEtLibelleBO {
    Q_OBJECT
    NIMBI_FIELD(QString, label, setLabel)
    NIMBI_FIELD(QString, value, setValue)

public:
    static inline const QString TYPE_ALL = QStringLiteral("ALL");
    static inline const QString TYPE_EC = QStringLiteral("EC");
    static inline const QString TYPE_ALAN = QStringLiteral("ALAN");
    static inline const QString TYPE_DA = QStringLiteral("DA");

    Q_INVOKABLE explicit TypeConsultation(QObject* parent = nullptr)
        : AbstractCodeEtLibelleBO(parent) {}
};

}  // namespace nimbi::domain
