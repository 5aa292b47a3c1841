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

/* The whole of standard input, read in one go so that reading costs next to
   nothing beside the coding. */
struct input {
    unsigned char* bytes;
    size_t size;
    size_t at;
};

static int read_input(struct input* input) {
    size_t capacity = 1 << 20;
    input->bytes = malloc(capacity);
    input->size = 0;
    input->at = 0;
    while (input->bytes != NULL) {
        input->size += fread(input->bytes + input->size, 1, capacity - input->size, stdin);
        if (input->size < capacity) return !ferror(stdin);
        capacity *= 2;
        unsigned char* bigger = realloc(input->bytes, capacity);
        if (bigger == NULL) free(input->bytes);
        input->bytes = bigger;
    }
    return 0;
}

/* The next number of a PPM header, after blanks; 0 when there is none. */
static unsigned read_number(struct input* input) {
    while (input->at < input->size && (input->bytes[input->at] == ' ' ||
                                       input->bytes[input->at] == '\n')) {
        ++input->at;
    }
    unsigned value = 0;
    while (input->at < input->size && input->bytes[input->at] >= '0' &&
           input->bytes[input->at] <= '9' && value < 100000) {
        value = value * 10 + (unsigned)(input->bytes[input->at++] - '0');
    }
    return value;
}

/* Takes "P6 <width> <height> 255", one blank and the pixels, which stay in
   the input; 0 at its end or when the input is not such a picture. */
static int read_picture(struct input* input, struct picture* picture) {
    if (input->size - input->at < 2 || input->bytes[input->at] != 'P' ||
        input->bytes[input->at + 1] != '6') {
        return 0;
    }
    input->at += 2;
    picture->width = read_number(input);
    picture->height = read_number(input);
    if (read_number(input) != 255 || input->at == input->size) return 0;
    ++input->at;
    size_t size = (size_t)picture->width * picture->height * 3;
    if (size == 0 || input->size - input->at < size) return 0;
    picture->rgb = input->bytes + input->at;
    input->at += size;
    return 1;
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
    struct input input;
    if (!read_input(&input)) return 1;
    struct picture raster;
    struct picture tile;
    unsigned tiles = 0;
    unsigned long bytes = 0;
    while (read_picture(&input, &raster)) {
        if (!read_picture(&input, &tile)) return 1;
        /* A picture coded at quality 90 is far smaller than twice its raw size. */
        unsigned long capacity = (unsigned long)raster.width * raster.height * 6 + 4096;
        unsigned char* jpeg = malloc(capacity);
        if (jpeg == NULL) return 1;
        unsigned long size = encode(&raster, jpeg, capacity);
        decode(jpeg, size, raster.rgb);
        bytes += size + encode(&tile, jpeg, capacity);
        free(jpeg);
        ++tiles;
    }
    free(input.bytes);
    printf("%u tiles, %lu bytes of JPEG\n", tiles, bytes);
    return tiles == 0;
}
