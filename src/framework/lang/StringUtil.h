#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace nimbi::framework {

// A set of characters (for the trims) or a separator (for explode and shorten): either
// a plain text, standing for itself character by character, or a regular expression,
// of which only the pattern counts (its options are dropped). A default-constructed
// pattern is "none".
class StringPattern {
public:
    StringPattern() = default;
    StringPattern(const QString& text) : m_text(text), m_kind(text.isNull() ? None : Text) {}
    StringPattern(const char* text) : StringPattern(QString::fromUtf8(text)) {}
    StringPattern(const QRegularExpression& expression)
        : m_text(expression.pattern()), m_kind(Expression) {}

    bool isNone() const { return m_kind == None; }
    bool isEmpty() const { return m_kind == None || m_text.isEmpty(); }
    bool isExpression() const { return m_kind == Expression; }
    // The pattern text: a plain text escaped as regexpEscape does, an expression as is.
    QString regexBody() const;
    const QString& text() const { return m_text; }

private:
    enum Kind { None, Text, Expression };
    QString m_text;
    Kind m_kind = None;
};

// Text operations of the request framework. Every operation is a static function of its
// arguments; none fails on a missing (null) or empty text. "Missing" is a null QString,
// as opposed to the empty text.
class StringUtil {
public:
    using Pattern = StringPattern;

    static constexpr double SHORTEN_LEFT = 0;
    static constexpr double SHORTEN_RIGHT = 1;
    static constexpr double SHORTEN_MIDDLE = 0.5;
    static constexpr double PAD_LEFT = 1;
    static constexpr double PAD_RIGHT = 0;
    static constexpr double PAD_BOTH = 0.5;

    static QString trim(const QString& text, const Pattern& chars = {});
    static QString leftTrim(const QString& text, const Pattern& chars = {});
    static QString rightTrim(const QString& text, const Pattern& chars = {});
    static QString pad(const QString& text, int length, const QString& padding = QString(),
                       double ratio = PAD_RIGHT);
    static QString repeat(const QString& text, int count);
    static QStringList explode(const QString& text, const Pattern& separator,
                               int limit = 2147483647);
    static int indexOf(const QString& text, const QString& searched, int start = 0,
                       bool caseSensitive = false);
    static int lastIndexOf(const QString& text, const QString& searched, int start = 2147483647,
                           bool caseSensitive = false);
    static QString shorten(const QString& text, int maxLength,
                           const QString& marker = QStringLiteral("..."),
                           const Pattern& separator = QStringLiteral(" "), double ratio = 0.6);
    static QString truncate(const QString& text, int maxLength,
                            const QString& marker = QStringLiteral("..."), double ratio = 0.6);
    static QString trimCDataTags(const QString& text);
    static QString regexpEscape(const QString& text);
    static QString htmlEscape(const QString& text);
    static QString htmlUnescape(const QString& text);
    static QString asciiCodeToChar(int code);
    static QString randomString(unsigned length, const QString& alphabet = QString());
};

}  // namespace nimbi::framework
