#include "JpegTile.h"

#include "JpegCodec.h"

namespace orbelle {

Bytes JpegTile(const RgbImage& raster, const ShrinkPlan& plan) {
    return EncodeJpeg(plan.Apply(DecodeJpeg(EncodeJpeg(raster))));
}

}  // namespace orbelle
