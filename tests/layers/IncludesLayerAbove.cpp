// Compiled as part of one layer, with that layer's include folders, this
// includes a header of the layer above: the build must refuse it.
#include ORBELLE_HEADER_ABOVE
