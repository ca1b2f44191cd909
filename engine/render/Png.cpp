/*
 * Converts between RgbaImage and PNG bytes in memory, with file access layered on top. EncodePng
 * and DecodePng own the libpng structs, the buffers and the error sink, while EncodeRows and
 * DecodeRows make the calls that may jump out on an error. A libpng failure therefore lands in the
 * inner function, returns false, and lets the outer one free the structs and destroy its objects
 * normally. Row pointers are handed over in reverse, since PNG stores the top row first.
 */
#include "engine/render/Png.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string_view>

#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

struct ErrorSink {
    std::string message;
};

// libpng reports errors through a callback that must not return; longjmp back to the caller.
void OnPngError(png_structp png, png_const_charp message) {
    // The text is copied before the jump; the sink lives in the outer function's frame, so it is
    // still there afterwards.
    if (auto* sink = static_cast<ErrorSink*>(png_get_error_ptr(png))) sink->message = message;
    png_longjmp(png, 1);
}
// Warnings are dropped, and coding carries on.
void OnPngWarning(png_structp, png_const_charp) {}

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}
void FlushNothing(png_structp) {}

struct ByteReader {
    const std::vector<uint8_t>* bytes;
    size_t offset = 0;
};

void ReadBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* in = static_cast<ByteReader*>(png_get_io_ptr(png));
    // offset never passes the size, so the subtraction cannot wrap, whereas adding length to
    // offset could. png_error does not return, so the copy is not reached on short data.
    if (length > in->bytes->size() - in->offset) png_error(png, "truncated PNG data");
    std::memcpy(data, in->bytes->data() + in->offset, length);
    in->offset += length;
}

// Kept apart from the setjmp frame so that no object with a destructor lives across it.
bool EncodeRows(png_structp png, png_infop info, const RgbaImage& image, std::vector<uint8_t>& out,
                std::vector<png_bytep>& rows) {
    // Returns 0 when first called; a later libpng error comes back here with 1. It must precede
    // the calls below, which rely on this jump target.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, AppendBytes, FlushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // libpng keeps the pointers without copying the pixels, so rows and image must stay alive
    // until png_write_png is done.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
}

bool DecodeRows(png_structp png, png_infop info, ByteReader& reader, RgbaImage& image,
                std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &reader, ReadBytes);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    // Refuse sizes whose buffer would not fit comfortably in memory rather than failing later.
    if (width == 0 || height == 0 || width > 16384 || height > 16384) return false;
    // These conversions must be requested before png_read_update_info, which works out the row
    // size they lead to.
    png_set_expand(png);  // palette, low bit depths and tRNS to 8-bit RGB(A)
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Gives files without alpha an opaque one.
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // Confirms four bytes per pixel before libpng writes into the image: a width of 100 must give
    // 400, or rows would not match their buffers.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) return false;
    // Must come before the row pointers are taken, as they point into the resized buffer.
    image.Resize(static_cast<int>(width), static_cast<int>(height));
    rows.resize(height);
    // PNG rows run top down; the image keeps its bottom row first.
    for (png_uint_32 y = 0; y < height; ++y)
        rows[y] = reinterpret_cast<png_bytep>(image.Row(static_cast<int>(height - 1 - y)));
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

}  // namespace

std::vector<uint8_t> EncodePng(const RgbaImage& image, std::string* error) {
    static_assert(sizeof(Color32) == 4, "rows are handed to libpng as packed RGBA bytes");
    if (image.empty()) {
        if (error) *error = "cannot encode an empty image";
        return {};
    }
    ErrorSink sink;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<uint8_t> out;
    std::vector<png_bytep> rows(static_cast<size_t>(image.height()));
    // With a height of 3, PNG row 0 is image row 2. The const_cast only satisfies libpng's pointer
    // type; encoding does not write to the pixels.
    for (int y = 0; y < image.height(); ++y)
        rows[static_cast<size_t>(y)] =
            reinterpret_cast<png_bytep>(const_cast<Color32*>(image.Row(image.height() - 1 - y)));
    // info is null when either struct could not be created, and the encoding is then skipped.
    // Success and failure both pass through the destroy call, which accepts null structs.
    const bool ok = info && EncodeRows(png, info, image, out, rows);
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        if (error) *error = sink.message.empty() ? "PNG encoding failed" : sink.message;
        return {};
    }
    return out;
}

std::optional<RgbaImage> DecodePng(const std::vector<uint8_t>& bytes) {
    // The length test comes first so that the signature check does not read past the end. The
    // reader still starts at offset 0, because libpng reads the signature itself.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return std::nullopt;
    ErrorSink sink;
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &sink, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ByteReader reader{&bytes};
    RgbaImage image;
    std::vector<png_bytep> rows;
    const bool ok = info && DecodeRows(png, info, reader, image, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) return std::nullopt;
    return image;
}

bool WritePng(const std::filesystem::path& path, const RgbaImage& image, std::string* error) {
    const std::vector<uint8_t> bytes = EncodePng(image, error);
    // Empty bytes mean that encoding failed, and EncodePng has already filled in the error.
    if (bytes.empty()) return false;
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return WriteFileAtomic(path, view, error);
}

std::optional<RgbaImage> ReadPng(const std::filesystem::path& path) {
    const std::optional<std::string> file = ReadFileBytes(path);
    if (!file) return std::nullopt;
    return DecodePng(std::vector<uint8_t>(file->begin(), file->end()));
}

}  // namespace engine
