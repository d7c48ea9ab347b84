/*
 * Fills a caller's vector with the resin presets of one machine, one DatDLPSln per material. Each
 * DataMgr method is a table of layer heights and times that runs through addMaterial, which starts
 * from a default SlicePrefDLP, writes the times and then lets a callable change further fields.
 * The Plax methods go through addPlaxSet first, because their sets share one shape;
 * initTarsel69Sln builds its single record directly. Entries are appended and nothing clears the
 * vector, so filling the same vector twice would list its materials twice. The custom material
 * closes every set.
 */
#include "base/DataMgr.h"

#include <initializer_list>
#include <vector>

// The factory slicing presets. Where the product data fix only some rows
// (the telling ones), the times of the other rows are chosen here, within
// the structure of each set: its materials, their order, how many presets
// each has, their layer heights and which other fields differ.

namespace {

struct Times
{
    float layerHeight;
    float baseTime;
    float attachTime;
};

// Fields other than these three keep the defaults of SlicePrefDLP, so a change to those defaults
// reaches every preset that does not override them.
SlicePrefDLP preset(const Times& t)
{
    SlicePrefDLP p;
    p.layerHeight = t.layerHeight;
    p.baseTime = t.baseTime;
    p.attachTime = t.attachTime;
    return p;
}

// Appends one material with its presets, each a default record with the
// times given, then changed by `adjust`.
template <class Adjust>
void addMaterial(QVector<DatDLPSln>& dlp, int material, std::initializer_list<Times> times,
                 Adjust adjust)
{
    // The entry is appended even when `times` is empty; it then has a material id and no presets.
    DatDLPSln sln;
    sln.material = material;
    // Built in a std::vector and copied over: QVector::append inlined here
    // makes GCC warn about a write it cannot prove in bounds.
    std::vector<SlicePrefDLP> presets;
    for (const Times& t : times) {
        presets.push_back(preset(t));
        // Runs after the times are in place, so `adjust` could override them too. It is called
        // once per preset, which gives both layer heights of a two-preset material the same
        // changes.
        adjust(presets.back());
    }
    sln.presets = QVector<SlicePrefDLP>(presets.begin(), presets.end());
    dlp.append(sln);
}

// For materials that differ from the defaults in layer height and times alone. The empty lambda
// leaves each record as preset() made it.
void addMaterial(QVector<DatDLPSln>& dlp, int material, std::initializer_list<Times> times)
{
    addMaterial(dlp, material, times, [](SlicePrefDLP&) {});
}

// The two presets (0.05 mm, then 0.1 mm) of one Plax material.
struct PlaxRow
{
    // Base and attach times pair up by layer height. {2003, 2.7f, 30.0f, 3.8f, 40.0f} gives 2.7
    // and 30 at 0.05 mm, then 3.8 and 40 at 0.1 mm.
    int material;
    float base05, attach05, base10, attach10;
};

// Turns each row into a two-preset material and appends the custom material last, with the single
// preset given in `custom`.
void addPlaxSet(QVector<DatDLPSln>& dlp, std::initializer_list<PlaxRow> rows, Times custom)
{
    const auto plax = [](float gradual) {
        // The value is captured by copy because the returned lambda outlives this call's
        // parameter.
        return [gradual](SlicePrefDLP& p) {
            p.gradualTimeLayer = gradual;
            p.raftSquared = false;
            p.raftName = false;
        };
    };
    for (const PlaxRow& r : rows)
        addMaterial(dlp, r.material, {{0.05f, r.base05, r.attach05}, {0.1f, r.base10, r.attach10}},
                    plax(12.0f));
    // The custom material gets a gradualTimeLayer of 8, against 12 for the listed materials; the
    // two raft flags are the same.
    addMaterial(dlp, kCustomMaterialId, {custom}, plax(8.0f));
}

} // namespace

// The order of the calls is the order of the entries, and it does not follow the ids: 1005 comes
// after 1019. Materials with two presets list the thinner layer first.
void DataMgr::initTarselSln(QVector<DatDLPSln>& dlp)
{
    addMaterial(dlp, 1001, {{0.025f, 1.7f, 8.0f}, {0.05f, 2.0f, 10.0f}});
    addMaterial(dlp, 1002, {{0.025f, 1.7f, 8.0f}, {0.05f, 2.0f, 10.0f}});
    // Fields an adjusting lambda does not name stay at their defaults; here raftMode, for one, is
    // left alone.
    addMaterial(dlp, 1011, {{0.05f, 4.0f, 15.0f}}, [](SlicePrefDLP& p) {
        p.lightIntensity = 1.5f;
        p.raftSquared = false;
    });
    addMaterial(dlp, 1016, {{0.05f, 2.2f, 10.0f}});
    addMaterial(dlp, 1017, {{0.05f, 2.5f, 12.0f}});
    addMaterial(dlp, 1018, {{0.05f, 2.3f, 10.0f}});
    addMaterial(dlp, 1019, {{0.05f, 2.3f, 10.0f}});
    addMaterial(dlp, 1005, {{0.025f, 2.0f, 10.0f}, {0.05f, 2.5f, 12.0f}});
    addMaterial(dlp, 1006, {{0.05f, 3.0f, 15.0f}});
    addMaterial(dlp, 1007, {{0.05f, 3.5f, 15.0f}});
    addMaterial(dlp, 1008, {{0.05f, 3.0f, 12.0f}});
    addMaterial(dlp, 1009, {{0.05f, 4.0f, 20.0f}});
    addMaterial(dlp, 1015, {{0.05f, 2.7f, 30.0f}}, [](SlicePrefDLP& p) {
        p.gradualTimeLayer = 4.0f;
        p.raftMode = SvgRaftMode::Disabled;
        p.xAdjust = 100.6f;
        p.yAdjust = 100.6f;
    });
    // Shares its adjustments with 1013 below, except that supportSpace is set here and keeps its
    // default there.
    addMaterial(dlp, 1020, {{0.1f, 6.0f, 20.0f}}, [](SlicePrefDLP& p) {
        p.gradualTimeLayer = 4.0f;
        p.lightIntensity = 1.2f;
        p.raftMode = SvgRaftMode::Disabled;
        p.raftThickness = 0.5f;
        p.raftMargin = 1.0f;
        p.xAdjust = 100.5f;
        p.yAdjust = 100.5f;
        p.supportSpace = 1.0f;
    });
    addMaterial(dlp, 1013, {{0.2f, 6.0f, 20.0f}}, [](SlicePrefDLP& p) {
        p.gradualTimeLayer = 4.0f;
        p.lightIntensity = 1.2f;
        p.raftMode = SvgRaftMode::Disabled;
        p.raftThickness = 0.5f;
        p.raftMargin = 1.0f;
        p.xAdjust = 100.5f;
        p.yAdjust = 100.5f;
    });
    addMaterial(dlp, 1014, {{0.05f, 3.0f, 20.0f}}, [](SlicePrefDLP& p) {
        p.gradualTimeLayer = 4.0f;
        p.lightIntensity = 0.8f;
        p.raftMode = SvgRaftMode::Bevel;
        p.raftSquared = false;
        p.raftThickness = 0.6f;
        p.raftMargin = 2.0f;
    });
    // Unlike 1020 and 1013, which use the same raft thickness and margin, this one leaves raftMode
    // at its default.
    addMaterial(dlp, 1012, {{0.1f, 9.0f, 20.0f}}, [](SlicePrefDLP& p) {
        p.gradualTimeLayer = 4.0f;
        p.lightIntensity = 1.5f;
        p.raftSquared = false;
        p.raftThickness = 0.5f;
        p.raftMargin = 1.0f;
        p.xAdjust = 100.5f;
        p.yAdjust = 100.5f;
    });
    addMaterial(dlp, 1021, {{0.05f, 3.5f, 10.0f}}, [](SlicePrefDLP& p) {
        p.gradualTimeLayer = 2.0f;
        p.raftMode = SvgRaftMode::Bevel;
        p.raftThickness = 0.8f;
        p.raftMargin = 1.0f;
        p.supportSpace = 1.0f;
    });
    addMaterial(dlp, 1022, {{0.05f, 6.0f, 10.0f}}, [](SlicePrefDLP& p) {
        p.gradualTimeLayer = 1.0f;
        p.raftThickness = 1.0f;
        p.raftMargin = 1.0f;
    });
    addMaterial(dlp, 1023, {{0.05f, 2.5f, 12.0f}});
    addMaterial(dlp, 1024, {{0.05f, 2.5f, 12.0f}});
    addMaterial(dlp, 1025, {{0.1f, 5.0f, 20.0f}});
    addMaterial(dlp, 1026, {{0.05f, 3.0f, 15.0f}});
    addMaterial(dlp, 1027, {{0.05f, 2.8f, 12.0f}});
    addMaterial(dlp, 1028, {{0.05f, 2.8f, 12.0f}});
    addMaterial(dlp, 1029, {{0.05f, 11.0f, 60.0f}});
    addMaterial(dlp, 1030, {{0.05f, 5.0f, 30.0f}, {0.1f, 8.0f, 30.0f}});
    addMaterial(dlp, 1031, {{0.05f, 4.5f, 25.0f}, {0.1f, 7.0f, 25.0f}});
    addMaterial(dlp, 1032, {{0.1f, 6.0f, 25.0f}});
    addMaterial(dlp, 1033, {{0.05f, 3.5f, 15.0f}});
    addMaterial(dlp, 1034, {{0.1f, 6.0f, 25.0f}});
    addMaterial(dlp, 1035, {{0.1f, 6.0f, 25.0f}});
    addMaterial(dlp, 1036, {{0.05f, 4.0f, 20.0f}});
    // Same numbers as the 0.05 mm preset of 1001, written out separately, so a change to one does
    // not carry over to the other.
    addMaterial(dlp, kCustomMaterialId, {{0.05f, 2.0f, 10.0f}});
}

void DataMgr::initTarsel69Sln(QVector<DatDLPSln>& dlp)
{
    DatDLPSln custom;
    custom.material = kCustomMaterialId;
    // A fully default record: here even the layer height and both times come from SlicePrefDLP,
    // which addMaterial would have overwritten.
    custom.presets.append(SlicePrefDLP());
    dlp.append(custom);
}

// The custom times repeat the 0.05 mm times of 2003, as they do in the other two Plax sets; the
// copies must be kept in step by hand.
void DataMgr::initPlaxSln_6_0(QVector<DatDLPSln>& dlp)
{
    addPlaxSet(dlp,
               {{2003, 2.7f, 30.0f, 3.8f, 40.0f},
                {2004, 2.5f, 30.0f, 3.5f, 40.0f},
                {2005, 2.2f, 30.0f, 3.2f, 40.0f},
                {2006, 2.6f, 30.0f, 3.6f, 40.0f},
                {2007, 2.6f, 30.0f, 3.6f, 40.0f},
                {2008, 2.4f, 30.0f, 3.4f, 40.0f},
                {2009, 2.8f, 30.0f, 3.9f, 40.0f},
                {2010, 2.3f, 30.0f, 3.3f, 40.0f},
                {2011, 2.0f, 30.0f, 2.8f, 40.0f},
                {2012, 3.0f, 50.0f, 5.0f, 50.0f}},
               {0.05f, 2.7f, 30.0f});
}

// Attach times match the 6_0 set. The base times differ at 0.1 mm for 2003 to 2011, and at 0.05 mm
// for 2011 alone (1.9 against 2.0).
void DataMgr::initPlaxSln_8_9(QVector<DatDLPSln>& dlp)
{
    addPlaxSet(dlp,
               {{2003, 2.7f, 30.0f, 4.0f, 40.0f},
                {2004, 2.5f, 30.0f, 3.6f, 40.0f},
                {2005, 2.2f, 30.0f, 3.3f, 40.0f},
                {2006, 2.6f, 30.0f, 3.8f, 40.0f},
                {2007, 2.6f, 30.0f, 3.8f, 40.0f},
                {2008, 2.4f, 30.0f, 3.5f, 40.0f},
                {2009, 2.8f, 30.0f, 4.0f, 40.0f},
                {2010, 2.3f, 30.0f, 3.4f, 40.0f},
                {2011, 1.9f, 30.0f, 3.0f, 40.0f},
                {2012, 3.0f, 50.0f, 5.0f, 50.0f}},
               {0.05f, 2.7f, 30.0f});
}

// Within each row the attach time is the same for both layer heights, unlike most rows of the
// other two sets.
void DataMgr::initPlaxSln_13_3(QVector<DatDLPSln>& dlp)
{
    addPlaxSet(dlp,
               {{2003, 3.5f, 80.0f, 5.5f, 80.0f},
                {2004, 3.2f, 80.0f, 5.0f, 80.0f},
                {2005, 3.0f, 80.0f, 4.8f, 80.0f},
                {2006, 3.3f, 80.0f, 5.2f, 80.0f},
                {2007, 3.3f, 80.0f, 5.2f, 80.0f},
                {2008, 3.1f, 80.0f, 5.0f, 80.0f},
                {2009, 3.6f, 80.0f, 5.6f, 80.0f},
                {2010, 2.8f, 60.0f, 4.5f, 60.0f},
                {2011, 2.5f, 60.0f, 4.1f, 60.0f},
                {2012, 3.8f, 100.0f, 6.9f, 100.0f}},
               {0.05f, 3.5f, 80.0f});
}

// Presets belong to a machine and a material together: 1001 takes 2.6 and 20 at 0.05 mm here, but
// 2.0 and 10 in initTarselSln.
void DataMgr::initQuend89Sln(QVector<DatDLPSln>& dlp)
{
    const auto quend = [](bool noRaft, float adjust) {
        return [noRaft, adjust](SlicePrefDLP& p) {
            p.gradualTimeLayer = 5.0f;
            p.raftSquared = false;
            p.raftName = false;
            // With noRaft false the default raftMode stays; no other mode is set in its place.
            if (noRaft)
                p.raftMode = SvgRaftMode::Disabled;
            p.xAdjust = adjust;
            p.yAdjust = adjust;
        };
    };
    addMaterial(dlp, 1001, {{0.05f, 2.6f, 20.0f}}, quend(true, 100.3f));
    addMaterial(dlp, 1017, {{0.05f, 2.6f, 20.0f}}, quend(true, 100.3f));
    addMaterial(dlp, 2013, {{0.05f, 3.2f, 20.0f}}, quend(false, 100.0f));
    addMaterial(dlp, 2014, {{0.05f, 4.0f, 25.0f}}, quend(false, 100.0f));
    addMaterial(dlp, 2015, {{0.05f, 3.5f, 25.0f}}, quend(false, 100.0f));
    addMaterial(dlp, kCustomMaterialId, {{0.05f, 3.0f, 25.0f}}, quend(true, 100.0f));
}
