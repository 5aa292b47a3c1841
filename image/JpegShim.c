#include "JpegShim.h"

#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <jerror.h>
#include <jpeglib.h>

_Static_assert(JPEG_SHIM_MESSAGE_SIZE >= JMSG_LENGTH_MAX, "room for every message");

/* Keeps the library's own words for the error and jumps back to the guarded
   function. */
struct shim_error {
    struct jpeg_error_mgr pub;
    jmp_buf jump;
    char* message;
};

static void shim_error_exit(j_common_ptr cinfo) {
    struct shim_error* error = (struct shim_error*)cinfo->err;
    (*cinfo->err->format_message)(cinfo, error->message);
    longjmp(error->jump, 1);
}

/* Warnings and trace messages are dropped: decoding goes on regardless. */
static void shim_emit_message(j_common_ptr cinfo, int level) {
    (void)cinfo;
    (void)level;
}

static void shim_output_message(j_common_ptr cinfo) { (void)cinfo; }

static void shim_init_error(struct shim_error* error, char* message) {
    jpeg_std_error(&error->pub);
    error->message = message;
    message[0] = '\0';
    error->pub.error_exit = shim_error_exit;
    error->pub.emit_message = shim_emit_message;
    error->pub.output_message = shim_output_message;
}

/* ---- Encoding into a growing malloc buffer ------------------------------ */

/* A destination of our own rather than jpeg_mem_dest, whose grown buffer is
   lost if the library fails half way. */
struct encode_job {
    struct jpeg_compress_struct cinfo;
    struct shim_error error;
    struct jpeg_destination_mgr dest;
    unsigned char* buffer;
    size_t capacity;
    const unsigned char* rgb;
    unsigned width;
    unsigned height;
};

static void dest_init(j_compress_ptr cinfo) { (void)cinfo; }

static boolean dest_grow(j_compress_ptr cinfo) {
    struct encode_job* job = (struct encode_job*)cinfo->client_data;
    size_t grown = job->capacity * 2;
    unsigned char* bigger = realloc(job->buffer, grown);
    if (bigger == NULL) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
    job->buffer = bigger;
    job->dest.next_output_byte = bigger + job->capacity;
    job->dest.free_in_buffer = grown - job->capacity;
    job->capacity = grown;
    return TRUE;
}

static void dest_term(j_compress_ptr cinfo) { (void)cinfo; }

/* Everything that can fail runs here, below the setjmp; the job lives in the
   caller's frame, so its fields keep their values after a longjmp. */
static int encode_guarded(struct encode_job* job) {
    if (setjmp(job->error.jump)) return 0;

    jpeg_create_compress(&job->cinfo);
    job->cinfo.client_data = job;

    /* A quarter of the raw size holds a quality-90 picture in one go. */
    job->capacity = (size_t)job->width * job->height * 3 / 4 + 1024;
    job->buffer = malloc(job->capacity);
    if (job->buffer == NULL) ERREXIT1(&job->cinfo, JERR_OUT_OF_MEMORY, 0);
    job->dest.init_destination = dest_init;
    job->dest.empty_output_buffer = dest_grow;
    job->dest.term_destination = dest_term;
    job->dest.next_output_byte = job->buffer;
    job->dest.free_in_buffer = job->capacity;
    job->cinfo.dest = &job->dest;

    job->cinfo.image_width = job->width;
    job->cinfo.image_height = job->height;
    job->cinfo.input_components = 3;
    job->cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&job->cinfo);
    jpeg_set_quality(&job->cinfo, 90, TRUE);
    job->cinfo.dct_method = JDCT_FLOAT;

    jpeg_start_compress(&job->cinfo, TRUE);
    size_t stride = (size_t)job->width * 3;
    while (job->cinfo.next_scanline < job->cinfo.image_height) {
        JSAMPROW row = (JSAMPROW)(job->rgb + stride * job->cinfo.next_scanline);
        jpeg_write_scanlines(&job->cinfo, &row, 1);
    }
    jpeg_finish_compress(&job->cinfo);
    return 1;
}

int jpeg_shim_encode_rgb(const unsigned char* rgb, unsigned width, unsigned height,
                         unsigned char** jpeg, size_t* jpeg_size, char* error_message) {
    struct encode_job job;
    memset(&job, 0, sizeof job);
    shim_init_error(&job.error, error_message);
    job.cinfo.err = &job.error.pub;
    job.rgb = rgb;
    job.width = width;
    job.height = height;

    int ok = encode_guarded(&job);
    if (ok) {
        *jpeg = job.buffer;
        *jpeg_size = job.capacity - job.dest.free_in_buffer;
    } else {
        free(job.buffer);
    }
    jpeg_destroy_compress(&job.cinfo);
    return ok;
}

/* ---- Decoding ------------------------------------------------------------ */

struct decode_job {
    struct jpeg_decompress_struct cinfo;
    struct shim_error error;
    const unsigned char* jpeg;
    size_t jpeg_size;
    jpeg_shim_allocate allocate;
    void* context;
};

static int decode_guarded(struct decode_job* job) {
    if (setjmp(job->error.jump)) return 0;

    jpeg_create_decompress(&job->cinfo);
    jpeg_mem_src(&job->cinfo, job->jpeg, (unsigned long)job->jpeg_size);
    jpeg_read_header(&job->cinfo, TRUE);
    /* Three-component files decode to RGB by default; grey ones are widened. */
    job->cinfo.out_color_space = JCS_RGB;
    job->cinfo.dct_method = JDCT_FLOAT;
    jpeg_start_decompress(&job->cinfo);

    unsigned char* rgb =
        job->allocate(job->context, job->cinfo.output_width, job->cinfo.output_height);
    if (rgb == NULL) ERREXIT1(&job->cinfo, JERR_OUT_OF_MEMORY, 0);
    size_t stride = (size_t)job->cinfo.output_width * 3;
    while (job->cinfo.output_scanline < job->cinfo.output_height) {
        JSAMPROW row = rgb + stride * job->cinfo.output_scanline;
        jpeg_read_scanlines(&job->cinfo, &row, 1);
    }
    jpeg_finish_decompress(&job->cinfo);
    return 1;
}

int jpeg_shim_decode_rgb(const unsigned char* jpeg, size_t jpeg_size, jpeg_shim_allocate allocate,
                         void* context, char* error_message) {
    struct decode_job job;
    memset(&job, 0, sizeof job);
    shim_init_error(&job.error, error_message);
    job.cinfo.err = &job.error.pub;
    job.jpeg = jpeg;
    job.jpeg_size = jpeg_size;
    job.allocate = allocate;
    job.context = context;

    int ok = decode_guarded(&job);
    jpeg_destroy_decompress(&job.cinfo);
    return ok;
}
