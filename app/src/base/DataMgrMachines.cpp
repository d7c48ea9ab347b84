#include "base/DataMgr.h"

#include "base/Pictures.h"

namespace {

using Holes = std::vector<graph::PlatHole>;

// The mirror image of a coordinate, never -0.
float mirror(float v)
{
    return v == 0.0f ? 0.0f : -v;
}

// Enters (x, y) and its images (-x, y), (x, -y), (-x, -y) in this order,
// skipping any that coincides with a hole already entered (on x = 0 or y = 0).
void addMirrored(Holes& holes, float x, float y, float radius)
{
    const float xs[] = {x, mirror(x), x, mirror(x)};
    const float ys[] = {y, y, mirror(y), mirror(y)};
    for (int i = 0; i < 4; ++i) {
        bool known = false;
        for (const graph::PlatHole& h : holes)
            known = known || (h.x == xs[i] && h.y == ys[i]);
        if (!known)
            holes.push_back(graph::PlatHole{xs[i], ys[i], radius});
    }
}

// 28 holes of radius 2.5: for y 11, 33 and x 0, 22, 44, 66 the holes (x, y),
// (x, -y), and for x other than 0 also (-x, y), (-x, -y).
Holes ringHoles()
{
    Holes holes;
    for (float y : {11.0f, 33.0f})
        for (float x : {0.0f, 22.0f, 44.0f, 66.0f}) {
            holes.push_back({x, y, 2.5f});
            holes.push_back({x, -y, 2.5f});
            if (x != 0.0f) {
                holes.push_back({-x, y, 2.5f});
                holes.push_back({-x, -y, 2.5f});
            }
        }
    return holes;
}

// 18 holes of radius 4: (0, -42), (0, 42), then the four images of (x, y)
// for y 14, 42 and x 35, 70.
Holes crossHoles()
{
    Holes holes{{0.0f, -42.0f, 4.0f}, {0.0f, 42.0f, 4.0f}};
    for (float y : {14.0f, 42.0f})
        for (float x : {35.0f, 70.0f}) {
            holes.push_back({x, y, 4.0f});
            holes.push_back({-x, y, 4.0f});
            holes.push_back({x, -y, 4.0f});
            holes.push_back({-x, -y, 4.0f});
        }
    return holes;
}

// 124 holes: seven rows at y = 13 i, five columns at x = 30 j + 15 in even
// rows and x = 30 j in odd ones, each with its mirror images.
Holes gridHoles(float radius)
{
    Holes holes;
    for (int i = 0; i <= 6; ++i)
        for (int j = 0; j <= 4; ++j) {
            const float x = static_cast<float>(30 * j + (i % 2 == 0 ? 15 : 0));
            addMirrored(holes, x, static_cast<float>(13 * i), radius);
        }
    return holes;
}

QVector<QString> statusIcons(const char* set)
{
    const Pic pic = pictureNamed(QStringLiteral("status-") + QLatin1String(set));
    Q_ASSERT(pic != Pic::Count);
    return {picturePath(pic, PicConnect), picturePath(pic, PicConnectPress), picturePath(pic, PicConnectHover),
            picturePath(pic, PicDisconnect)};
}

} // namespace

void DataMgr::initMachines()
{
    enum HoleList { NoHoles, Ring, Cross, Grid4, Grid3 };
    using Builder = void (*)(QVector<DatDLPSln>&);
    using SupportBuilder = void (*)(QVector<DatSupportSln>&);
    struct Row {
        int id;
        const char* name;
        const char* color;
        bool usb, wifi, ethernet, showLightIntensity, flipXy;
        int fileTypes;
        int printerType;
        const char* icons;
        float sizeX, sizeY, sizeZ;
        int pixelX, pixelY;
        int smallW, smallH, normalW, normalH;
        HoleList holes;
        Builder presets;
        SupportBuilder supports;
    };
    static const Row rows[] = {
        {DMachineTarsel, "Korvanetic Tarsel", "red", true, true, false, true, false, 1, 0, "tarsel",
         120.6f, 67.8f, 150.0f, 1920, 1080, 128, 128, 200, 240, NoHoles,
         &DataMgr::initTarselSln, &DataMgr::initTarselSupportSln},
        {DMachineTarsel69, "Korvanetic Tarsel 6.9", "white", true, true, false, false, false, 3, 10, "tarsel",
         144.0f, 81.0f, 180.0f, 1920, 1080, 128, 128, 410, 410, Ring,
         &DataMgr::initTarsel69Sln, &DataMgr::initTarsel69SupportSln},
        {DMachinePlax60, "Korvanetic Plax 6.0", "white", false, true, true, false, true, 13, 3, "quend",
         130.0f, 76.0f, 155.0f, 2560, 1620, 128, 128, 410, 410, NoHoles,
         &DataMgr::initPlaxSln_6_0, &DataMgr::initQuendSupportSln},
        {DMachinePlax89, "Korvanetic Plax 8.9", "white", false, true, true, false, false, 15, 4, "quend",
         192.0f, 120.0f, 200.0f, 3840, 2400, 128, 128, 410, 410, NoHoles,
         &DataMgr::initPlaxSln_8_9, &DataMgr::initQuendSupportSln},
        {DMachinePlax89S, "Korvanetic Plax 8.9S", "white", false, true, true, false, false, 3, 5, "quend",
         192.0f, 120.0f, 200.0f, 3840, 2400, 128, 128, 410, 410, NoHoles,
         &DataMgr::initPlaxSln_8_9, &DataMgr::initQuendSupportSln},
        {DMachinePlax133, "Korvanetic Plax 13.3", "white", false, true, true, false, false, 3, 6, "quend",
         293.0f, 165.0f, 400.0f, 11520, 2160, 128, 128, 410, 410, Grid4,
         &DataMgr::initPlaxSln_13_3, &DataMgr::initQuendSupportSln},
        {DMachinePlax60_4K, "Korvanetic Plax 6.0 4K", "white", false, true, true, false, true, 1, 7, "quend",
         130.0f, 78.0f, 155.0f, 2560, 1620, 128, 128, 410, 410, NoHoles,
         &DataMgr::initPlaxSln_6_0, &DataMgr::initQuendSupportSln},
        {DMachinePlax925_6K, "Korvanetic Plax 9.25 6K", "white", false, true, true, false, false, 3, 8, "quend",
         197.0f, 122.0f, 200.0f, 5760, 3600, 128, 128, 410, 410, NoHoles,
         &DataMgr::initPlaxSln_8_9, &DataMgr::initQuendSupportSln},
        {DMachinePlax128_6K, "Korvanetic Plax 12.8 6K", "white", false, true, true, false, false, 3, 9, "quend",
         276.0f, 155.0f, 400.0f, 5448, 3064, 128, 128, 410, 410, Grid3,
         &DataMgr::initPlaxSln_13_3, &DataMgr::initQuendSupportSln},
        {DMachineQuend89, "Korvanetic Quend 8.9", "white", false, true, true, false, false, 3, 10, "quend",
         192.0f, 120.0f, 200.0f, 3840, 2400, 128, 128, 410, 410, Cross,
         &DataMgr::initQuend89Sln, &DataMgr::initQuend89SupportSln},
    };

    const Holes cross = crossHoles();
    const Holes grid4 = gridHoles(4.0f);
    const Holes grid3 = gridHoles(3.0f);

    machines.reserve(static_cast<int>(sizeof rows / sizeof rows[0]));
    for (const Row& r : rows) {
        machines.append(DatMachine());
        DatMachine& m = machines.last();
        m.id = r.id;
        m.name = QString::fromUtf8(r.name);
        m.color = QString::fromLatin1(r.color);
        m.usb = r.usb;
        m.wifi = r.wifi;
        m.ethernet = r.ethernet;
        m.showLightIntensity = r.showLightIntensity;
        m.flipXy = r.flipXy;
        m.fileTypes = r.fileTypes;
        m.sizeX = r.sizeX;
        m.sizeY = r.sizeY;
        m.sizeZ = r.sizeZ;
        m.smallThumb = QSize(r.smallW, r.smallH);
        m.normalThumb = QSize(r.normalW, r.normalH);
        m.pixelX = r.pixelX;
        m.pixelY = r.pixelY;
        m.printerType = static_cast<graph::PrinterType>(r.printerType);
        m.typeName = r.name;
        m.statusIcons = statusIcons(r.icons);
        switch (r.holes) {
        case Ring: m.platHoles = ringHoles(); break;
        case Cross: m.platHoles = cross; break;
        case Grid4: m.platHoles = grid4; break;
        case Grid3: m.platHoles = grid3; break;
        case NoHoles: break;
        }
        r.presets(m.solution.dlp);
        r.supports(m.solution.support);
    }
}
