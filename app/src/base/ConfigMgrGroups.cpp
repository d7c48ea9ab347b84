/*
 * Reads the model-work groups into ConfigMgr's members and writes them back. The init methods run
 * at the end of the constructor, after a version reset may have emptied the file, and fall back on
 * DataMgr's built-in tables for missing keys. The sync methods reach the object through inst(),
 * take the QSettings object from settings(), store one group or one key, and return the result of
 * flush(). Presets and support solutions are handed out as references into the maps, so a caller
 * edits them in place and then calls the matching sync method.
 */
#include "base/ConfigMgr.h"

#include "base/DataMgr.h"

#include <QSettings>

// The settings groups of the work on models: slicing choices per machine,
// the support choice, the hole, bracket and hollowing tools, and the user's
// changes to the built-in presets and support solutions.

namespace {

// The orders in which the groups are read (the write of "supportDLP" goes by
// ascending machine id, the order of its map).
const int kSliceOrder[] = {14, 16, 17, 5, 18, 23, 21, 22, 4, 24};
// Holds the same ten ids as kSliceOrder, with 23 placed earlier. The order does not change the
// result, since each machine has its own keys and map entry, but a machine left out gets no entry
// at start-up.
const int kSupportOrder[] = {14, 16, 23, 17, 5, 18, 21, 22, 4, 24};

// The material a machine starts with while its group holds no choice; initSliceDLP also takes the
// default name from it.
int defaultMaterial(int machine)
{
    switch (machine) {
    case DMachineTarsel: return 1001;
    case DMachineTarsel69: return kCustomMaterialId;
    default: return 2002;
    }
}

// Machine 14 gives "slice14". Reading and writing both build the name here, so they cannot drift
// apart.
QString sliceGroup(int machine)
{
    return QStringLiteral("slice%1").arg(machine);
}

// Preset 0 of material 1001 on machine 14 gives "DLP14_1001_0". The index is a position in the
// built-in list, so reordering that list would attach a saved line to a different preset unless
// the settings version changes too and clears the file.
QString presetKey(int machine, int material, int index)
{
    return QStringLiteral("DLP%1_%2_%3").arg(machine).arg(material).arg(index);
}

// Machine 14 with solution id 2 gives "14_2". It uses the solution's id, not its position, so
// reordering the built-in solutions does no harm.
QString supportKey(int machine, SupportSlnId id)
{
    return QStringLiteral("%1_%2").arg(machine).arg(id);
}

} // namespace

// Each listed machine must have at least one built-in preset for the custom material, because
// first() on an empty list is undefined. The height comes from DataMgr's table and not from the
// user's edited presets, which initSolutionDLP loads only later.
void ConfigMgr::initSliceDLP()
{
    QSettings& s = *m_settings;
    for (int machine : kSliceOrder) {
        const int material = defaultMaterial(machine);
        const QString name = DataMgr::materialDLP(material).name;
        // The built-in layer height as the float it is, widened.
        const double height = static_cast<double>(DataMgr::solutionDLP(machine, kCustomMaterialId).first().layerHeight);
        // Position in the preset list: the two named machines start on the second preset, the
        // others on the first.
        const int index = (machine == DMachineTarsel || machine == DMachineTarsel69) ? 1 : 0;

        s.beginGroup(sliceGroup(machine));
        // Indexing creates the machine's entry, and the reads below then set each of its values
        // from the file or the default.
        CfgSliceDLP& e = sliceDLP[machine];
        e.previewAfterSlice = s.value(QStringLiteral("previewAfterSlice"), true).toBool();
        e.printAfterSlice = s.value(QStringLiteral("printAfterSlice"), false).toBool();
        e.material = s.value(QStringLiteral("material"), material).toInt();
        e.materialName = s.value(QStringLiteral("materialName"), name).toString();
        e.solution = s.value(QStringLiteral("solution"), index).toInt();
        e.customHeight = s.value(QStringLiteral("customHeight"), height).toDouble();
        s.endGroup();
    }
}

// All machines share one group, so the machine id is part of the key, as in "slnId_14". The
// default is the machine's first built-in support solution, so that list must not be empty.
void ConfigMgr::initSupportDLP()
{
    QSettings& s = *m_settings;
    s.beginGroup(QStringLiteral("supportDLP"));
    for (int machine : kSupportOrder) {
        const DatSupportSln& first = DataMgr::machine(machine).solution.support.first();
        CfgSupportDLP& e = supportDLP[machine];
        e.slnId = s.value(QStringLiteral("slnId_%1").arg(machine), first.id).toInt();
        e.slnName = s.value(QStringLiteral("slnName_%1").arg(machine), first.name).toString();
    }
    s.endGroup();
}

// The built-in value stands in only for a missing key; a stored text that is no number reads as 0.
void ConfigMgr::initMakeHole()
{
    const CfgMakeHole& d = DataMgr::inst()->cfgMakeHole;
    QSettings& s = *m_settings;
    s.beginGroup(QStringLiteral("makeHole"));
    holeShape = s.value(QStringLiteral("holeShape"), d.holeShape).toInt();
    holeSize = s.value(QStringLiteral("holeSize"), d.holeSize).toDouble();
    holeBottomSize = s.value(QStringLiteral("holeBottomSize"), d.holeBottomSize).toDouble();
    holeDepth = s.value(QStringLiteral("holeDepth"), d.holeDepth).toDouble();
    holeDirection = s.value(QStringLiteral("holeDirection"), d.holeDirection).toInt();
    // A plain assignment to the atomic member, which is a sequentially consistent store.
    keepHolePart = s.value(QStringLiteral("keepHolePart"), d.keepHolePart).toBool();
    s.endGroup();
}

void ConfigMgr::initBracket()
{
    const CfgBracket& d = DataMgr::inst()->cfgBracket;
    QSettings& s = *m_settings;
    s.beginGroup(QStringLiteral("bracket"));
    platformHeight = s.value(QStringLiteral("platformHeight"), d.platformHeight).toDouble();
    platformThickness = s.value(QStringLiteral("platformThickness"), d.platformThickness).toDouble();
    platformShape = s.value(QStringLiteral("platformShape"), d.platformShape).toInt();
    postDiameter = s.value(QStringLiteral("postDiameter"), d.postDiameter).toDouble();
    postTopDiameter = s.value(QStringLiteral("postTopDiameter"), d.postTopDiameter).toDouble();
    postTopHeight = s.value(QStringLiteral("postTopHeight"), d.postTopHeight).toDouble();
    postBottomDiameter = s.value(QStringLiteral("postBottomDiameter"), d.postBottomDiameter).toDouble();
    postBottomHeight = s.value(QStringLiteral("postBottomHeight"), d.postBottomHeight).toDouble();
    s.endGroup();
}

// Fills the record in place, so the hollowing settings can be passed on as one object.
void ConfigMgr::initExtractShell()
{
    const CfgExtractShell& d = DataMgr::inst()->cfgExtractShell;
    QSettings& s = *m_settings;
    s.beginGroup(QStringLiteral("extractShell"));
    extractShell.shellThickness = s.value(QStringLiteral("shellThickness"), d.shellThickness).toDouble();
    extractShell.precision = s.value(QStringLiteral("precision"), d.precision).toDouble();
    s.endGroup();
}

// Walks the built-in tables, not the file, so the maps mirror those tables and a saved key with no
// built-in counterpart is ignored.
void ConfigMgr::initSolutionDLP()
{
    QSettings& s = *m_settings;
    s.beginGroup(QStringLiteral("solution"));
    for (const DatMachine& m : DataMgr::inst()->machines) {
        for (const DatDLPSln& builtIn : m.solution.dlp) {
            QVector<SlicePrefDLP>& presets = solution[m.id][builtIn.material];
            // Sized before the loop because the entries are assigned by index; a saved line is
            // parsed straight into its slot.
            presets.resize(builtIn.presets.size());
            for (int i = 0; i < presets.size(); ++i) {
                const QString key = presetKey(m.id, builtIn.material, i);
                // A line that does not read (possibly after writing some
                // fields) leaves the built-in preset in force.
                if (!(s.contains(key) && presets[i].fromString(s.value(key).toString())))
                    presets[i] = builtIn.presets[i];
            }
        }
    }
    s.endGroup();
}

// Same scheme as for the presets, with one saved text per machine and solution id.
void ConfigMgr::initSolutionSupport()
{
    QSettings& s = *m_settings;
    s.beginGroup(QStringLiteral("solutionSupport"));
    for (const DatMachine& m : DataMgr::inst()->machines) {
        for (const DatSupportSln& builtIn : m.solution.support) {
            const QString key = supportKey(m.id, builtIn.id);
            SupportPref& pref = solutionSupportMap[m.id][builtIn.id];
            // The text is parsed only if the key exists. When parsing fails, the assignment
            // replaces the whole record, so no half-read fields remain.
            if (!(s.contains(key) && pref.fromString(s.value(key).toString())))
                pref = builtIn.pref;
        }
    }
    s.endGroup();
}

// Stores one machine's choices and leaves the other "slice" groups alone. A machine without an
// entry gets a default record from the map lookup, and that record is what is written.
bool ConfigMgr::syncSlice(int machine)
{
    ConfigMgr* c = inst();
    const CfgSliceDLP& e = c->sliceDLP[machine];
    QSettings& s = c->settings();
    s.beginGroup(sliceGroup(machine));
    s.setValue(QStringLiteral("previewAfterSlice"), e.previewAfterSlice);
    s.setValue(QStringLiteral("printAfterSlice"), e.printAfterSlice);
    s.setValue(QStringLiteral("material"), e.material);
    s.setValue(QStringLiteral("materialName"), e.materialName);
    s.setValue(QStringLiteral("solution"), e.solution);
    s.setValue(QStringLiteral("customHeight"), e.customHeight);
    s.endGroup();
    return c->flush("slice");
}

// Writes the entries of all machines, whichever one changed, because they share the group.
bool ConfigMgr::syncSupportDLP()
{
    ConfigMgr* c = inst();
    QSettings& s = c->settings();
    s.beginGroup(QStringLiteral("supportDLP"));
    for (auto it = c->supportDLP.cbegin(); it != c->supportDLP.cend(); ++it) {
        s.setValue(QStringLiteral("slnId_%1").arg(it.key()), it.value().slnId);
        s.setValue(QStringLiteral("slnName_%1").arg(it.key()), it.value().slnName);
    }
    s.endGroup();
    return c->flush("supportDLP");
}

// Counterpart of initMakeHole; the keys must stay the same in both, or a saved value would be read
// back as its default.
bool ConfigMgr::syncMakeHole()
{
    ConfigMgr* c = inst();
    QSettings& s = c->settings();
    s.beginGroup(QStringLiteral("makeHole"));
    s.setValue(QStringLiteral("holeShape"), c->holeShape);
    s.setValue(QStringLiteral("holeSize"), c->holeSize);
    s.setValue(QStringLiteral("holeBottomSize"), c->holeBottomSize);
    s.setValue(QStringLiteral("holeDepth"), c->holeDepth);
    s.setValue(QStringLiteral("holeDirection"), c->holeDirection);
    // Read out explicitly because setValue takes a QVariant, and an atomic does not convert to one
    // implicitly.
    s.setValue(QStringLiteral("keepHolePart"), c->keepHolePart.load());
    s.endGroup();
    return c->flush("makeHole");
}

// Stores all eight members, whichever changed, under the keys initBracket reads.
bool ConfigMgr::syncBracket()
{
    ConfigMgr* c = inst();
    QSettings& s = c->settings();
    s.beginGroup(QStringLiteral("bracket"));
    s.setValue(QStringLiteral("platformHeight"), c->platformHeight);
    s.setValue(QStringLiteral("platformThickness"), c->platformThickness);
    s.setValue(QStringLiteral("platformShape"), c->platformShape);
    s.setValue(QStringLiteral("postDiameter"), c->postDiameter);
    s.setValue(QStringLiteral("postTopDiameter"), c->postTopDiameter);
    s.setValue(QStringLiteral("postTopHeight"), c->postTopHeight);
    s.setValue(QStringLiteral("postBottomDiameter"), c->postBottomDiameter);
    s.setValue(QStringLiteral("postBottomHeight"), c->postBottomHeight);
    s.endGroup();
    return c->flush("bracket");
}

// Stores the record field by field under the keys initExtractShell reads; a field added to the
// record needs a line in both methods to survive a restart.
bool ConfigMgr::syncExtractShell()
{
    ConfigMgr* c = inst();
    QSettings& s = c->settings();
    s.beginGroup(QStringLiteral("extractShell"));
    s.setValue(QStringLiteral("shellThickness"), c->extractShell.shellThickness);
    s.setValue(QStringLiteral("precision"), c->extractShell.precision);
    s.endGroup();
    return c->flush("extractShell");
}

// Writes a single key, holding the preset as the text that fromString parses at the next start.
// Presets never saved have no key and so keep following the built-in table.
bool ConfigMgr::syncSolutionDLP(int machine, int material, int index)
{
    ConfigMgr* c = inst();
    QSettings& s = c->settings();
    s.beginGroup(QStringLiteral("solution"));
    s.setValue(presetKey(machine, material, index), solutionDLP(machine, material, index).toString());
    s.endGroup();
    return c->flush("solution");
}

// Saves one solution as text, leaving the other keys in the group as they are. Change the solution
// through solutionSupport first, since the text is made from the map's current record.
bool ConfigMgr::syncSolutionSupport(int machine, SupportSlnId id)
{
    ConfigMgr* c = inst();
    QSettings& s = c->settings();
    s.beginGroup(QStringLiteral("solutionSupport"));
    s.setValue(supportKey(machine, id), solutionSupport(machine, id).toString());
    s.endGroup();
    return c->flush("solutionSupport");
}

// There is an element to return in every case: an empty list first gets a default preset, and an
// index outside the list becomes 0, so 5 or -1 in a list of three gives the first. The reference
// holds only until the list is next resized.
SlicePrefDLP& ConfigMgr::solutionDLP(int machine, int material, int index)
{
    QVector<SlicePrefDLP>& presets = solutionDLP(machine, material);
    if (presets.isEmpty())
        presets.append(SlicePrefDLP()); // a combination no table holds
    if (index < 0 || index >= presets.size())
        index = 0;
    return presets[index];
}

// Both lookups insert, so merely asking for an unknown pair leaves an empty list in the map. It
// stays in memory only; a new start rebuilds the map from the built-in tables.
QVector<SlicePrefDLP>& ConfigMgr::solutionDLP(int machine, int material)
{
    return inst()->solution[machine][material];
}

// Also inserts on lookup, so use it for ids known to exist if the map is not to grow. Changes made
// through the reference last for this run unless syncSolutionSupport follows.
SupportPref& ConfigMgr::solutionSupport(int machine, SupportSlnId id)
{
    return inst()->solutionSupportMap[machine][id];
}
