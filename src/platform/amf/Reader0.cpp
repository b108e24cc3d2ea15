/*
 * Decodes AMF0 by recursive descent: readValue picks a branch by the marker byte, and containers
 * call it again for their members, mostly through readPairs. A container takes its slot in the
 * reference table before its members are read, so indexes follow the order in which containers
 * start. The slot stays open until the container is complete, which is how a reference back into
 * an unfinished one is noticed.
 */
#include "platform/amf/Reader0.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <cmath>

#include "platform/amf/ByteInput.h"
#include "platform/amf/StringCodec.h"

namespace nimbi::amf {

Q_DECLARE_LOGGING_CATEGORY(lcDecode)

Reader0::Reader0(QByteArrayView data, const Options& options)
    : own_(std::make_unique<ByteInput>(data, options)), in_(own_.get()), amf3_(*in_) {}

// Shares the caller's input, which must outlive this reader; own_ stays empty.
Reader0::Reader0(ByteInput& input) : in_(&input), amf3_(input) {}

// Defined here because destroying own_ needs the complete ByteInput type, which the header only
// declares.
Reader0::~Reader0() = default;

QVariant Reader0::read() {
    return readValue();
}
qsizetype Reader0::position() const {
    return in_->pos();
}
bool Reader0::atEnd() const {
    return in_->atEnd();
}

// Both tables are emptied, but the input position stays, so reading continues with indexes counted
// from zero.
void Reader0::reset() {
    objects_.clear();
    amf3_.reset();
}

QString Reader0::readUtf8(qsizetype len) {
    if (len == 0) return QStringLiteral("");
    const unsigned char* p = in_->take(len);
    // Text is held as UTF-16, and UTF-8 needs at least one byte per UTF-16 unit, so 10 bytes of
    // input are charged as 20.
    in_->charge(2 * len);
    return StringCodec::decode(p, len);
}

// Name/value pairs up to the end marker 00 00 09.
template <class Sink>
void Reader0::readPairs(Sink&& sink) {
    for (;;) {
        QString name = readUtf8(in_->u16());
        // A zero-length name must be followed by the end byte, so a member with an empty name is
        // rejected.
        if (name.isEmpty()) {
            const qsizetype at = in_->pos();
            if (in_->u8() != 0x09)
                in_->failAt(at, DecodeError::BadValue,
                            QStringLiteral("object end marker expected"));
            return;
        }
        sink(name, readValue());
    }
}

QVariant Reader0::readValue() {
    const qsizetype start = in_->pos();
    in_->charge(16);
    const quint8 marker = in_->u8();
    switch (marker) {
        case 0x00:
            return in_->f64();
        case 0x01:
            return in_->u8() != 0;
        case 0x02:
            return readUtf8(in_->u16());
        case 0x0C:
        case 0x0F: {
            quint32 len = in_->u32();
            in_->need(len);
            return readUtf8(len);
        }
        case 0x05:
            return null();
        case 0x06:
        case 0x0D:  // "unsupported": no value
            return QVariant();
        case 0x07: {
            quint16 index = in_->u16();
            if (index >= objects_.size())
                in_->failAt(
                    start, DecodeError::BadReference,
                    QStringLiteral("object reference %1 of %2").arg(index).arg(objects_.size()));
            const Slot& slot = objects_[index];
            if (!slot.open) return slot.value;
            // An object still being read is handed out as a weak pointer, so that a cycle does not
            // keep itself alive. Open maps and arrays have an empty slot value and fail below:
            // they are plain values and cannot contain themselves.
            if (slot.value.metaType() == QMetaType::fromType<ObjectPtr>())
                return QVariant::fromValue(WeakObjectPtr(slot.value.value<ObjectPtr>()));
            in_->failAt(start, DecodeError::UnsupportedCycle,
                        QStringLiteral("object reference %1 points into itself").arg(index));
        }
        case 0x0B: {
            double ms = in_->f64();
            in_->u16();  // time zone: not used
            // Tested before the cast, which is undefined for NaN or a number outside qint64. The
            // bound is 100 million days of 86,400,000 ms either side of 1970; anything beyond
            // gives an invalid date.
            if (std::isfinite(ms) && std::fabs(ms) <= 8.64e15)
                return QDateTime::fromMSecsSinceEpoch(qint64(ms), Qt::UTC);
            return QDateTime();
        }
        case 0x03: {
            DepthGuard guard(*in_, start);
            auto object = ObjectPtr::create(QString(), true);
            // Kept as an index because nested containers append to the table and may move its
            // entries.
            const qsizetype slot = objects_.size();
            objects_.append(Slot{QVariant::fromValue(object), true});
            readPairs([&](const QString& name, const QVariant& v) {
                object->names_.append(name);
                object->values_.append(v);
            });
            objects_[slot] = Slot{QVariant::fromValue(object), false};
            return QVariant::fromValue(object);
        }
        case 0x08: {
            in_->u32();  // count: only a hint
            DepthGuard guard(*in_, start);
            const qsizetype slot = objects_.size();
            objects_.append(Slot{{}, true});
            QVariantMap map;
            // A repeated name overwrites the earlier value here, whereas the object branches keep
            // both entries.
            readPairs([&](const QString& name, const QVariant& v) { map.insert(name, v); });
            objects_[slot] = Slot{map, false};
            return map;
        }
        case 0x0A: {
            quint32 count = in_->u32();
            // Checked before the reserve below, so a huge count in a short input does not ask for
            // memory.
            in_->checkCount(count);
            DepthGuard guard(*in_, start);
            const qsizetype slot = objects_.size();
            objects_.append(Slot{{}, true});
            QVariantList list;
            list.reserve(count);
            for (quint32 i = 0; i < count; ++i) list.append(readValue());
            objects_[slot] = Slot{list, false};
            return list;
        }
        case 0x10: {
            QString alias = readUtf8(in_->u16());
            DepthGuard guard(*in_, start);
            auto object = ObjectPtr::create(alias);
            const qsizetype slot = objects_.size();
            objects_.append(Slot{QVariant::fromValue(object), true});
            readPairs([&](const QString& name, const QVariant& v) {
                object->names_.append(name);
                object->values_.append(v);
            });
            object->sealedCount_ = int(object->values_.size());
            // Conversion waits until the members are read. The slot then takes the result, so
            // later references share the same record, or the plain object if the alias is not
            // registered.
            QVariant result = toRecordIfRegistered(object, in_->options().registry);
            objects_[slot] = Slot{result, false};
            return result;
        }
        // The AMF3 tables carry over from one switch marker to the next. The value gets no slot in
        // objects_, so AMF0 references cannot reach it.
        case 0x11:
            return amf3_.read();
        default:
            in_->failAt(start, DecodeError::UnknownMarker,
                        QStringLiteral("AMF0 marker 0x%1").arg(marker, 2, 16, QLatin1Char('0')));
    }
}

}  // namespace nimbi::amf
