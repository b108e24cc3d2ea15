#pragma once

// Bounds-checked big-endian reads over one input buffer, shared by the AMF0
// and AMF3 readers (AMF3 values sit inside AMF0 ones).

#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <cstring>

#include "platform/amf/Errors.h"
#include "platform/amf/Options.h"

namespace nimbi::amf {

class ByteInput {
public:
    ByteInput(QByteArrayView data, const Options& options)
        : data_(reinterpret_cast<const unsigned char*>(data.data())),
          end_(data.size()),
          options_(options),
          budget_(qint64(data.size()) * options.maxAllocationFactor + 65536) {}

    const Options& options() const { return options_; }
    qsizetype pos() const { return pos_; }
    void setPos(qsizetype pos) { pos_ = pos; }
    qsizetype end() const { return end_; }
    void setEnd(qsizetype end) { end_ = end; }
    qsizetype left() const { return end_ - pos_; }
    bool atEnd() const { return pos_ >= end_; }
    const unsigned char* at(qsizetype pos) const { return data_ + pos; }

    [[noreturn]] void fail(DecodeError::Kind kind, const QString& detail) const {
        throw DecodeError(kind, pos_, detail);
    }
    [[noreturn]] void failAt(qsizetype pos, DecodeError::Kind kind, const QString& detail) const {
        throw DecodeError(kind, pos, detail);
    }

    // The reads below are the inner loop of every decode: each checks what
    // is left once and keeps the failure out of line.
    Q_ALWAYS_INLINE void need(qsizetype n) const {
        if (Q_UNLIKELY(n < 0 || n > left())) truncated(n);
    }
    Q_ALWAYS_INLINE quint8 u8() {
        need(1);
        return data_[pos_++];
    }
    Q_ALWAYS_INLINE quint16 u16() {
        need(2);
        quint16 v = quint16(data_[pos_] << 8 | data_[pos_ + 1]);
        pos_ += 2;
        return v;
    }
    Q_ALWAYS_INLINE quint32 u32() {
        need(4);
        quint32 v = quint32(data_[pos_]) << 24 | quint32(data_[pos_ + 1]) << 16 |
                    quint32(data_[pos_ + 2]) << 8 | quint32(data_[pos_ + 3]);
        pos_ += 4;
        return v;
    }
    Q_ALWAYS_INLINE double f64() {
        need(8);
        const double d = f64At(data_ + pos_);
        pos_ += 8;
        return d;
    }
    // A big-endian double at `p`, whose 8 bytes the caller has checked.
    static double f64At(const unsigned char* p) {
        quint64 bits;
        std::memcpy(&bits, p, sizeof bits);
        bits = qFromBigEndian(bits);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    // AMF3 variable-length 29-bit unsigned integer. Most are one byte; the
    // references of a long page, two.
    Q_ALWAYS_INLINE quint32 u29() {
        if (Q_LIKELY(pos_ < end_) && !(data_[pos_] & 0x80)) return data_[pos_++];
        if (Q_LIKELY(end_ - pos_ >= 2) && !(data_[pos_ + 1] & 0x80)) {
            const quint32 v = quint32(data_[pos_] & 0x7F) << 7 | data_[pos_ + 1];
            pos_ += 2;
            return v;
        }
        return u29Long();
    }
    Q_ALWAYS_INLINE const unsigned char* take(qsizetype n) {
        need(n);
        const unsigned char* p = data_ + pos_;
        pos_ += n;
        return p;
    }

    // Nesting guard for containers.
    void enter(qsizetype start) {
        if (++depth_ > options_.maxDepth)
            failAt(start, DecodeError::TooDeep,
                   QStringLiteral("nesting deeper than %1").arg(options_.maxDepth));
    }
    void leave() { --depth_; }

    // A count of members or items: as each takes at least `minBytes` bytes
    // of the input, a count that cannot fit in what is left is refused before
    // anything is reserved for it. Together with the allocation bound this is
    // the only limit on how many items a container may hold.
    void checkCount(qint64 count, qint64 minBytes = 1) const {
        if (count * minBytes > left())
            fail(DecodeError::Truncated,
                 QStringLiteral("%1 items cannot fit in %2 bytes").arg(count).arg(left()));
    }

    // What the allocation bound still allows.
    qint64 budgetLeft() const { return budget_; }

    // Gives back a charge for memory freed again.
    void refund(qint64 bytes) { budget_ += bytes; }

    // Charges decoded memory against the allocation bound.
    Q_ALWAYS_INLINE void charge(qint64 bytes) {
        budget_ -= bytes;
        if (Q_UNLIKELY(budget_ < 0)) overBudget();
    }

private:
    [[noreturn]] Q_DECL_COLD_FUNCTION Q_NEVER_INLINE void truncated(qsizetype n) const {
        fail(DecodeError::Truncated, QStringLiteral("%1 bytes needed, %2 left").arg(n).arg(left()));
    }
    [[noreturn]] Q_DECL_COLD_FUNCTION Q_NEVER_INLINE void overBudget() const {
        fail(DecodeError::AllocationLimit,
             QStringLiteral("decoded data would exceed %1 times the input size")
                 .arg(options_.maxAllocationFactor));
    }
    Q_NEVER_INLINE quint32 u29Long() {
        quint32 v = 0;
        for (int i = 0; i < 3; ++i) {
            quint8 b = u8();
            if (!(b & 0x80)) return v << 7 | b;
            v = v << 7 | (b & 0x7F);
        }
        return v << 8 | u8();
    }

    const unsigned char* data_;
    qsizetype pos_ = 0;
    qsizetype end_;
    Options options_;
    qint64 budget_;
    int depth_ = 0;
};

class DepthGuard {
public:
    // `start` is the offset of the container's marker, for the error.
    DepthGuard(ByteInput& in, qsizetype start) : in_(in) { in_.enter(start); }
    ~DepthGuard() { in_.leave(); }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    ByteInput& in_;
};

}  // namespace nimbi::amf
