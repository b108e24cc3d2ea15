#pragma once

#include <QHash>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace nimbi::runtime {
class AppSettings;
}

namespace nimbi::framework {

Q_DECLARE_LOGGING_CATEGORY(lcServiceConfiguration)

// The settings of the remoting channel: the server's host (scheme, host name and optional
// port), the web context, the endpoint under that context, the channel id and the polling
// flag. One shared instance, "serviceConfig", gives the service delegates their channel.
//
// An instance fills itself from the app's settings file (group [service]), and can also
// load a small XML file ("remoteconfig.xml" unless told otherwise) whose host may be the
// placeholder LOCAL_SERVER, standing for the location of the hosting page. Besides, a
// process-wide table keeps configurations per remote destination with a "*" fallback.
class ServiceConfiguration : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool pollingEnabled READ pollingEnabled WRITE setPollingEnabled NOTIFY
                   pollingEnabledChanged)
    Q_PROPERTY(QObject* dispatcher READ dispatcher WRITE setDispatcher NOTIFY dispatcherChanged)
    Q_PROPERTY(QString configFileName READ configFileName WRITE setConfigFileName NOTIFY
                   configFileNameChanged)
    Q_PROPERTY(QString channelId READ channelId WRITE setChannelId NOTIFY channelIdChanged)
    Q_PROPERTY(QString context READ context WRITE setContext NOTIFY contextChanged)
    Q_PROPERTY(QString hostname READ hostname WRITE setHostname NOTIFY hostnameChanged)
    Q_PROPERTY(QString endpoint READ endpoint WRITE setEndpoint NOTIFY endpointChanged)

public:
    static inline const QString LOCAL_SERVER = QStringLiteral("http://{server.name}:{server.port}");
    // The group of the app's settings file that holds the channel's settings.
    static inline const QString SETTINGS_GROUP = QStringLiteral("service");

    // One entry of the destination table.
    struct Entry {
        QString destination;
        QString hostName;
        QString context;
        QString channelId;
        QString endPoint;
    };

    explicit ServiceConfiguration(QObject* parent = nullptr);
    ~ServiceConfiguration() override;

    // Adds an entry for `destination` unless it has one already (the first one wins).
    static void setConfiguration(const QString& destination, const QString& hostName,
                                 const QString& context,
                                 const QString& channelId = QStringLiteral("my-amf"),
                                 const QString& endPoint = QStringLiteral("messagebroker/amf"));
    // The destination's entry, else the "*" entry, else none.
    static std::optional<Entry> getConfiguration(const QString& destination);
    // Empties the destination table (tests).
    static void resetConfigurations();

    // Copies the entry that getConfiguration gives into host, context, endpoint and channel
    // id; the polling flag and the dispatcher stay. Without an entry nothing changes.
    void initFromConfiguration(const QString& destination);

    // Takes host, context, endpoint, channelId and pollingEnabled from the settings' group
    // [service]. A missing setting is reported and leaves its field as it was; the result
    // says whether all five were there.
    bool applySettings(const runtime::AppSettings& settings);

    // Loads configFileName (loadOptions).
    void load();
    // Starts loading the XML file at `address`: a local path, or a URL (file:, qrc:,
    // http:, https:). Every call starts a load of its own. At the end either loadCompleted
    // is emitted (and the completion event "complete" dispatched on `dispatcher`), or
    // loadFailed with the reason; after a failure the fields keep their values.
    void loadOptions(const QString& address);

    bool pollingEnabled() const { return m_pollingEnabled; }
    void setPollingEnabled(bool value);
    QObject* dispatcher() const { return m_dispatcher; }
    void setDispatcher(QObject* value);
    QString configFileName() const { return m_configFileName; }
    void setConfigFileName(const QString& value);
    QString channelId() const { return m_channelId; }
    void setChannelId(const QString& value);
    QString context() const { return m_context; }
    void setContext(const QString& value);
    QString hostname() const { return m_hostname; }
    void setHostname(const QString& value);
    QString endpoint() const { return m_endpoint; }
    void setEndpoint(const QString& value);

signals:
    void pollingEnabledChanged();
    void dispatcherChanged();
    void configFileNameChanged();
    void channelIdChanged();
    void contextChanged();
    void hostnameChanged();
    void endpointChanged();

    void loadCompleted();
    void loadFailed(const QString& message);

protected:
    // Applies a loaded text. A text that is not well-formed XML is a failure.
    virtual void configLoaded(const QByteArray& text);
    // Reports a load that could not read its file; `eventText` describes the failure.
    virtual void configError(const QString& eventText);

private:
    void fail(const QString& message);
    QNetworkAccessManager* network();

    bool m_pollingEnabled = false;
    QPointer<QObject> m_dispatcher;
    QString m_configFileName = QStringLiteral("remoteconfig.xml");
    QString m_channelId;
    QString m_context;
    QString m_hostname;
    QString m_endpoint;
    QNetworkAccessManager* m_network = nullptr;
};

}  // namespace nimbi::framework
