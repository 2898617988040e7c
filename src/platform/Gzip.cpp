/*
 * Inflates a gzip reply chunk by chunk, so that the limit is enforced while the output grows.
 */
#include "platform/Gzip.h"

#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

#include <array>

namespace qv {

ResponseOf<QByteArray> gunzip(const QByteArray& compressed, qsizetype limit)
{
    constexpr int gzipFormat = 16;
    z_stream stream{};
    // Adding 16 to the window bits makes zlib accept only the gzip format. If this fails, the loop
    // is skipped and the error below is returned.
    int state = inflateInit2(&stream, MAX_WBITS + gzipFormat);
    const auto release = qScopeGuard([&] { inflateEnd(&stream); });
    stream.next_in = reinterpret_cast<const Bytef*>(compressed.constData());
    stream.avail_in = uInt(compressed.size());

    QByteArray plain;
    std::array<char, 65536> chunk;
    while (state == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        state = inflate(&stream, Z_NO_FLUSH);
        plain.append(chunk.data(), qsizetype(chunk.size() - stream.avail_out));
        // Checked after each chunk, so at most 65,536 bytes beyond the limit are ever held.
        if (plain.size() > limit)
            return Responses::error("The reply is too large.");
    }
    // Input that ends early makes inflate stop with a state other than Z_STREAM_END, so cut or
    // empty data fails here instead of passing as a short reply.
    if (state != Z_STREAM_END)
        return Responses::error("The compressed reply is damaged.");
    return Responses::of(std::move(plain));
}

} // namespace qv
