#pragma once

#include <QByteArray>
#include <QString>

namespace nimbi::amf {

// The wire's text forms. Decoding is lenient: standard UTF-8, the 2-byte
// form C0 80 of U+0000, and surrogate halves written one by one as 3-byte
// sequences (CESU-8, joined again since QString is UTF-16). A byte that fits
// none of these becomes U+FFFD. Encoding writes standard UTF-8, except that
// with `surrogatePairs` a character outside the BMP goes out as its two
// surrogates, each as a 3-byte sequence.
class StringCodec {
public:
    static QString decode(const unsigned char* p, qsizetype n);
    static qsizetype encodedLength(const QString& s, bool surrogatePairs);
    // Appends exactly encodedLength(s, surrogatePairs) bytes.
    static void append(QByteArray& out, const QString& s, bool surrogatePairs);
};

}  // namespace nimbi::amf
