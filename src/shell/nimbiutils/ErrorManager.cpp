/*
 * Turns a remoting fault into text for the user and, separately, sorts faults into server states.
 * The wording depends on the fault code for channel faults and on the members of the root cause
 * for the others; session ids are masked last, whichever branch made the text. The member lookups
 * take AMF objects, maps, hashes and QObjects alike, so the wording code need not know which form
 * a cause has.
 */
#include "shell/nimbiutils/ErrorManager.h"

#include <QObject>
#include <QRegularExpression>

#include "platform/amf/Value.h"
#include "platform/i18n/ResourceManager.h"

namespace nimbi::shell {

namespace {

QString text(const QString& key) {
    return i18n::ResourceManager::getInstance()->getString(key);
}

// The pointer is borrowed: what toRecord returned is released here, so the variant must outlive
// its use.
QObject* objectOf(const QVariant& v) {
    if (auto record = amf::toRecord(v)) return record.get();
    if (v.metaType().flags() & QMetaType::PointerToQObject) return v.value<QObject*>();
    return nullptr;
}

// A detail with an address and "HTTP: Status 404" gives the connection text, the address on the
// next line, then, after a blank line, the code label and 404. A part whose pattern finds nothing
// is left out.
QString connectionText(const QString& detail) {
    // The first web address: scheme, host up to a slash or a line break, then
    // from a slash to the end of that line; the quote the channel puts around
    // an address ends it and is not shown.
    static const QRegularExpression address(
        QStringLiteral("(?:http|ftp)://[^/\\r\\n'\"]+(?:/[^\\r\\n'\"]*)?"));
    static const QRegularExpression status(QStringLiteral("HTTP: Status (\\d+)"));
    QString result = text(QStringLiteral("ERROR_UNABLE_TO_CONNECT")) + u'\n';
    if (const auto m = address.match(detail); m.hasMatch()) result += m.captured(0);
    if (const auto m = status.match(detail); m.hasMatch())
        result += QStringLiteral("\n\n") + text(QStringLiteral("ERROR_HTTP_CODE")) + m.captured(1);
    return result;
}

QString wording(const remoting::Fault& fault, bool detailed) {
    if (fault.isChannelFault()) {
        const remoting::ChannelFaultEvent channel = fault.channelFault();
        const QString& code = channel.faultCode;
        if (code == ErrorManager::NO_CONNECTION || code == ErrorManager::NO_CONNECTION_2 ||
            code == ErrorManager::NO_CONNECTION_3) {
            return detailed ? connectionText(channel.faultDetail)
                            : text(QStringLiteral("ERROR_SIMPLE_SERVER"));
        }
        // Any other channel code gives an empty text, detailed or not.
        return QStringLiteral("");
    }
    const QVariant& cause = fault.rootCause;
    const QString localized = QStringLiteral("localizedMessage");
    // Tested before the plain message: a cause with both members would otherwise show its raw
    // message even when no details are wanted.
    if (ErrorManager::hasMember(cause, QStringLiteral("SQLException"))) {
        if (!detailed) return text(QStringLiteral("ERROR_SIMPLE_DB"));
        QString result = text(QStringLiteral("ERROR_SQL_EXCEPTION"));
        if (ErrorManager::hasMember(cause, localized)) {
            result += text(QStringLiteral("COMMON_COLON")) + u'\n' +
                      ErrorManager::member(cause, localized).toString();
        }
        return result;
    }
    if (ErrorManager::hasMember(cause, localized)) {
        const QString message = ErrorManager::member(cause, localized).toString();
        // The message doubles as a resource key: "LOCKED" looks up ERROR_LOCKED and is shown as it
        // stands when that key is absent.
        const QString key = QStringLiteral("ERROR_") + message;
        auto* bundle = i18n::ResourceManager::getInstance();
        return bundle->hasString(key) ? bundle->getString(key) : message;
    }
    return text(QStringLiteral("ERROR_UNKNOWN"));
}

}  // namespace

QString ErrorManager::getUnderstandableErrorMessage(const remoting::Fault& fault, bool detailed) {
    return maskSessionIds(wording(fault, detailed));
}

// The details are written only once a transport status is found, and then for an Other result too;
// earlier returns leave the caller's string untouched.
ErrorManager::ServerState ErrorManager::serverState(const QVariant& fault, QString* details) {
    if (!fault.canConvert<remoting::Fault>()) return ServerState::Other;
    const remoting::Fault f = fault.value<remoting::Fault>();
    if (!f.isChannelFault()) return ServerState::Other;
    const remoting::ChannelFaultEvent channel = f.channelFault();
    if (!channel.rootCause.canConvert<remoting::TransportStatus>()) return ServerState::Other;
    const remoting::TransportStatus cause = channel.cause();
    if (details) *details = cause.details;
    // Both signs are required: a 502 whose details lack the session marker does not count as a
    // lost session.
    if (cause.description.contains(QStringLiteral("502")) &&
        cause.details.contains(QStringLiteral("jsessionid")))
        return ServerState::SessionLost;
    if (cause.description.contains(QStringLiteral("503")) && cause.code == NO_CONNECTION_2)
        return ServerState::Unavailable;
    return ServerState::Other;
}

// In ";jsessionid=AB12?x=1" only AB12 is replaced; the captured prefix is put back and the query
// stays.
QString ErrorManager::maskSessionIds(const QString& text) {
    // The id runs to the next separator of an address, a quote or a blank.
    static const QRegularExpression sessionId(QStringLiteral("(;jsessionid=)[^;?#/&'\"\\s]+"),
                                              QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    masked.replace(sessionId, QStringLiteral("\\1") + SESSION_ID_MASK);
    return masked;
}

bool ErrorManager::hasMember(const QVariant& object, const QString& name) {
    if (const auto o = amf::toObject(object)) return o->contains(name);
    if (object.metaType().id() == QMetaType::QVariantMap) return object.toMap().contains(name);
    if (object.metaType().id() == QMetaType::QVariantHash) return object.toHash().contains(name);
    if (QObject* o = objectOf(object)) {
        const QByteArray n = name.toUtf8();
        // Declared and dynamic properties are both checked, since property() in member reads
        // either kind.
        return o->metaObject()->indexOfProperty(n.constData()) >= 0 ||
               o->dynamicPropertyNames().contains(n);
    }
    return false;
}

// Tests the forms in the same order as hasMember, so both read the same one. An absent name in a
// map gives an invalid variant.
QVariant ErrorManager::member(const QVariant& object, const QString& name) {
    if (const auto o = amf::toObject(object)) return o->value(name);
    if (object.metaType().id() == QMetaType::QVariantMap) return object.toMap().value(name);
    if (object.metaType().id() == QMetaType::QVariantHash) return object.toHash().value(name);
    if (QObject* o = objectOf(object)) return o->property(name.toUtf8().constData());
    return {};
}

}  // namespace nimbi::shell
