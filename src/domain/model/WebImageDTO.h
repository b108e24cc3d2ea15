#pragma once

#include "domain/model/AbstractEntity.h"

namespace nimbi::domain {

// A reference to an image of a shipment.
class WebImageDTO : public AbstractEntity {
    Q_OBJECT
    NIMBI_FIELD(QString, imgRefuniq1, setImgRefuniq1)
    NIMBI_FIELD(QDateTime, imgTimest, setImgTimest)
    NIMBI_FIELD(QString, imgTypimage, setImgTypimage)
    NIMBI_FIELD(QString, imgUrl, setImgUrl)

public:
    Q_INVOKABLE explicit WebImageDTO(QObject* parent = nullptr) : AbstractEntity(parent) {}
};

}  // namespace nimbi::domain
