/*
 * Steps through a project file's bytes and counts the records in it, without using the project's
 * own reader. walk() goes through the title, two thumbnails, the data blocks and then the levels
 * with their models, supports and holes, skipping payloads by size and keeping the counts in
 * Walked. Sizes and counts come from the file itself, so one wrong value shifts all that follows
 * and tends to show in the counts or in exact.
 */
#pragma once
// An independent reader of version-1700 project files for the tests,
// written from the documented layout alone.
#include "binio/ByteReader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace graph::test {

// A walk over a version-1700 file written from the layout alone: what it
// holds, and whether it ends exactly where the last record does.
struct Walked {
    int blocks = 0, levels = 0, models = 0, supports = 0, holes = 0, links = 0;
    std::vector<int32_t> dataIndices;
    bool exact = false;
};

inline Walked walk(const std::string& bytes)
{
    Walked w;
    binio::ByteReader in(bytes.data(), bytes.size());
    in.skip(64);
    // Initialisers in one declaration run from left to right, so the reads follow file order; as
    // arguments of one call they might not.
    const int32_t thumb1 = in.i32(), thumb2 = in.i32();
    in.skip(size_t(thumb1) + size_t(thumb2));
    const int32_t blocks = in.i32(), levels = in.i32();
    for (int32_t b = 0; b < blocks && in.ok(); ++b, ++w.blocks) {
        const int32_t kind = in.i32();
        in.skip(size_t(in.i32())); // name
        if (kind == 0) {
            const int32_t v = in.i32(), i = in.i32();
            in.i32();
            in.skip(size_t(v) * 12 + size_t(i) * 4);
        } else {
            const int32_t layers = in.i32();
            in.skip(12);
            // For the test scene's layers, with one contour of five points, a layer takes 4 + 4 +
            // 5 * 8 = 48 bytes.
            for (int32_t l = 0; l < layers; ++l)
                for (int32_t p = in.i32(); p > 0; --p)
                    in.skip(size_t(in.i32()) * 8);
        }
    }
    for (int32_t l = 0; l < levels && in.ok(); ++l, ++w.levels) {
        in.f32();
        const int32_t plate = in.i32(), columns = in.i32(), models = in.i32();
        // A level with a plate and two columns skips 16 + 2 * 96 = 208 bytes.
        in.skip((plate ? 16 : 0) + size_t(columns) * 96);
        for (int32_t m = 0; m < models && in.ok(); ++m, ++w.models) {
            in.skip(8);
            w.dataIndices.push_back(in.i32());
            in.skip(4);
            const int32_t supports = in.i32(), holes = in.i32();
            in.skip(64);
            for (int32_t s = 0; s < supports && in.ok(); ++s, ++w.supports) {
                in.skip(2 + 2 + 40);
                const int32_t points = in.i32();
                in.skip(64 + 1 + 4);
                const int32_t connections = in.i32(), seconds = in.i32(), adherings = in.i32();
                w.links += connections + adherings;
                in.skip(size_t(points) * 12 + size_t(seconds) * 12 + size_t(connections) * 5
                        + size_t(adherings) * 17);
            }
            in.skip(size_t(holes) * 108);
            w.holes += holes;
        }
    }
    // ok() covers a file that ends too early, remaining() one with bytes left after the last
    // record.
    w.exact = in.ok() && in.remaining() == 0;
    return w;
}

} // namespace graph::test
