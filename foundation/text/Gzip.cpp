/*
 * Compresses the whole input with a single deflate call into a buffer sized beforehand, then cuts
 * the buffer to the bytes written.
 */
#include "foundation/text/Gzip.h"

#include <zlib.h>

#include <stdexcept>

namespace game {

std::string GzipCompress(std::string_view bytes) {
    z_stream stream{};
    // 15 window bits plus 16 asks zlib for the gzip header and trailer instead of zlib's own.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("gzip: the compressor could not start");
    // The bound depends on the settings given to deflateInit2, so it is asked for after that call.
    // It leaves room for Z_FINISH to complete in one go.
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const uLong written = stream.total_out;
    // Releases zlib's state before the result is checked, so the throw below does not leak it.
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("gzip: compression failed");
    out.resize(written);
    return out;
}

}  // namespace game
