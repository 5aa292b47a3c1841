#include "JpegCodec.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

#include <functional>
#include <random>
#include <utility>

namespace orbelle::test {
namespace {

RgbImage Noise(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    RgbImage image(width, height);
    for (auto& channel : image.pixels) channel = std::uint8_t(random());
    return image;
}

// The same work written out plainly against libjpeg, settings spelled out.
Bytes ReferenceEncode(const RgbImage& image) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr error{};
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &out, &size);
    cinfo.image_width = JDIMENSION(image.width);
    cinfo.image_height = JDIMENSION(image.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    cinfo.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&cinfo, TRUE);
    for (int y = 0; y < image.height; ++y) {
        JSAMPROW row = const_cast<JSAMPROW>(image.Row(y));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    Bytes bytes(out, out + size);
    std::free(out);
    return bytes;
}

RgbImage ReferenceDecode(const Bytes& jpeg) {
    jpeg_decompress_struct cinfo{};
    jpeg_error_mgr error{};
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, jpeg.data(), jpeg.size());
    jpeg_read_header(&cinfo, TRUE);
    cinfo.dct_method = JDCT_FLOAT;
    EXPECT_TRUE(cinfo.do_fancy_upsampling);
    EXPECT_EQ(cinfo.out_color_space, JCS_RGB);
    jpeg_start_decompress(&cinfo);
    RgbImage image(int(cinfo.output_width), int(cinfo.output_height));
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.Row(int(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return image;
}

TEST(JpegCodec, EncodesAndDecodesWithTheFloatingPointDct) {
    for (const auto& [w, h] : {std::pair{136, 136}, {136, 116}, {41, 41}, {25, 25}, {1, 1}}) {
        const RgbImage image = Noise(w, h, unsigned(w * h));
        const Bytes jpeg = EncodeJpeg(image);
        EXPECT_EQ(jpeg, ReferenceEncode(image)) << w << "x" << h;
        EXPECT_EQ(DecodeJpeg(jpeg), ReferenceDecode(jpeg)) << w << "x" << h;
    }
}

// The library's own words say what is wrong, where its bare code would not.
TEST(JpegCodec, StopsWithTheLibrarysOwnWords) {
    const std::string text = "<html>not a picture</html>";
    const Bytes notJpeg(text.begin(), text.end());
    const Bytes headerOnly{0xFF, 0xD8, 0xFF, 0xD9};
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { DecodeJpeg(notJpeg); }, "Not a JPEG file: starts with 0x3c 0x68"},
        {[] { DecodeJpeg({}); }, "Empty input file"},
        {[&] { DecodeJpeg(headerOnly); }, "JPEG datastream contains no image"},
        {[] { EncodeJpeg(RgbImage(0, 5)); }, "Empty JPEG image (DNL not supported)"},
    };
    for (const auto& [action, words] : cases) EXPECT_EQ(MessageOf(action), words);
}

TEST(JpegCodec, AFileThatIsNoPictureIsNamedWithTheLibrarysWords) {
    TestFolder folder;
    WriteText(folder / "corner1.jpg", "<html>not a picture</html>");
    EXPECT_EQ(MessageOf([&] { ReadJpegFile(folder / "corner1.jpg"); }),
              "Cannot read picture \"" + folder / "corner1.jpg" +
                  "\". Not a JPEG file: starts with 0x3c 0x68");
    EXPECT_EQ(MessageOf([&] { ReadJpegFile(folder / "gone.jpg"); }),
              "Cannot open file \"" + folder / "gone.jpg" + "\". No such file or directory");
    const RgbImage image = Noise(41, 41, 5);
    WriteBytes(folder / "corner2.jpg", EncodeJpeg(image));
    EXPECT_EQ(ReadJpegFile(folder / "corner2.jpg"), DecodeJpeg(EncodeJpeg(image)));
}

TEST(JpegCodec, ReadsWhatItCanOfADamagedFile) {
    const RgbImage image = Noise(136, 116, 3);
    Bytes jpeg = EncodeJpeg(image);
    jpeg.resize(jpeg.size() / 2);  // the library warns and fills in the rest
    const RgbImage decoded = DecodeJpeg(jpeg);
    EXPECT_EQ(decoded.width, 136);
    EXPECT_EQ(decoded.height, 116);
    // The reference goes on past the warnings too (it only prints the first).
    EXPECT_EQ(decoded, ReferenceDecode(jpeg));
}

}  // namespace
}  // namespace orbelle::test

namespace orbelle::test {
namespace {

// A header that claims 34,816 x 34,816 pixels over a few hundred bytes.
TEST(JpegCodec, RefusesAPictureTooLargeToHold) {
    Bytes jpeg = EncodeJpeg(Noise(16, 16, 1));
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {  // start of frame: length, precision, height, width
            jpeg[i + 5] = 0x88, jpeg[i + 6] = 0x00, jpeg[i + 7] = 0x88, jpeg[i + 8] = 0x00;
            break;
        }
    }
    EXPECT_EQ(MessageOf([&] { DecodeJpeg(jpeg); }).rfind("Insufficient memory", 0), 0u);
}

}  // namespace
}  // namespace orbelle::test
