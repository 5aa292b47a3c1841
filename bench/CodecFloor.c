/* The JPEG work that a tile set cannot do without, and nothing more, as a
   yardstick for orbelle-make's instruction count. Reads binary PPM pictures
   from standard input in pairs: a tile's full-size raster, which is encoded
   and decoded again, and its tile-size picture, which is encoded. Everything
   stays in memory, with the settings of the tile files (libjpeg's defaults
   at quality 90, baseline, floating-point DCT both ways). */
#include <stdio.h>
#include <stdlib.h>

#include <jpeglib.h>

struct picture {
    unsigned width;
    unsigned height;
    unsigned char* rgb;
};

/* Reads "P6 <width> <height> 255" and the pixels; 0 at the end of the input. */
static int read_picture(FILE* in, struct picture* picture) {
    unsigned maximum = 0;
    if (fscanf(in, " P6 %u %u %u", &picture->width, &picture->height, &maximum) != 3) return 0;
    if (maximum != 255 || fgetc(in) == EOF) return 0;
    size_t size = (size_t)picture->width * picture->height * 3;
    picture->rgb = malloc(size);
    return picture->rgb != NULL && fread(picture->rgb, 1, size, in) == size;
}

/* Encodes into a buffer large enough for any picture of its size, so that
   the library never grows it. Returns the file's length. */
static unsigned long encode(const struct picture* picture, unsigned char* jpeg,
                            unsigned long capacity) {
    struct jpeg_compress_struct cinfo;
    struct jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &jpeg, &capacity);
    cinfo.image_width = picture->width;
    cinfo.image_height = picture->height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    cinfo.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = picture->rgb + (size_t)cinfo.next_scanline * picture->width * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return capacity;
}

/* Decodes to RGB into pixels of the picture's size. */
static void decode(const unsigned char* jpeg, unsigned long size, unsigned char* rgb) {
    struct jpeg_decompress_struct cinfo;
    struct jpeg_error_mgr error;
    cinfo.err = jpeg_std_error(&error);
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, jpeg, size);
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    cinfo.dct_method = JDCT_FLOAT;
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = rgb + (size_t)cinfo.output_scanline * cinfo.output_width * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
}

int main(void) {
    struct picture raster;
    struct picture tile;
    unsigned tiles = 0;
    unsigned long bytes = 0;
    while (read_picture(stdin, &raster)) {
        if (!read_picture(stdin, &tile)) return 1;
        /* A picture coded at quality 90 is far smaller than twice its raw size. */
        unsigned long capacity = (unsigned long)raster.width * raster.height * 6 + 4096;
        unsigned char* jpeg = malloc(capacity);
        if (jpeg == NULL) return 1;
        unsigned long size = encode(&raster, jpeg, capacity);
        decode(jpeg, size, raster.rgb);
        bytes += size + encode(&tile, jpeg, capacity);
        free(jpeg);
        free(raster.rgb);
        free(tile.rgb);
        ++tiles;
    }
    printf("%u tiles, %lu bytes of JPEG\n", tiles, bytes);
    return tiles == 0;
}
