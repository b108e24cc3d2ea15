/*
 * Trims, pads, splits, searches, cuts, escapes and generates text with functions that keep no
 * state between calls. Null (missing) and empty texts are told apart throughout: missing input
 * mostly comes back as it is, while a result that merely became empty goes through nonNull.
 * Separators and trim characters arrive as patterns, which regexBody turns into regular expression
 * source. The two shortening methods share planCut, which either settles the result itself or says
 * how much of both ends to keep.
 */
#include "framework/lang/StringUtil.h"

#include <QRandomGenerator>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace nimbi::framework {

namespace {

// The empty text, never the missing one.
QString emptyText() {
    return QStringLiteral("");
}

// Keeps a result emptied by cutting from reading as a missing text, whatever the Qt call returned
// for it.
QString nonNull(const QString& text) {
    return text.isNull() ? emptyText() : text;
}

// Rounded to the nearest integer, halves upward.
int roundHalfUp(double value) {
    return static_cast<int>(std::floor(value + 0.5));
}

double clampRatio(double ratio) {
    // A NaN would pass through std::clamp unchanged, since its comparisons are false, and
    // converting it to int later is undefined.
    if (std::isnan(ratio)) return 0;
    return std::clamp(ratio, 0.0, 1.0);
}

// The backslashes are doubled so that the regular expression gets the escapes. Just these five
// characters count as blank; a no-break space, for example, stays.
const QString kWhiteSpaceClass = QStringLiteral(" \\t\\n\\r\\f");

// The result is placed between square brackets, so a pattern names a set of characters, not a
// sequence. The literal a-z is escaped and stands for the three characters a, hyphen and z, while
// the expression a-z stands for the range.
QString classBody(const StringPattern& chars) {
    return chars.isEmpty() ? kWhiteSpaceClass : chars.regexBody();
}

}  // namespace

QString StringPattern::regexBody() const {
    // A literal is escaped, so both kinds can be embedded in a larger expression.
    return m_kind == Expression ? m_text : StringUtil::regexpEscape(m_text);
}

QString StringUtil::trim(const QString& text, const Pattern& chars) {
    return leftTrim(rightTrim(text, chars), chars);
}

QString StringUtil::leftTrim(const QString& text, const Pattern& chars) {
    if (text.isEmpty()) return text;
    const QRegularExpression run(QStringLiteral("\\A[%1]+").arg(classBody(chars)));
    // An expression that does not compile leaves the text as it was instead of failing.
    if (!run.isValid()) return text;
    const auto match = run.match(text);
    if (!match.hasMatch()) return text;
    return nonNull(text.mid(match.capturedEnd()));
}

QString StringUtil::rightTrim(const QString& text, const Pattern& chars) {
    if (text.isEmpty()) return text;
    // The anchor is \z because $ would also match just before a final line feed and leave that
    // line feed behind.
    const QRegularExpression run(QStringLiteral("[%1]+\\z").arg(classBody(chars)));
    if (!run.isValid()) return text;
    const auto match = run.match(text);
    if (!match.hasMatch()) return text;
    return nonNull(text.left(match.capturedStart()));
}

// The ratio is the share of the padding put in front: 0 puts it all behind, 1 all in front.
// Padding "abc" to 8 with ratio 0.5 leaves 5 to add, 3 before (2.5 rounded up) and 2 after. An
// empty text is not padded.
QString StringUtil::pad(const QString& text, int length, const QString& padding, double ratio) {
    if (text.isEmpty() || text.size() >= length) return text;
    const QString fill = padding.isEmpty() ? QStringLiteral(" ") : padding;
    const int missing = length - static_cast<int>(text.size());
    const int before = roundHalfUp(missing * clampRatio(ratio));
    // Taken by subtraction, not rounded separately, so that both sides add up to exactly the
    // missing length.
    const int after = missing - before;
    auto side = [&fill](int count) {
        QString out;
        while (out.size() < count) out += fill;
        // A padding of several characters starts afresh on each side and is cut to fit: "ab" over
        // 3 places gives "aba".
        return out.left(count);
    };
    return side(before) + text + side(after);
}

QString StringUtil::repeat(const QString& text, int count) {
    // A count below 1 gives a missing text, not an empty one.
    if (count < 1) return QString();
    if (text.isEmpty()) return text;
    return text.repeated(count);
}

// The limit is the highest number of items, and the last item takes whatever is left uncut:
// "a,b,c" split at the comma with limit 2 gives "a" and "b,c". A limit of 0 or less gives no
// items.
QStringList StringUtil::explode(const QString& text, const Pattern& separator, int limit) {
    limit = std::max(limit, 0);
    if (text.isEmpty() || limit == 0) return {};
    if (limit == 1 || separator.isNone()) return {text};
    QStringList items;
    const qsizetype maxCut = static_cast<qsizetype>(limit) - 1;
    if (separator.text().isEmpty()) {
        // With limit 3, "ab" gives "a" and "b" here; the code below would add an empty third item.
        // It also keeps at(i) within the text, and "abcd" goes on to give "a", "b" and "cd".
        if (text.size() <= maxCut) {
            for (QChar c : text) items << QString(c);
            return items;
        }
        for (qsizetype i = 0; i < maxCut; ++i) items << QString(text.at(i));
        items << text.mid(maxCut);
        return items;
    }
    QString rest = text;
    if (separator.isExpression()) {
        const QRegularExpression expression(separator.text());
        if (!expression.isValid()) return {text};
        while (items.size() < maxCut) {
            // Matches against the remainder, so an anchor such as ^ applies anew after each cut
            // and a lookbehind cannot see what was cut off.
            const auto match = expression.match(rest);
            if (!match.hasMatch()) break;
            if (match.capturedLength() == 0) {
                // A separator that matches nothing cuts one character, as the empty
                // separator does; at the end of the text there is nothing left to cut.
                if (rest.isEmpty()) break;
                // At least one character is taken; an empty match at position 0 would otherwise
                // shorten nothing and repeat until the limit.
                const qsizetype at = std::max<qsizetype>(match.capturedStart(), 1);
                items << rest.left(at);
                rest = nonNull(rest.mid(at));
                continue;
            }
            items << nonNull(rest.left(match.capturedStart()));
            rest = nonNull(rest.mid(match.capturedEnd()));
        }
    } else {
        const QString& sep = separator.text();
        while (items.size() < maxCut) {
            const qsizetype at = rest.indexOf(sep, 0, Qt::CaseSensitive);
            if (at < 0) break;
            // Adjacent or leading separators produce empty items: ",a" gives an empty text and
            // "a".
            items << nonNull(rest.left(at));
            rest = nonNull(rest.mid(at + sep.size()));
        }
    }
    items << rest;
    return items;
}

int StringUtil::indexOf(const QString& text, const QString& searched, int start,
                        bool caseSensitive) {
    if (text.isEmpty() || searched.isEmpty()) return -1;
    qsizetype from = start;
    // A negative start counts from the end, stopping at the beginning: for 6 characters, -3 means
    // 3 and -9 means 0.
    if (from < 0) from = std::max<qsizetype>(text.size() + from, 0);
    if (from > text.size()) return -1;
    return static_cast<int>(
        text.indexOf(searched, from, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive));
}

int StringUtil::lastIndexOf(const QString& text, const QString& searched, int start,
                            bool caseSensitive) {
    if (text.isEmpty() || searched.isEmpty()) return -1;
    qsizetype from = start;
    if (from < 0) from = std::max<qsizetype>(text.size() + from, 0);
    // Limits the start to the last place where the searched text fits. Looking for "bc" in
    // "abcabc" from -1 gives 5, lowered to 4, where it is found. A longer searched text makes this
    // negative and must stop here, because Qt would count a negative position from the end.
    from = std::min(from, text.size() - searched.size());
    if (from < 0) return -1;
    return static_cast<int>(
        text.lastIndexOf(searched, from, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive));
}

namespace {

// Steps shared by truncate and shorten: how many characters of the start and of the end
// are kept, and which marker goes between them. Returns false when the result is
// already decided (then it is in `decided`).
struct Cut {
    int startCount = 0;
    int endCount = 0;
    QString marker;
};

// Empty input is settled before the length is looked at, so a missing text stays missing even when
// maxLength is 0. The cut is filled in only when true is returned.
bool planCut(const QString& text, int maxLength, const QString& marker, double ratio, Cut& cut,
             QString& decided) {
    if (text.isEmpty()) {
        decided = text;
        return false;
    }
    if (maxLength <= 0) {
        decided = emptyText();
        return false;
    }
    if (text.size() <= maxLength) {
        decided = text;
        return false;
    }
    cut.marker = nonNull(marker);
    const int room = maxLength - static_cast<int>(cut.marker.size());
    int kept = room;
    if (room == 0) {
        decided = cut.marker;
        return false;
    }
    // A marker longer than maxLength is dropped and the whole length goes to the text: length 2
    // with "..." keeps 2 characters. A marker of exactly maxLength was returned alone above.
    if (room < 0) {
        cut.marker = emptyText();
        kept = maxLength;
    }
    // For length 10, marker "..." and ratio 0.5, 7 characters are kept: 4 at the start (3.5
    // rounded up) and 3 at the end.
    cut.startCount = roundHalfUp(kept * clampRatio(ratio));
    cut.endCount = kept - cut.startCount;
    return true;
}

}  // namespace

QString StringUtil::truncate(const QString& text, int maxLength, const QString& marker,
                             double ratio) {
    Cut cut;
    QString decided;
    if (!planCut(text, maxLength, marker, ratio, cut, decided)) return decided;
    return nonNull(text.left(cut.startCount)) + cut.marker + nonNull(text.right(cut.endCount));
}

// Cuts at separators where it can, so the result may be shorter than maxLength. "the quick brown
// fox jumps" with length 15, marker "...", a space as separator and ratio 0.5 plans 6 characters
// at both ends and gives "the...jumps".
QString StringUtil::shorten(const QString& text, int maxLength, const QString& marker,
                            const Pattern& separator, double ratio) {
    Cut cut;
    QString decided;
    if (!planCut(text, maxLength, marker, ratio, cut, decided)) return decided;

    const QString sep = separator.isEmpty() ? QStringLiteral(".") : separator.regexBody();
    const auto options = QRegularExpression::CaseInsensitiveOption;

    QString startPart = emptyText();
    if (cut.startCount > 0) {
        const QRegularExpression prefix(
            QStringLiteral("\\A(.{1,%1})(?:%2)").arg(cut.startCount).arg(sep), options);
        const auto match = prefix.match(text);
        // The greedy match takes the longest start that a separator follows and leaves the
        // separator out. Without a match, the start is cut at the planned count.
        startPart = match.hasMatch() ? match.captured(1) : text.left(cut.startCount);
    }

    const qsizetype p = text.size() - cut.endCount;
    QString endPart;
    const QRegularExpression after(QStringLiteral("(?:%1)").arg(sep), options);
    // Searches from the planned start of the end part onward, so this part can shrink but not
    // grow.
    const auto match = after.isValid() ? after.match(text, p) : QRegularExpressionMatch();
    if (match.hasMatch())
        endPart = text.mid(match.capturedEnd());
    else
        endPart = text.mid(p);
    return startPart + cut.marker + nonNull(endPart);
}

QString StringUtil::trimCDataTags(const QString& text) {
    const QString trimmed = trim(text);
    if (trimmed.isEmpty()) return text;
    static const QString open = QStringLiteral("<![CDATA[");
    static const QString close = QStringLiteral("]]>");
    if (!trimmed.startsWith(open)) return text;
    const qsizetype last = trimmed.lastIndexOf(close);
    // Unless the tags enclose the whole trimmed text, the original is returned with its outer
    // blanks. Searching for the last closing tag lets an earlier one remain part of the content.
    if (last < 0 || last + close.size() != trimmed.size() || last < open.size()) return text;
    return nonNull(trimmed.mid(open.size(), last - open.size()));
}

QString StringUtil::regexpEscape(const QString& text) {
    if (text.isEmpty()) return text;
    // The hyphen is included because classBody puts escaped text inside a character class, where a
    // bare hyphen could form a range.
    static const QString special = QStringLiteral("-[]{}()*+?.,\\^$|");
    QString out;
    out.reserve(text.size() * 2);
    for (QChar c : text) {
        if (special.contains(c)) out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// Works in one pass over the input, so the ampersands it writes are not escaped again; those
// already in the text are, and "&lt;" becomes "&amp;lt;". Quotes pass unchanged.
QString StringUtil::htmlEscape(const QString& text) {
    if (text.isEmpty()) return text;
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
            case '&':
                out += QStringLiteral("&amp;");
                break;
            case '<':
                out += QStringLiteral("&lt;");
                break;
            case '>':
                out += QStringLiteral("&gt;");
                break;
            default:
                out += c;
        }
    }
    return out;
}

QString StringUtil::htmlUnescape(const QString& text) {
    if (text.isEmpty()) return text;
    // Read the text as the content of an XML document; its first node decides.
    QXmlStreamReader reader(QStringLiteral("<r>") + text + QStringLiteral("</r>"));
    QString value;
    bool first = true;
    bool collecting = true;
    bool startsWithMarkup = false;
    int depth = 0;
    // Reads on to the end even after collecting has stopped, because a syntax error further on
    // must still turn the result into a missing text.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartDocument) continue;
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 1) continue;  // the wrapping element
        }
        // Lowered before the test below, so that the end of the wrapping element is at depth 0 and
        // does not count as content.
        if (token == QXmlStreamReader::EndElement) --depth;
        if (depth >= 1 && collecting) {
            const bool plain =
                token == QXmlStreamReader::Characters && !reader.isCDATA() && depth == 1;
            const bool entity = token == QXmlStreamReader::EntityReference;
            if (plain || entity) {
                value += plain ? reader.text().toString() : reader.text().toString();
            } else {
                if (first) startsWithMarkup = true;
                // The first tag, comment or CDATA section ends the value: "a &lt; b<i>c</i>" gives
                // "a < b". If it comes first, the result is a missing text.
                collecting = false;
            }
            first = false;
        }
        if (token == QXmlStreamReader::EndElement && depth == 0) collecting = false;
    }
    if (reader.hasError() || startsWithMarkup) return QString();
    return nonNull(value);
}

QString StringUtil::asciiCodeToChar(int code) {
    // Accepts the printable ASCII range from space to tilde: 65 gives "A", while 10 or 200 gives a
    // missing text.
    if (code < 32 || code > 126) return QString();
    return QString(QChar(code));
}

QString StringUtil::randomString(unsigned length, const QString& alphabet) {
    if (length == 0) return emptyText();
    static const QString standard =
        QStringLiteral("abcdefghijklmnopqrstuvwxyz1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // An empty alphabet selects the 62 letters and digits. In a given alphabet, a repeated
    // character is drawn proportionally more often.
    const QString& chars = alphabet.isEmpty() ? standard : alphabet;
    QString out;
    out.reserve(length);
    auto* random = QRandomGenerator::global();
    for (unsigned i = 0; i < length; ++i)
        out += chars.at(random->bounded(static_cast<quint32>(chars.size())));
    return out;
}

}  // namespace nimbi::framework
