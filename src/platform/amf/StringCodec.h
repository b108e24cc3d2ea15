#pragma once

#include <QByteArray>
#include <QString>
#include <new>
#include <vector>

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
    // Decodes into `out`, which has room for `n` units; returns how many it wrote.
    static qsizetype decodeInto(const unsigned char* p, qsizetype n, char16_t* out);
    static qsizetype encodedLength(const QString& s, bool surrogatePairs);
    // Appends exactly encodedLength(s, surrogatePairs) bytes.
    static void append(QByteArray& out, const QString& s, bool surrogatePairs);
};

// Decodes the short texts of one message into shared blocks: each text is a
// QString of its own that points into a block of a few kilobytes, which the
// texts share (reference-counted, like any QString data), so a page of
// records costs one allocation per block instead of one per text. A block is
// freed when the last text in it goes, and never before the TextBlock: it
// keeps a reference to every block (and every long text) it made. A text
// that is changed later detaches as usual; a text that is the block's last
// holder may grow in place over the room of texts already gone.
class TextBlock {
public:
    TextBlock() = default;
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    QString decode(const unsigned char* p, qsizetype n);

    // Makes `slot`, a null QString, the decoded text without a reference of
    // its own: the TextBlock's reference keeps it valid, so a table of texts
    // costs no reference count per entry. Copies of it are ordinary texts.
    // It must be dropped with forget() before the TextBlock goes, never
    // destroyed or assigned to.
    Q_ALWAYS_INLINE void decodeBorrowed(QString& slot, const unsigned char* p, qsizetype n) {
        if (Q_LIKELY(n + 1 <= room_))
            decodeBorrowedHere(slot, p, n);
        else
            decodeBorrowedElsewhere(slot, p, n);
    }
    static void forget(QString& borrowed) { new (&borrowed) QString(); }

private:
    // Into the current block, which has room for it.
    Q_ALWAYS_INLINE void decodeBorrowedHere(QString& slot, const unsigned char* p, qsizetype n) {
        const qsizetype len = StringCodec::decodeInto(p, n, next_);
        next_[len] = u'\0';
        // Moved in: the slot takes no reference (QStringPrivate adopts one).
        slot = QString(QStringPrivate(kept_.back().d_ptr(), next_, len));
        next_ += len + 1;
        room_ -= len + 1;
    }
    void decodeBorrowedElsewhere(QString& slot, const unsigned char* p, qsizetype n);
    // The room for `n` more units and its terminating zero, in the current
    // block or a new one; false for a text too long to share a block.
    bool room(qsizetype n);
    static constexpr qsizetype BLOCK_UNITS = 8192;
    std::vector<QStringPrivate> kept_;
    char16_t* next_ = nullptr;
    qsizetype room_ = 0;
};

}  // namespace nimbi::amf
