/*
 * Checks that engine::encodeJxgLayer writes the same bytes as qvmesh::Math::compressJxgData. Both
 * helpers size their buffer with jxgEncodeBound and trim it to the reported length, so comparing
 * the two vectors checks length and content at once. A second test covers refusals, which come
 * back as -1.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "JxgLayerEncoder.h"
#include "qvmesh/base/Maths.h"

namespace {

std::vector<uint8_t> reference(const std::vector<uint8_t>& img, int w)
{
    std::vector<uint8_t> out(engine::jxgEncodeBound(img.size()));
    // len goes in as the capacity and comes back as the number of bytes written.
    int len = int(out.size());
    EXPECT_TRUE(qvmesh::Math::compressJxgData(out.data(), len, img.data(), int(img.size()), w, false));
    out.resize(size_t(len));
    return out;
}

std::vector<uint8_t> fast(const std::vector<uint8_t>& img, int w, int h)
{
    std::vector<uint8_t> out(engine::jxgEncodeBound(img.size()));
    const long len = engine::encodeJxgLayer(img.data(), w, h, out.data(), out.size());
    EXPECT_GE(len, 0);
    // A refused encode becomes an empty vector; cast to size_t, a negative length would ask for an
    // enormous resize.
    out.resize(size_t(len < 0 ? 0 : len));
    return out;
}

} // namespace

TEST(JxgLayerEncoder, SameBytesAsTheReferenceCoder)
{
    std::mt19937 rng(7);
    const int widths[] = {1, 2, 3, 5, 16, 17, 250, 257, 1922};
    // Images: uniform, long runs with grey edges, noise, and first pixels
    // near black or white (compared unthresholded).
    for (int w : widths) {
        for (int kind = 0; kind < 5; ++kind) {
            const int h = 1 + int(rng() % 40);
            std::vector<uint8_t> img(size_t(w) * h, 0);
            for (size_t i = 0; i < img.size(); ++i) {
                switch (kind) {
                case 0: img[i] = 0; break;
                case 1: img[i] = 255; break;
                // Pixels 0 to 299 are black with about one in four at 127 to 129, either side of
                // mid-grey; pixels 300 to 599 are solid white, and so on in turn.
                case 2: img[i] = ((i / 300) % 2) ? 255 : uint8_t(rng() % 4 == 0 ? 127 + rng() % 3 : 0); break;
                case 3: img[i] = uint8_t(rng()); break;
                default: img[i] = (i % size_t(w)) > size_t(w) / 3 ? 200 : 20; break;
                }
            }
            for (uint8_t first : {uint8_t(0), uint8_t(1), uint8_t(2), uint8_t(3), uint8_t(127),
                                  uint8_t(128), uint8_t(252), uint8_t(253), uint8_t(254), uint8_t(255)}) {
                img[0] = first;
                ASSERT_EQ(fast(img, w, h), reference(img, w))
                    << "w " << w << " h " << h << " kind " << kind << " first " << int(first);
            }
        }
    }
}

TEST(JxgLayerEncoder, RefusesTooSmallOutput)
{
    std::vector<uint8_t> img(64, 255), out(10);
    EXPECT_EQ(engine::encodeJxgLayer(img.data(), 8, 8, out.data(), out.size()), -1);
    EXPECT_EQ(engine::encodeJxgLayer(img.data(), 0, 8, out.data(), out.size()), -1);
}
