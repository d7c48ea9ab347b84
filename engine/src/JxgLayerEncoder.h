#pragma once
// The jxg layer run coding of a black-and-white layer image, a word at a
// time: the same bytes as qvmesh::Math::compressJxgData with grey off.
#include <cstddef>
#include <cstdint>

namespace engine {

// Worst case of the coding for a pixel count (two bytes a pixel and the end).
inline size_t jxgEncodeBound(size_t pixels) { return 2 * pixels + 16; }

// Codes width x height tightly packed pixels into out (capacity bytes);
// returns the byte count, or -1 when out is too small or the image empty.
long encodeJxgLayer(const uint8_t* pixels, int width, int height, uint8_t* out, size_t capacity);

} // namespace engine
