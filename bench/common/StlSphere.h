#pragma once
// The benchmark sphere of the STL readers: r = 20 mm on the platform, 350
// rings of 700 points and a 698-triangle fan at each pole, 489,996 facets in
// all (the facet layout of a modeller's sphere(r = 20, $fn = 700)). Written
// as ASCII the way modellers write it (six significant digits, exponent
// forms for tiny values, about 96 MB) or as binary.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace benchstl {

struct Tri {
    float v[3][3];
};

inline std::vector<Tri> sphere()
{
    constexpr int kRings = 350, kPoints = 700;
    constexpr double r = 20.0;
    std::vector<std::vector<std::array<float, 3>>> rings(kRings);
    for (int i = 0; i < kRings; ++i) {
        const double phi = M_PI * (i + 0.5) / kRings;
        for (int j = 0; j < kPoints; ++j) {
            const double t = 2.0 * M_PI * j / kPoints;
            rings[i].push_back({float(r * std::sin(phi) * std::cos(t)), float(r * std::sin(phi) * std::sin(t)),
                                float(r + r * std::cos(phi))});
        }
    }
    std::vector<Tri> tris;
    auto add = [&tris](const std::array<float, 3>& a, const std::array<float, 3>& b, const std::array<float, 3>& c) {
        Tri t;
        for (int k = 0; k < 3; ++k) {
            t.v[0][k] = a[k];
            t.v[1][k] = b[k];
            t.v[2][k] = c[k];
        }
        tris.push_back(t);
    };
    for (int j = 1; j + 1 < kPoints; ++j)
        add(rings[0][0], rings[0][j], rings[0][j + 1]);
    for (int i = 0; i + 1 < kRings; ++i)
        for (int j = 0; j < kPoints; ++j) {
            const int k = (j + 1) % kPoints;
            add(rings[i][j], rings[i + 1][j], rings[i + 1][k]);
            add(rings[i][j], rings[i + 1][k], rings[i][k]);
        }
    for (int j = 1; j + 1 < kPoints; ++j)
        add(rings[kRings - 1][0], rings[kRings - 1][j + 1], rings[kRings - 1][j]);
    return tris;
}

inline void normal(const Tri& t, float n[3])
{
    const double a[3] = {t.v[1][0] - t.v[0][0], t.v[1][1] - t.v[0][1], t.v[1][2] - t.v[0][2]};
    const double b[3] = {t.v[2][0] - t.v[0][0], t.v[2][1] - t.v[0][1], t.v[2][2] - t.v[0][2]};
    double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    const double len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    for (int k = 0; k < 3; ++k)
        n[k] = float(len > 0 ? c[k] / len : 0.0);
}

// Writes the sphere to path; false when the file cannot be written.
inline bool write(const std::string& path, bool ascii)
{
    const std::vector<Tri> tris = sphere();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    if (ascii) {
        std::fputs("solid OpenSCAD_Model\n", f);
        for (const Tri& t : tris) {
            float n[3];
            normal(t, n);
            std::fprintf(f, "  facet normal %g %g %g\n    outer loop\n", n[0], n[1], n[2]);
            for (const auto& v : t.v)
                std::fprintf(f, "      vertex %g %g %g\n", v[0], v[1], v[2]);
            std::fputs("    endloop\n  endfacet\n", f);
        }
        std::fputs("endsolid OpenSCAD_Model\n", f);
    } else {
        char header[80] = "binary sphere";
        std::fwrite(header, 1, 80, f);
        const unsigned count = unsigned(tris.size());
        std::fwrite(&count, 4, 1, f);
        for (const Tri& t : tris) {
            float rec[12];
            normal(t, rec);
            for (int i = 0; i < 3; ++i)
                for (int k = 0; k < 3; ++k)
                    rec[3 + 3 * i + k] = t.v[i][k];
            std::fwrite(rec, 4, 12, f);
            const unsigned short attr = 0;
            std::fwrite(&attr, 2, 1, f);
        }
    }
    return std::fclose(f) == 0;
}

} // namespace benchstl
