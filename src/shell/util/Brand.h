#pragma once

#include <QList>
#include <QObject>
#include <QString>

namespace nimbi::shell {

// One of the firm's brands: its lower-case label, the label of the top-level brand
// it belongs to, the five-character code the server sends as the user's brand,
// and the address of its public home page. The eight rows are fixed at start.
class Brand : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString superName READ superName WRITE setSuperName NOTIFY superNameChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(QString site READ site WRITE setSite NOTIFY siteChanged)

public:
    static inline const QString DRAVON_LABEL = QStringLiteral("dravon");
    static inline const QString DRAVON_CODE = QStringLiteral("PELLA");
    static inline const QString FENRO_LABEL = QStringLiteral("fenro");
    static inline const QString FENRO_CODE = QStringLiteral("FENRO");
    static inline const QString DORRIN_LABEL = QStringLiteral("dorrin");
    static inline const QString DORRIN_CODE = QStringLiteral("DORR1");
    static inline const QString VIDRAT_LABEL = QStringLiteral("vidrat");
    static inline const QString VIDRAT_CODE = QStringLiteral("VIDRA");
    static inline const QString MORLANPEX_LABEL = QStringLiteral("morlanpex");
    static inline const QString MORLANPEX_CODE = QStringLiteral("MRLPX");
    static inline const QString BRASTEL_LABEL = QStringLiteral("brastel");
    static inline const QString BRASTEL_CODE = QStringLiteral("BRAST");
    static inline const QString HALB_LABEL = QStringLiteral("halbrenco");
    static inline const QString HALB_CODE = QStringLiteral("HALBR");
    static inline const QString TOVALINE_LABEL = QStringLiteral("tovaline");
    static inline const QString TOVALINE_CODE = QStringLiteral("TOVAL");

    Brand(const QString& label, const QString& superName, const QString& code, const QString& site,
          QObject* parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString& v);
    QString superName() const { return m_superName; }
    void setSuperName(const QString& v);
    QString code() const { return m_code; }
    void setCode(const QString& v);
    QString site() const { return m_site; }
    void setSite(const QString& v);

    // The rows, owned by the table for the program's life.
    static Brand* dravon();
    static Brand* fenro();
    static Brand* dorrin();
    static Brand* vidrat();
    static Brand* morlanpex();
    static Brand* brastel();
    static Brand* halbrenco();
    static Brand* tovaline();
    // All eight rows, in the order above.
    static const QList<Brand*>& brands();

    // The first row whose code (or label) equals the given text exactly; null when none.
    static Brand* getBrandFromCode(const QString& code);
    static Brand* getBrandFromLabel(const QString& label);

    // The sites are settings: the key <label> of the group "brandSites" of the
    // app's settings gives a row's address. Called once the settings are loaded.
    static void applySiteSettings();

signals:
    void labelChanged();
    void superNameChanged();
    void codeChanged();
    void siteChanged();

private:
    QString m_label;
    QString m_superName;
    QString m_code;
    QString m_site;
};

}  // namespace nimbi::shell
