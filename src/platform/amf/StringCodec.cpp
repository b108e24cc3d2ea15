#include "platform/amf/StringCodec.h"

#include <cstring>

namespace nimbi::amf {

QString StringCodec::decode(const unsigned char* p, qsizetype n) {
    QString s(n, Qt::Uninitialized);
    s.truncate(decodeInto(p, n, reinterpret_cast<char16_t*>(s.data())));
    return s;
}

qsizetype StringCodec::decodeInto(const unsigned char* p, qsizetype n, char16_t* out) {
    // Never more UTF-16 units than bytes. ASCII, the common case, is widened
    // in the same pass that looks for anything else.
    qsizetype i = 0;
    // Eight bytes at a time while they are all ASCII.
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, p + i, sizeof w);
        if (w & 0x8080808080808080ull) break;
        for (int k = 0; k < 8; ++k) out[i + k] = p[i + k];
    }
    while (i < n && p[i] < 0x80) {
        out[i] = p[i];
        ++i;
    }
    if (i == n) return n;
    qsizetype o = i;
    auto cont = [&](qsizetype k) { return k < n && (p[k] & 0xC0) == 0x80; };
    while (i < n) {
        unsigned char b = p[i];
        if (b < 0x80) {
            out[o++] = b;
            ++i;
        } else if (b >= 0xC0 && b < 0xE0 && cont(i + 1)) {
            char32_t c = char32_t(b & 0x1F) << 6 | (p[i + 1] & 0x3F);
            // Overlong forms other than C0 80 (the Java form of U+0000) are refused.
            out[o++] = (c >= 0x80 || (b == 0xC0 && p[i + 1] == 0x80)) ? char16_t(c) : u'\uFFFD';
            i += 2;
        } else if (b >= 0xE0 && b < 0xF0 && cont(i + 1) && cont(i + 2)) {
            char32_t c =
                char32_t(b & 0x0F) << 12 | char32_t(p[i + 1] & 0x3F) << 6 | (p[i + 2] & 0x3F);
            // Surrogate halves are kept as they are: two in a row form a pair.
            out[o++] = c >= 0x800 ? char16_t(c) : u'\uFFFD';
            i += 3;
        } else if (b >= 0xF0 && b < 0xF5 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
            char32_t c = char32_t(b & 0x07) << 18 | char32_t(p[i + 1] & 0x3F) << 12 |
                         char32_t(p[i + 2] & 0x3F) << 6 | (p[i + 3] & 0x3F);
            if (c >= 0x10000 && c <= 0x10FFFF) {
                out[o++] = QChar::highSurrogate(c);
                out[o++] = QChar::lowSurrogate(c);
            } else {
                out[o++] = u'\uFFFD';
            }
            i += 4;
        } else {
            out[o++] = u'\uFFFD';
            ++i;
        }
    }
    return o;
}

bool TextBlock::room(qsizetype n) {
    // A long text gets its own allocation, so that it never keeps a block
    // alive for the sake of a few bytes, nor a block for its own sake.
    if (n + 1 > BLOCK_UNITS / 8) return false;
    if (n + 1 > room_) {
        kept_.reserve(kept_.size() + 1);
        auto [header, data] = QTypedArrayData<char16_t>::allocate(BLOCK_UNITS);
        if (!header) qBadAlloc();
        kept_.emplace_back(header, data, 0);
        next_ = data;
        room_ = BLOCK_UNITS;
    }
    return true;
}

QString TextBlock::decode(const unsigned char* p, qsizetype n) {
    if (!room(n)) return StringCodec::decode(p, n);
    const qsizetype len = StringCodec::decodeInto(p, n, next_);
    next_[len] = u'\0';
    QArrayData* block = kept_.back().d_ptr();
    block->ref();
    QString s(QStringPrivate(static_cast<QTypedArrayData<char16_t>*>(block), next_, len));
    next_ += len + 1;
    room_ -= len + 1;
    return s;
}

void TextBlock::decodeBorrowedElsewhere(QString& slot, const unsigned char* p, qsizetype n) {
    if (!room(n)) {
        // The long text's own allocation is kept here like a block.
        QString text = StringCodec::decode(p, n);
        kept_.reserve(kept_.size() + 1);
        QStringPrivate& d = text.data_ptr();
        slot = QString(QStringPrivate(d.d_ptr(), d.data(), d.size));
        kept_.push_back(std::move(text.data_ptr()));
        return;
    }
    decodeBorrowedHere(slot, p, n);
}

qsizetype StringCodec::encodedLength(const QString& s, bool surrogatePairs) {
    const char16_t* u = reinterpret_cast<const char16_t*>(s.constData());
    const qsizetype n = s.size();
    qsizetype len = 0;
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = u[i];
        if (c < 0x80) {
            len += 1;
        } else if (c < 0x800) {
            len += 2;
        } else if (!surrogatePairs && QChar::isHighSurrogate(c) && i + 1 < n &&
                   QChar::isLowSurrogate(u[i + 1])) {
            len += 4;
            ++i;
        } else {
            len += 3;  // a lone surrogate is written as its own 3-byte form
        }
    }
    return len;
}

void StringCodec::append(QByteArray& out, const QString& s, bool surrogatePairs) {
    const char16_t* u = reinterpret_cast<const char16_t*>(s.constData());
    const qsizetype n = s.size();
    qsizetype o = out.size();
    out.resize(o + encodedLength(s, surrogatePairs));
    char* d = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = u[i];
        if (c < 0x80) {
            d[o++] = char(c);
        } else if (c < 0x800) {
            d[o++] = char(0xC0 | c >> 6);
            d[o++] = char(0x80 | (c & 0x3F));
        } else if (!surrogatePairs && QChar::isHighSurrogate(c) && i + 1 < n &&
                   QChar::isLowSurrogate(u[i + 1])) {
            char32_t cp = QChar::surrogateToUcs4(char16_t(c), u[++i]);
            d[o++] = char(0xF0 | cp >> 18);
            d[o++] = char(0x80 | ((cp >> 12) & 0x3F));
            d[o++] = char(0x80 | ((cp >> 6) & 0x3F));
            d[o++] = char(0x80 | (cp & 0x3F));
        } else {
            d[o++] = char(0xE0 | c >> 12);
            d[o++] = char(0x80 | ((c >> 6) & 0x3F));
            d[o++] = char(0x80 | (c & 0x3F));
        }
    }
}

}  // namespace nimbi::amf
