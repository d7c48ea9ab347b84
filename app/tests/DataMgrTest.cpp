/*
 * Checks the tables served by the DataMgr singleton against copies written out here: machines,
 * platform holes, languages, materials, slicing presets, support solutions and tool defaults. The
 * tests read whole vectors through DataMgr::inst() where order and count matter, and use the
 * static lookups for single records. Failing lookups are compared by exception text through
 * errorOf, and preset sets are first reduced to their material ids or layer heights. The tests
 * only read the shared tables, so they need no order among themselves. A deliberate change to a
 * table has to be repeated in the expected values here.
 */
#include "base/DataMgr.h"

#include <gtest/gtest.h>

#include <QSet>

#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

// Runs f and returns the text of the std::runtime_error it throws.
std::string errorOf(const std::function<void()>& f)
{
    try {
        // Just std::runtime_error and types derived from it are caught; another exception type
        // leaves this function and fails the test that called it.
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // No expected message reads like this, so a lookup that wrongly succeeds shows up as a text
    // mismatch.
    return "no error";
}

// Keeps the order of the dlp vector and repeated ids, so one comparison with an expected list
// checks order, count and duplicates together.
std::vector<int> materialsOf(const DatMachine& m)
{
    std::vector<int> ids;
    for (const DatDLPSln& s : m.solution.dlp)
        ids.push_back(s.material);
    return ids;
}

// Both ends are included: range(2003, 2005) gives 2003, 2004, 2005. If from is greater than to,
// the list is empty.
std::vector<int> range(int from, int to)
{
    std::vector<int> ids;
    for (int i = from; i <= to; ++i)
        ids.push_back(i);
    return ids;
}

} // namespace

// Matches rows by position, so the table order is fixed as well as the values. The ids follow no
// numeric order: 4 and 24 come first, 14 last.
TEST(DataMgr, MachineTableRowByRow)
{
    struct Row {
        // printerType is a plain int because the enum is cast before comparing. icons is just the
        // stem of the icon paths, and radius applies to each hole of the machine.
        int id; const char* name; const char* color;
        bool usb, wifi, ethernet, light, flip; int fileTypes; int printerType; const char* icons;
        float x, y, z; int px, py; int sw, sh, nw, nh; size_t holes; float radius;
    };
    const Row rows[] = {
        {4, "Korvanetic Tarsel", "red", true, true, false, true, false, 1, 0, "tarsel", 120.6f, 67.8f, 150, 1920, 1080, 128, 128, 200, 240, 0, 0},
        {24, "Korvanetic Tarsel 6.9", "white", true, true, false, false, false, 3, 10, "tarsel", 144, 81, 180, 1920, 1080, 128, 128, 410, 410, 28, 2.5f},
        {16, "Korvanetic Plax 6.0", "white", false, true, true, false, true, 13, 3, "quend", 130, 76, 155, 2560, 1620, 128, 128, 410, 410, 0, 0},
        {17, "Korvanetic Plax 8.9", "white", false, true, true, false, false, 15, 4, "quend", 192, 120, 200, 3840, 2400, 128, 128, 410, 410, 0, 0},
        {5, "Korvanetic Plax 8.9S", "white", false, true, true, false, false, 3, 5, "quend", 192, 120, 200, 3840, 2400, 128, 128, 410, 410, 0, 0},
        {18, "Korvanetic Plax 13.3", "white", false, true, true, false, false, 3, 6, "quend", 293, 165, 400, 11520, 2160, 128, 128, 410, 410, 124, 4},
        {23, "Korvanetic Plax 6.0 4K", "white", false, true, true, false, true, 1, 7, "quend", 130, 78, 155, 2560, 1620, 128, 128, 410, 410, 0, 0},
        {21, "Korvanetic Plax 9.25 6K", "white", false, true, true, false, false, 3, 8, "quend", 197, 122, 200, 5760, 3600, 128, 128, 410, 410, 0, 0},
        {22, "Korvanetic Plax 12.8 6K", "white", false, true, true, false, false, 3, 9, "quend", 276, 155, 400, 5448, 3064, 128, 128, 410, 410, 124, 3},
        {14, "Korvanetic Quend 8.9", "white", false, true, true, false, false, 3, 10, "quend", 192, 120, 200, 3840, 2400, 128, 128, 410, 410, 18, 4},
    };
    const QVector<DatMachine>& machines = DataMgr::inst()->machines;
    // Has to be an ASSERT: with fewer than ten machines the loop would index past the end of the
    // vector.
    ASSERT_EQ(machines.size(), 10);
    for (int i = 0; i < 10; ++i) {
        const Row& r = rows[i];
        const DatMachine& m = machines[i];
        // The expectations in the loop don't say which row they belong to, so the trace adds the
        // machine name to their failure output.
        SCOPED_TRACE(r.name);
        EXPECT_EQ(m.id, r.id);
        EXPECT_EQ(m.name, QString(r.name));
        EXPECT_EQ(m.typeName, std::string(r.name));
        EXPECT_EQ(m.color, QString(r.color));
        EXPECT_EQ(m.usb, r.usb);
        EXPECT_EQ(m.wifi, r.wifi);
        EXPECT_EQ(m.ethernet, r.ethernet);
        EXPECT_EQ(m.showLightIntensity, r.light);
        EXPECT_EQ(m.flipXy, r.flip);
        EXPECT_EQ(m.fileTypes, r.fileTypes);
        EXPECT_EQ(static_cast<int>(m.printerType), r.printerType);
        // Exact comparison works for 120.6f because table and row hold the same decimal rounded to
        // float.
        EXPECT_EQ(m.sizeX, r.x);
        EXPECT_EQ(m.sizeY, r.y);
        EXPECT_EQ(m.sizeZ, r.z);
        EXPECT_EQ(m.pixelX, r.px);
        EXPECT_EQ(m.pixelY, r.py);
        EXPECT_EQ(m.smallThumb, QSize(r.sw, r.sh));
        EXPECT_EQ(m.normalThumb, QSize(r.nw, r.nh));
        // The stem "quend" gives ":/status-quendConnect", ":/status-quendConnectPress" and so on.
        // Comparing whole vectors also fixes the order: connect, press, hover, disconnect.
        const QString icon = QStringLiteral(":/status-") + r.icons;
        EXPECT_EQ(m.statusIcons, (QVector<QString>{icon + "Connect", icon + "ConnectPress",
                                                    icon + "ConnectHover", icon + "Disconnect"}));
        EXPECT_EQ(m.platHoles.size(), r.holes);
        // Runs zero times for a machine without holes, so the radius 0 in those rows is never
        // compared.
        for (const graph::PlatHole& h : m.platHoles)
            EXPECT_EQ(h.radius, r.radius);
        // Compares addresses, not contents, so an equal copy would fail. Two rows with the same id
        // would fail too, since a lookup by that id can't return both.
        EXPECT_EQ(&DataMgr::machine(r.id), &m) << "lookups hand out the record itself";
    }
    EXPECT_EQ(machines[0].sizeX, 120.6f);
    // 120.6f widened to double is about 120.5999985, which differs from the double literal.
    // Storing the size as a double 120.6 would break this line.
    EXPECT_NE(static_cast<double>(machines[0].sizeX), 120.6) << "sizes are single precision";
}

TEST(DataMgr, PlatformHoleLists)
{
    // Takes a sample of hole centres, not the full list; the number of holes is checked in
    // MachineTableRowByRow.
    const auto check = [](int machineId, std::set<std::pair<float, float>> mustHave) {
        const std::vector<graph::PlatHole>& holes = DataMgr::machine(machineId).platHoles;
        std::set<std::pair<float, float>> seen;
        for (const graph::PlatHole& h : holes) {
            // Needs signbit because -0.0f == 0.0f is true. Mirroring a hole by negating a zero
            // coordinate would yield -0, and neither == nor the set below could tell it from 0.
            EXPECT_FALSE(std::signbit(h.x) && h.x == 0.0f) << "no -0 in x";
            EXPECT_FALSE(std::signbit(h.y) && h.y == 0.0f) << "no -0 in y";
            // insert reports false when the pair is already in the set, which exposes a hole
            // entered twice, for instance a centre hole mirrored onto itself.
            EXPECT_TRUE(seen.insert({h.x, h.y}).second)
                << "machine " << machineId << ": two holes at " << h.x << ", " << h.y;
        }
        for (const auto& p : mustHave)
            EXPECT_EQ(seen.count(p), 1u) << "machine " << machineId << " lacks " << p.first << ", " << p.second;
    };
    // The samples fit a grid with columns at x = 0, ±22, ±44, ±66 and rows at y = ±11, ±33. That
    // makes 7 * 4 = 28, the hole count in the machine table.
    check(24, {{0, 11}, {0, -11}, {66, 33}, {-66, -33}, {-22, 11}});
    check(14, {{0, -42}, {0, 42}, {70, 42}, {-35, -14}});
    // The samples fit staggered rows 13 apart. Rows at y = 0, ±26, ±52, ±78 take ten holes from x
    // = -135 to 135, and those at ±13, ±39, ±65 take nine from -120 to 120: 7 * 10 + 6 * 9 = 124,
    // as in the machine table.
    check(18, {{15, 0}, {-135, 0}, {0, 13}, {0, -65}, {120, 65}, {-135, -78}});
    check(22, {{15, 0}, {0, 39}, {135, 78}});

    // The order of the ring list as generated: (0, 11), (0, -11), (22, 11),
    // (22, -11), (-22, 11), (-22, -11) ...
    const std::vector<graph::PlatHole>& ring = DataMgr::machine(24).platHoles;
    // Within a column the sign of y changes first, then that of x. The column x = 0 has two
    // entries instead of four, since its mirror would be the same holes again.
    const std::pair<float, float> first[] = {{0, 11}, {0, -11}, {22, 11}, {22, -11}, {-22, 11}, {-22, -11}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ring[i].x, first[i].first);
        EXPECT_EQ(ring[i].y, first[i].second);
    }
    // Grid rows: the first row at y = 0 enters each x and its mirror once.
    const std::vector<graph::PlatHole>& grid = DataMgr::machine(18).platHoles;
    EXPECT_EQ(grid[0].x, 15.0f);
    EXPECT_EQ(grid[1].x, -15.0f);
    // Positions in this row step by 30, so the next pair starts at 45.
    EXPECT_EQ(grid[2].x, 45.0f);
}

TEST(DataMgr, LanguagesAndMaterials)
{
    const QVector<DatLanguage>& langs = DataMgr::inst()->languages;
    const char* codes[] = {"ar_AE", "cs_CZ", "de_DE", "en_US", "es_ES", "fr_FR", "it_IT",
                           "ja_JP", "pl_PL", "pt_BR", "tr_TR", "zh_CN", "zh_TW"};
    ASSERT_EQ(langs.size(), 13);
    // Just the first entry, ar_AE, sets noColon, which is why the expected value is simply i == 0.
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(langs[i].code, QString(codes[i]));
        EXPECT_EQ(langs[i].noColon, i == 0);
    }
    // Escaped UTF-8 bytes keep the expected name independent of the encoding the compiler assumes
    // for this source file.
    EXPECT_EQ(langs[0].name, QString::fromUtf8("\xc2\xa0\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a\xc2\xa0"));
    EXPECT_EQ(langs[2].name, "Deutsch");
    EXPECT_EQ(langs[10].name, QString::fromUtf8("T\xc3\xbcrk dili"));
    EXPECT_TRUE(DataMgr::language("ar_AE").noColon);

    // The list order is deliberately not sorted by id. It adds up as 16 ids here, 17 from 1020 to
    // 1036, 14 from 2002 to 2015 and the custom entry -2, which makes 48.
    std::vector<int> order = {1001, 1002, 1011, 1016, 1017, 1018, 1019, 1005, 1006, 1007,
                              1008, 1009, 1015, 1012, 1013, 1014};
    for (int id : range(1020, 1036)) order.push_back(id);
    for (int id : range(2002, 2015)) order.push_back(id);
    order.push_back(-2);
    const QVector<DatMaterial>& mats = DataMgr::inst()->materials;
    ASSERT_EQ(mats.size(), 48);
    QSet<QString> names;
    for (int i = 0; i < 48; ++i) {
        EXPECT_EQ(mats[i].id, order[i]);
        EXPECT_FALSE(mats[i].name.isEmpty());
        names.insert(mats[i].name);
    }
    // A set drops repeats, so 48 names remain only if none is shared. findSolutionDLP searches by
    // name and could not tell two equal ones apart.
    EXPECT_EQ(names.size(), 48) << "material names are distinct";
    EXPECT_EQ(mats.last().name, "[Custom Material]");
}

TEST(DataMgr, LookupErrors)
{
    // The calls are stored, not made, while the table is built; each one runs later inside
    // errorOf, where its exception is caught.
    struct Case { std::function<void()> f; const char* want; };
    // The cases include ids that exist elsewhere. Material 1001 is in the global list, but machine
    // 24 offers just -2, so the pair is refused with the same message as an unknown id. Machine 7
    // with the widely used -2 reports the machine, not the material.
    const Case cases[] = {
        {[] { DataMgr::machine(1); }, "invalid machine id"},
        {[] { DataMgr::machine(6); }, "invalid machine id"},
        {[] { DataMgr::machine(0); }, "invalid machine id"},
        {[] { DataMgr::language("en_us"); }, "invalid language"},
        {[] { DataMgr::materialDLP(1003); }, "invalid material id"},
        {[] { DataMgr::solutionDLP(24, 1001); }, "invalid material id"},
        {[] { DataMgr::solutionDLP(14, 2002); }, "invalid material id"},
        {[] { DataMgr::solutionDLP(7, -2); }, "invalid machine id"},
        {[] { DataMgr::solutionSupport(4, 2); }, "invalid support solution id"},
        {[] { DataMgr::solutionSupport(16, 1); }, "invalid support solution id"},
        {[] { DataMgr::findSolutionDLP(99, "x"); }, "invalid machine id"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorOf(c.f), c.want);
    EXPECT_EQ(DataMgr::materialDLP(2002).id, 2002);
    // The find functions answer yes or no: a name missing from the machine's solution gives false,
    // while the unknown machine 99 above throws.
    EXPECT_TRUE(DataMgr::findSolutionDLP(4, "[Custom Material]"));
    EXPECT_FALSE(DataMgr::findSolutionDLP(4, ""));
    EXPECT_TRUE(DataMgr::findSolutionDLP(14, DataMgr::materialDLP(2013).name));
    EXPECT_FALSE(DataMgr::findSolutionDLP(14, DataMgr::materialDLP(2002).name));
    EXPECT_TRUE(DataMgr::findSolutionSupport(14, "General"));
    // Names are matched with regard to case.
    EXPECT_FALSE(DataMgr::findSolutionSupport(14, "general"));
}

TEST(DataMgr, PresetSetStructure)
{
    // Machine 4 has its own order, not that of the material list: 1020 stands before 1013, and
    // 1012 closes the first group. The 17 ids here, 16 from 1021 to 1036 and -2 make 34.
    std::vector<int> tarsel = {1001, 1002, 1011, 1016, 1017, 1018, 1019, 1005, 1006, 1007, 1008,
                               1009, 1015, 1020, 1013, 1014, 1012};
    for (int id : range(1021, 1036)) tarsel.push_back(id);
    tarsel.push_back(-2);
    std::vector<int> plax = range(2003, 2012);
    plax.push_back(-2);
    // Ids 1001 and 1017 also occur in the Tarsel set, but presets belong to a machine and material
    // pair, so the values may differ.
    const std::vector<int> quend = {1001, 1017, 2013, 2014, 2015, -2};

    struct Case { int machine; std::vector<int> materials; };
    const Case cases[] = {
        {4, tarsel}, {24, {-2}}, {16, plax}, {17, plax}, {5, plax}, {18, plax},
        {23, plax}, {21, plax}, {22, plax}, {14, quend},
    };
    for (const Case& c : cases)
        EXPECT_EQ(materialsOf(DataMgr::machine(c.machine)), c.materials) << "machine " << c.machine;
    EXPECT_EQ(tarsel.size(), 34u);

    // Layer heights of the Tarsel set.
    const auto heights = [](int machine, int material) {
        std::vector<float> h;
        for (const SlicePrefDLP& p : DataMgr::solutionDLP(machine, material))
            h.push_back(p.layerHeight);
        return h;
    };
    for (int id : tarsel) {
        // Starts from one preset at 0.05, which the custom material -2 keeps too. The id groups
        // below don't overlap, so at most one of them replaces it and their order doesn't matter.
        std::vector<float> want{0.05f};
        if (id == 1001 || id == 1002 || id == 1005) want = {0.025f, 0.05f};
        if (id == 1030 || id == 1031) want = {0.05f, 0.1f};
        if (id == 1020 || id == 1012 || id == 1025 || id == 1032 || id == 1034 || id == 1035) want = {0.1f};
        if (id == 1013) want = {0.2f};
        EXPECT_EQ(heights(4, id), want) << "material " << id;
    }
    // These seven machines share the same set structure, though their times differ.
    for (int machine : {16, 17, 5, 18, 23, 21, 22}) {
        for (int id : range(2003, 2012)) {
            EXPECT_EQ(heights(machine, id), (std::vector<float>{0.05f, 0.1f}));
            for (const SlicePrefDLP& p : DataMgr::solutionDLP(machine, id)) {
                EXPECT_EQ(p.gradualTimeLayer, 12.0f);
                EXPECT_FALSE(p.raftSquared);
                EXPECT_FALSE(p.raftName);
            }
        }
        const SlicePrefDLP& custom = DataMgr::solutionDLP(machine, -2)[0];
        // The custom material departs from the 12 that the named materials use.
        EXPECT_EQ(custom.gradualTimeLayer, 8.0f);
        EXPECT_EQ(DataMgr::solutionDLP(machine, -2).size(), 1);
    }
    // Attach times of the Plax sets follow their rules.
    for (int id : range(2003, 2011)) {
        EXPECT_EQ(DataMgr::solutionDLP(16, id)[0].attachTime, 30.0f);
        EXPECT_EQ(DataMgr::solutionDLP(17, id)[1].attachTime, 40.0f);
        // Machine 18 splits the range: 2009 still has 80, while 2010 and 2011 have 60.
        EXPECT_EQ(DataMgr::solutionDLP(18, id)[0].attachTime, id <= 2009 ? 80.0f : 60.0f);
    }
    // On these two machines the custom preset must stay equal to a default-constructed one in
    // whatever operator== compares.
    EXPECT_EQ(DataMgr::solutionDLP(24, -2)[0], SlicePrefDLP());
    EXPECT_EQ(DataMgr::solutionDLP(4, -2)[0], SlicePrefDLP());
}

TEST(DataMgr, TellingPresetRows)
{
    // Fields not set here keep the SlicePrefDLP defaults, so each expected row below spells out
    // just what departs from them. Changing a default therefore shifts many expectations at once.
    const auto base = [](float lh, float b, float a) {
        SlicePrefDLP p;
        p.layerHeight = lh;
        p.baseTime = b;
        p.attachTime = a;
        return p;
    };
    SlicePrefDLP p1011 = base(0.05f, 4, 15);
    p1011.lightIntensity = 1.5f;
    p1011.raftSquared = false;
    SlicePrefDLP p1015 = base(0.05f, 2.7f, 30);
    p1015.gradualTimeLayer = 4;
    p1015.raftMode = SvgRaftMode::Disabled;
    p1015.xAdjust = p1015.yAdjust = 100.6f;
    SlicePrefDLP p1020 = base(0.1f, 6, 20);
    p1020.gradualTimeLayer = 4;
    p1020.lightIntensity = 1.2f;
    p1020.raftMode = SvgRaftMode::Disabled;
    p1020.raftThickness = 0.5f;
    p1020.raftMargin = 1;
    p1020.xAdjust = p1020.yAdjust = 100.5f;
    p1020.supportSpace = 1;
    // Copied after p1020 is complete, so the two rows differ in layer height, 0.2 against 0.1, and
    // in support space, 0 against 1.
    SlicePrefDLP p1013 = p1020;
    p1013.layerHeight = 0.2f;
    p1013.supportSpace = 0;
    SlicePrefDLP p1014 = base(0.05f, 3, 20);
    p1014.gradualTimeLayer = 4;
    p1014.lightIntensity = 0.8f;
    p1014.raftMode = SvgRaftMode::Bevel;
    p1014.raftSquared = false;
    p1014.raftThickness = 0.6f;
    p1014.raftMargin = 2;
    SlicePrefDLP p1012 = base(0.1f, 9, 20);
    p1012.gradualTimeLayer = 4;
    p1012.lightIntensity = 1.5f;
    p1012.raftSquared = false;
    p1012.raftThickness = 0.5f;
    p1012.raftMargin = 1;
    p1012.xAdjust = p1012.yAdjust = 100.5f;
    SlicePrefDLP p1021 = base(0.05f, 3.5f, 10);
    p1021.gradualTimeLayer = 2;
    p1021.raftMode = SvgRaftMode::Bevel;
    p1021.raftThickness = 0.8f;
    p1021.raftMargin = 1;
    p1021.supportSpace = 1;
    SlicePrefDLP p1022 = base(0.05f, 6, 10);
    p1022.gradualTimeLayer = 1;
    p1022.raftThickness = 1;
    p1022.raftMargin = 1;
    // With noRaft false the raft mode stays at its default. One adjust value goes to both axes, so
    // 100.3 means 100.3 in x and in y.
    const auto quend = [&](float b, float a, bool noRaft, float adjust) {
        SlicePrefDLP p = base(0.05f, b, a);
        p.gradualTimeLayer = 5;
        p.raftSquared = false;
        p.raftName = false;
        if (noRaft)
            p.raftMode = SvgRaftMode::Disabled;
        p.xAdjust = p.yAdjust = adjust;
        return p;
    };
    // Leaves raft mode and axis adjustment at their defaults; machines of this group differ in
    // layer height and the two times.
    const auto plax = [&](float lh, float b, float a) {
        SlicePrefDLP p = base(lh, b, a);
        p.gradualTimeLayer = 12;
        p.raftSquared = false;
        p.raftName = false;
        return p;
    };

    // index is the position in the material's preset list. For material 1001 on machine 4, index 0
    // is the 0.025 layer and index 1 the 0.05 layer.
    struct Case { int machine; int material; int index; SlicePrefDLP want; };
    const Case cases[] = {
        {4, 1001, 0, base(0.025f, 1.7f, 8)}, {4, 1001, 1, base(0.05f, 2, 10)},
        {4, 1011, 0, p1011}, {4, 1015, 0, p1015}, {4, 1020, 0, p1020}, {4, 1013, 0, p1013},
        {4, 1014, 0, p1014}, {4, 1012, 0, p1012}, {4, 1021, 0, p1021}, {4, 1022, 0, p1022},
        {4, 1029, 0, base(0.05f, 11, 60)},
        {14, 1001, 0, quend(2.6f, 20, true, 100.3f)}, {14, 1017, 0, quend(2.6f, 20, true, 100.3f)},
        {14, 2013, 0, quend(3.2f, 20, false, 100)}, {14, 2014, 0, quend(4, 25, false, 100)},
        {14, 2015, 0, quend(3.5f, 25, false, 100)}, {14, -2, 0, quend(3, 25, true, 100)},
        {16, 2003, 0, plax(0.05f, 2.7f, 30)}, {23, 2003, 1, plax(0.1f, 3.8f, 40)},
        {16, 2011, 1, plax(0.1f, 2.8f, 40)}, {16, 2012, 0, plax(0.05f, 3, 50)},
        {17, 2003, 1, plax(0.1f, 4, 40)}, {5, 2011, 0, plax(0.05f, 1.9f, 30)},
        {21, 2012, 1, plax(0.1f, 5, 50)}, {18, 2003, 1, plax(0.1f, 5.5f, 80)},
        {22, 2011, 0, plax(0.05f, 2.5f, 60)}, {18, 2012, 1, plax(0.1f, 6.9f, 100)},
    };
    for (const Case& c : cases) {
        const QVector<SlicePrefDLP>& presets = DataMgr::solutionDLP(c.machine, c.material);
        // Must stop the test when the list is too short, because the next line indexes into it.
        ASSERT_GT(presets.size(), c.index);
        // Comparing text makes a mismatch print both presets readably, but it covers just the
        // values that toString writes.
        EXPECT_EQ(presets[c.index].toString(), c.want.toString())
            << "machine " << c.machine << " material " << c.material << " preset " << c.index;
    }
    // Built from base, not from the plax helper, because the custom row uses a gradual layer value
    // of 8 where the helper sets 12.
    SlicePrefDLP plaxCustom = base(0.05f, 3.5f, 80);
    plaxCustom.gradualTimeLayer = 8;
    plaxCustom.raftSquared = plaxCustom.raftName = false;
    EXPECT_EQ(DataMgr::solutionDLP(22, -2)[0], plaxCustom);
}

TEST(DataMgr, SupportSolutionsAndToolDefaults)
{
    const QVector<DatSupportSln>& tarsel = DataMgr::machine(4).solution.support;
    // Id 2 is not used, so position and id part ways from the third entry on: tarsel[2] has id 3.
    // Lookups have to go by id, not by index.
    const std::vector<int> ids = {0, 1, 3, 4, 5, 6, 7, 8, 9};
    ASSERT_EQ(tarsel.size(), 9);
    QSet<QString> names;
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(tarsel[i].id, ids[i]);
        names.insert(tarsel[i].name);
    }
    EXPECT_EQ(tarsel[0].name, "General");
    EXPECT_EQ(names.size(), 9);

    // The text forms name every value of the rows.
    struct Case { int machine; SupportSlnId id; const char* want; };
    // The whole string is compared, so the order of the values and their number format count too:
    // 2.8 is written as "2.8" and a whole number without decimals.
    const Case cases[] = {
        {4, 0, "15 4 0 1 0 0 0.6 1 1.25 0 2 3 2 0 0.6 0 1 2 1 0.6"},
        {22, 0, "15 4 0 1 0 0 0.6 1 1.25 0 2 3 2 0 0.6 0 1 2 1 0.6"},
        {14, 0, "15 2.8 0 1 1 0 0.6 1.5 3 1 2 3 2 1 0.6 0 0.8 1.2 3 1.5"},
        {4, 1, "15 3 2 1 0 1 0.6 1 1.25 0 2 3 2 0 0.6 0 1 2 1 0.6"},
        {4, 3, "15 3.5 2 1 0 1 0.6 1 1.25 0 2 3 2 0 0.6 0 1 2 1 0.6"},
        {4, 4, "45 4 0 1 0 0 1 1.5 2 1 2 3 2 0 1 0 1 2 1 0.5"},
        {4, 5, "45 8 0 1 0 0 1.5 2 2.5 1 2 3 2 0 1 0 1 2 1 0.5"},
        {4, 6, "45 2 0 1 0 0 0.6 1 1.25 1 2 3 2 0 1 0 1 2 1 0.5"},
        {4, 7, "45 4 0 1 0 0 1.25 1.5 2 1 2 3 2 0 1 0 1 2 1 0.5"},
        {4, 8, "45 2.5 0 1 0 0 0.6 1 1.25 1 2 3 2 0 1 0 1 2 1 0.5"},
        {4, 9, "45 2 0 1 0 0 0.75 1 1.25 1 2 3 2 0 1 0 1 2 1 0.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataMgr::solutionSupport(c.machine, c.id).toString(), QString(c.want))
            << "machine " << c.machine << " solution " << c.id;
    // Each of these has a single support solution, which is why LookupErrors expects id 1 to be
    // refused on machine 16.
    for (int machine : {24, 16, 17, 5, 18, 23, 21})
        EXPECT_EQ(DataMgr::machine(machine).solution.support.size(), 1);

    const DataMgr* d = DataMgr::inst();
    EXPECT_EQ(d->cfgMakeHole.holeShape, 0);
    EXPECT_EQ(d->cfgMakeHole.holeSize, 1.0);
    // Holds only if the value is kept in double precision: 1.3f widened to double is not equal to
    // 1.3.
    EXPECT_EQ(d->cfgMakeHole.holeBottomSize, 1.3);
    EXPECT_EQ(d->cfgMakeHole.holeDepth, 3.0);
    EXPECT_EQ(d->cfgMakeHole.holeDirection, 0);
    EXPECT_FALSE(d->cfgMakeHole.keepHolePart);
    EXPECT_EQ(d->cfgBracket.platformHeight, 48.0);
    EXPECT_EQ(d->cfgBracket.platformThickness, 2.0);
    EXPECT_EQ(d->cfgBracket.platformShape, 1);
    EXPECT_EQ(d->cfgBracket.postDiameter, 3.0);
    EXPECT_EQ(d->cfgBracket.postTopDiameter, 25.0);
    EXPECT_EQ(d->cfgBracket.postTopHeight, 4.0);
    EXPECT_EQ(d->cfgBracket.postBottomDiameter, 6.0);
    EXPECT_EQ(d->cfgBracket.postBottomHeight, 4.0);
    EXPECT_EQ(d->cfgExtractShell.shellThickness, 2.5);
    // The default is a float constant widened to double, about 0.200000003. The next line makes
    // sure that nobody replaces it with the double 0.2.
    EXPECT_EQ(d->cfgExtractShell.precision, static_cast<double>(0.2f));
    EXPECT_NE(d->cfgExtractShell.precision, 0.2);
}
