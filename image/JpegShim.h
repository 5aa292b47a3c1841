/* The only code that touches libjpeg. libjpeg reports fatal errors by
   longjmp, which must never unwind C++ frames, so this layer is plain C: it
   owns every libjpeg object, frees all of it on every way out and returns a
   status that the C++ layer above turns into an exception. */
#ifndef ORBELLE_JPEG_SHIM_H
#define ORBELLE_JPEG_SHIM_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Both functions return 1 on success. On failure they return 0, write the
   library's own words for the error into error_message
   (JPEG_SHIM_MESSAGE_SIZE bytes) and leave no memory behind. */
#define JPEG_SHIM_MESSAGE_SIZE 200 /* libjpeg's JMSG_LENGTH_MAX */

/* Encodes width x height RGB pixels (rows top first) as a baseline JFIF at
   quality 90 with the floating-point DCT. On success *jpeg holds the file,
   allocated with malloc; the caller frees it. */
int jpeg_shim_encode_rgb(const unsigned char* rgb, unsigned width, unsigned height,
                         unsigned char** jpeg, size_t* jpeg_size, char* error_message);

/* Called once the picture's size is known: returns where its
   width * height * 3 bytes of pixels go, or NULL when that memory cannot be
   had. It must not throw or jump. */
typedef unsigned char* (*jpeg_shim_allocate)(void* context, unsigned width, unsigned height);

/* Decodes a JPEG file to RGB pixels (rows top first) at full size with the
   floating-point inverse DCT and fancy upsampling, into the memory that
   allocate gives. Warnings are ignored. */
int jpeg_shim_decode_rgb(const unsigned char* jpeg, size_t jpeg_size, jpeg_shim_allocate allocate,
                         void* context, char* error_message);

#ifdef __cplusplus
}
#endif

#endif
