/*
 * Renders a decoded AMF value, or a whole packet, as indented JSON text. The two entry points, for
 * a single value and for a packet, reset the shared output buffer and object table, then hand
 * values to one recursive writer that appends to that buffer. The table numbers objects as they
 * are first reached, which lets a weak link be printed as a reference instead of being followed. A
 * separate recursive count touches neither the buffer nor the table.
 */
#include "JsonDump.h"

#include <QDateTime>
#include <QLocale>
#include <QMetaProperty>
#include <QObject>
#include <cmath>

#include "platform/amf/Packet.h"
#include "platform/amf/Value.h"

using namespace nimbi::amf;

void JsonDump::newline(int indent) {
    out_.append('\n');
    out_.append(QByteArray(indent * 2, ' '));
}

void JsonDump::writeString(const QString& s) {
    out_.append('"');
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t u = s[i].unicode();
        if (u == '"' || u == '\\') {
            out_.append('\\').append(char(u));
        } else if (u == '\n') {
            // A valid pair has to be caught before the surrogate test below, which would escape
            // its halves separately. Both units are converted together, and the extra ++i steps
            // over the low half.
            out_.append("\\n");
        } else if (QChar::isHighSurrogate(u) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out_.append(s.mid(i, 2).toUtf8());
            ++i;
        } else if (u < 0x20 || QChar::isSurrogate(u)) {
            // Control characters and lone surrogate halves, escaped.
            out_.append("\\u").append(QByteArray::number(u, 16).rightJustified(4, '0'));
        } else {
            out_.append(QString(QChar(u)).toUtf8());
        }
    }
    out_.append('"');
}

// Appends v at the current position; indent is the level of the line holding its opening bracket,
// so children go one level deeper and the closing bracket returns to indent.
void JsonDump::write(const QVariant& v, int indent) {
    const QMetaType type = v.metaType();
    switch (type.id()) {
        // An invalid QVariant stands for AMF undefined and gets a marker object, which keeps it
        // distinct from null.
        case QMetaType::UnknownType:
            out_.append("{\"$undefined\": true}");
            return;
        case QMetaType::Nullptr:
            out_.append("null");
            return;
        case QMetaType::Bool:
            out_.append(v.toBool() ? "true" : "false");
            return;
        case QMetaType::Int:
        case QMetaType::UInt:
            out_.append(v.toByteArray());
            return;
        case QMetaType::Double: {
            const double d = v.toDouble();
            // JSON has no literal for NaN or the infinities, so they become strings. Finite
            // numbers use the shortest digits that read back to the same double: 0.1 stays 0.1.
            if (std::isnan(d))
                out_.append("\"NaN\"");
            else if (std::isinf(d))
                out_.append(d > 0 ? "\"Infinity\"" : "\"-Infinity\"");
            else
                out_.append(QByteArray::number(d, 'g', QLocale::FloatingPointShortest));
            return;
        }
        case QMetaType::QString:
            writeString(v.toString());
            return;
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            if (dt.isValid())
                writeString(dt.toUTC().toString(Qt::ISODateWithMs));
            else
                out_.append("null");
            return;
        }
        case QMetaType::QByteArray:
            out_.append('"').append(v.toByteArray().toHex()).append('"');
            return;
        case QMetaType::QVariantList: {
            const QVariantList list = v.toList();
            if (list.isEmpty()) {
                out_.append("[]");
                return;
            }
            out_.append('[');
            for (qsizetype i = 0; i < list.size(); ++i) {
                if (i) out_.append(',');
                newline(indent + 1);
                write(list[i], indent + 1);
            }
            newline(indent);
            out_.append(']');
            return;
        }
        case QMetaType::QVariantMap: {
            const QVariantMap map = v.toMap();
            if (map.isEmpty()) {
                out_.append("{}");
                return;
            }
            out_.append('{');
            bool first = true;
            // QVariantMap iterates in key order, so the output doesn't depend on insertion order;
            // object members further down keep their own order.
            for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
                if (!first) out_.append(',');
                first = false;
                newline(indent + 1);
                writeString(it.key());
                out_.append(": ");
                write(it.value(), indent + 1);
            }
            newline(indent);
            out_.append('}');
            return;
        }
        default:
            break;
    }
    // Custom metatypes get their ids at run time and can't be case labels, hence the comparisons
    // after the switch.
    if (type == QMetaType::fromType<WeakObjectPtr>()) {
        const ObjectPtr o = toObject(v);
        // Only an object already numbered in this value can be referenced; a weak link to one not
        // reached yet prints null.
        if (o && objects_.contains(o.get())) {
            out_.append("{\"$ref\": ")
                .append(QByteArray::number(objects_.value(o.get())))
                .append('}');
        } else {
            out_.append("null");
        }
        return;
    }
    if (type == QMetaType::fromType<ObjectPtr>()) {
        const ObjectPtr o = toObject(v);
        if (!o) {
            out_.append("null");
            return;
        }
        // The number is taken before the members are written, so a descendant can point back here:
        // the root gets 0, its first child object 1, and a weak link from that child to the root
        // prints {"$ref": 0}. An object met again keeps its first number, though its members are
        // written out again.
        if (!objects_.contains(o.get())) objects_.insert(o.get(), int(objects_.size()));
        // An empty object with an alias doesn't stop here, since its alias still has to be
        // printed.
        if (o->isEmpty() && o->alias().isEmpty()) {
            out_.append("{}");
            return;
        }
        out_.append('{');
        bool first = true;
        if (!o->alias().isEmpty()) {
            newline(indent + 1);
            out_.append("\"$alias\": ");
            writeString(o->alias());
            first = false;
        }
        for (qsizetype i = 0; i < o->memberCount(); ++i) {
            if (!first) out_.append(',');
            first = false;
            newline(indent + 1);
            writeString(o->nameAt(i));
            out_.append(": ");
            write(o->valueAt(i), indent + 1);
        }
        newline(indent);
        out_.append('}');
        return;
    }
    // Any other type becomes a string with its type name in angle brackets, so the output stays
    // valid JSON.
    writeString(QStringLiteral("<%1>").arg(QLatin1String(type.name() ? type.name() : "?")));
}

QByteArray JsonDump::value(const QVariant& value) {
    out_.clear();
    objects_.clear();
    write(value, 0);
    out_.append('\n');
    return out_;
}

QByteArray JsonDump::packet(const Packet& packet) {
    out_.clear();
    objects_.clear();
    out_.append("{\n  \"version\": ").append(QByteArray::number(packet.version));
    out_.append(",\n  \"headers\": [");
    for (qsizetype i = 0; i < packet.headers.size(); ++i) {
        const PacketHeader& h = packet.headers[i];
        out_.append(i ? "," : "").append("\n    {\n      \"name\": ");
        writeString(h.name);
        out_.append(",\n      \"mustUnderstand\": ").append(h.mustUnderstand ? "true" : "false");
        out_.append(",\n      \"value\": ");
        // Numbering restarts at 0 for each header value and message body, so a $ref is resolved
        // within its own value only.
        objects_.clear();
        // Level 3 is six spaces, matching the hand-written keys around it, so the closing bracket
        // lines up with "value".
        write(h.value, 3);
        out_.append("\n    }");
    }
    out_.append(packet.headers.isEmpty() ? "]" : "\n  ]");
    out_.append(",\n  \"messages\": [");
    for (qsizetype i = 0; i < packet.messages.size(); ++i) {
        const PacketMessage& m = packet.messages[i];
        out_.append(i ? "," : "").append("\n    {\n      \"targetUri\": ");
        writeString(m.targetUri);
        out_.append(",\n      \"responseUri\": ");
        writeString(m.responseUri);
        out_.append(",\n      \"body\": ");
        objects_.clear();
        write(m.body, 3);
        out_.append("\n    }");
    }
    out_.append(packet.messages.isEmpty() ? "]" : "\n  ]");
    out_.append("\n}\n");
    return out_;
}

// Walks the held containers in place (no copy of a list, map or pointer per
// value), so that --check times the decode rather than the count.
qsizetype JsonDump::countValues(const QVariant& v) {
    // The value itself counts as one, containers included: [1, [2, 3]] gives 5. Map keys aren't
    // counted, and a weak link counts as one without being followed.
    qsizetype n = 1;
    const QMetaType type = v.metaType();
    if (type.id() == QMetaType::QVariantList) {
        // Casting constData() is valid only because the metatype was checked just before.
        for (const QVariant& item : *static_cast<const QVariantList*>(v.constData()))
            n += countValues(item);
    } else if (type.id() == QMetaType::QVariantMap) {
        const QVariantMap& map = *static_cast<const QVariantMap*>(v.constData());
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) n += countValues(it.value());
    } else if (type == QMetaType::fromType<ObjectPtr>()) {
        const Object* o = static_cast<const ObjectPtr*>(v.constData())->get();
        // A null object pointer skips the loop and counts as one.
        for (qsizetype i = 0; o && i < o->memberCount(); ++i) {
            const detail::Slot& member = o->slotAt(i);
            if (member.kind() == detail::Slot::Held) {
                n += countValues(member.held());
            } else if (member.kind() == detail::Slot::List) {
                // A list slot keeps its elements directly, with no QVariant around the list, so
                // the list's own unit is added here; for a held value the recursive call adds it.
                ++n;
                for (qsizetype j = 0; j < member.listSize(); ++j)
                    n += countValues(member.listData()[j]);
            } else {
                ++n;
            }
        }
    }
    return n;
}
