#include "platform/i18n/ResourceManager.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QTranslator>

void qml_register_types_Nimbi_I18n();

namespace nimbi::i18n {

Q_LOGGING_CATEGORY(lcI18n, "nimbi.i18n")

namespace {
ResourceManager* s_instance = nullptr;
}

const QStringList& ResourceManager::locales() {
    static const QStringList list{QStringLiteral("fr_FR"), QStringLiteral("en_US"),
                                  QStringLiteral("it_IT"), QStringLiteral("es_ES")};
    return list;
}

ResourceManager* ResourceManager::getInstance() {
    if (!s_instance) s_instance = new ResourceManager();
    return s_instance;
}

ResourceManager::ResourceManager() {
    m_chain = {FALLBACK_LOCALE};
    installTranslators();
}

ResourceManager::~ResourceManager() {
    removeTranslators();
    if (s_instance == this) s_instance = nullptr;
}

QTranslator* ResourceManager::translator(const QString& locale) const {
    auto it = m_translators.find(locale);
    if (it != m_translators.end()) return it->get();
    auto t = std::make_shared<QTranslator>();
    const QString file = QStringLiteral(":/i18n/%1_%2.qm").arg(BUNDLE_NAME, locale);
    if (!t->load(file)) {
        qCWarning(lcI18n) << "cannot load the texts of locale" << locale << "from" << file;
        t.reset();
    }
    m_translators.insert(locale, t);
    return t.get();
}

void ResourceManager::installTranslators() {
    // Qt asks the most recently installed translator first, so the chain is
    // installed from its last link to its first.
    if (!QCoreApplication::instance()) return;
    for (auto it = m_chain.crbegin(); it != m_chain.crend(); ++it) {
        if (QTranslator* t = translator(*it)) {
            QCoreApplication::installTranslator(t);
            m_installed.append(t);
        }
    }
}

void ResourceManager::removeTranslators() {
    if (QCoreApplication::instance()) {
        for (QTranslator* t : std::as_const(m_installed)) QCoreApplication::removeTranslator(t);
    }
    m_installed.clear();
}

void ResourceManager::setLocaleChain(const QStringList& chain) {
    QStringList next;
    for (const QString& locale : chain) {
        if (!locales().contains(locale)) {
            qCWarning(lcI18n) << "the bundle has no locale" << locale << "- skipped";
            continue;
        }
        if (!next.contains(locale)) next.append(locale);
    }
    next.removeAll(FALLBACK_LOCALE);
    next.append(FALLBACK_LOCALE);
    if (next == m_chain) return;

    m_chain = next;
    removeTranslators();
    installTranslators();
    m_engines.removeAll(nullptr);
    for (const auto& engine : std::as_const(m_engines)) engine->retranslate();
    emit localeChainChanged();
}

QString ResourceManager::textIn(const QString& locale, const QString& key) const {
    QTranslator* t = translator(locale);
    if (!t) return {};
    return t->translate(nullptr, key.toUtf8().constData());
}

bool ResourceManager::hasString(const QString& key) const {
    for (const QString& locale : m_chain) {
        if (!textIn(locale, key).isEmpty()) return true;
    }
    return false;
}

QString ResourceManager::getString(const QString& key, const QStringList& parameters) const {
    for (const QString& locale : m_chain) {
        const QString text = textIn(locale, key);
        if (!text.isEmpty()) return fill(text, parameters);
    }
    qCWarning(lcI18n) << "no text for key" << key << "in" << m_chain;
    return missingMarker(key);
}

QString ResourceManager::fill(const QString& text, const QStringList& parameters) {
    if (parameters.isEmpty()) return text;
    // One pass over the text, so that a parameter holding "{1}" is never filled in turn.
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text.at(i) == u'{') {
            const qsizetype close = text.indexOf(u'}', i + 1);
            if (close > i + 1) {
                bool ok = false;
                const int index = QStringView(text).mid(i + 1, close - i - 1).toInt(&ok);
                if (ok && index >= 0 && index < parameters.size()) {
                    out += parameters.at(index);
                    i = close + 1;
                    continue;
                }
            }
        }
        out += text.at(i);
        ++i;
    }
    return out;
}

QString ResourceManager::missingMarker(const QString& key) {
    return u'!' + key + u'!';
}

QString ResourceManager::localeForLanguage(const QString& language) {
    if (language == u"fr") return QStringLiteral("fr_FR");
    if (language == u"it") return QStringLiteral("it_IT");
    if (language == u"es") return QStringLiteral("es_ES");
    return FALLBACK_LOCALE;
}

void ResourceManager::attachEngine(QQmlEngine* engine) {
    if (!engine) return;
    m_engines.removeAll(nullptr);
    for (const auto& known : std::as_const(m_engines)) {
        if (known == engine) return;
    }
    m_engines.append(engine);
}

ResourceManager* ResourceManager::create(QQmlEngine* engine, QJSEngine*) {
    ResourceManager* manager = getInstance();
    QQmlEngine::setObjectOwnership(manager, QQmlEngine::CppOwnership);
    manager->attachEngine(engine);
    return manager;
}

void ResourceManager::registerQmlTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    qml_register_types_Nimbi_I18n();
}

}  // namespace nimbi::i18n
