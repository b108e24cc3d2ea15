#pragma once

#include <QByteArrayView>
#include <QList>
#include <QVariant>
#include <memory>

#include "platform/amf/Options.h"
#include "platform/amf/Reader3.h"

namespace nimbi::amf {

class ByteInput;

// Decodes AMF0 values; the switch marker 0x11 hands over to an AMF3 reader
// whose tables last as long as this reader. Typed objects follow the same
// registry rule as in AMF3.
class Reader0 {
public:
    // `data` is not copied: it must outlive the reader.
    explicit Reader0(QByteArrayView data, const Options& options = {});
    explicit Reader0(ByteInput& input);
    ~Reader0();
    Reader0(const Reader0&) = delete;
    Reader0& operator=(const Reader0&) = delete;

    QVariant read();
    qsizetype position() const;
    bool atEnd() const;
    // Empties the AMF0 reference table and the AMF3 tables.
    void reset();

private:
    QVariant readValue();
    QString readUtf8(qsizetype len);
    template <class Sink>
    void readPairs(Sink&& sink);

    std::unique_ptr<ByteInput> own_;
    ByteInput* in_;
    Reader3 amf3_;
    struct Slot {
        QVariant value;
        bool open = false;
    };
    QList<Slot> objects_;
};

}  // namespace nimbi::amf
