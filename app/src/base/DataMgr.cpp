#include "base/DataMgr.h"

#include "base/DataNames.h"

#include <stdexcept>

namespace {

// Read-only access, so no lookup can ever detach or reallocate a table.
const DataMgr& data()
{
    return *DataMgr::inst();
}

} // namespace

DataMgr::DataMgr()
{
    // The tool defaults are the member initialisers of their records.
    initLanguages();
    initMachines();
    initMaterials();
}

void DataMgr::initLanguages()
{
    struct Row { const char* code; const char* name; bool noColon; };
    static const Row rows[] = {
        // The Arabic name is framed by two no-break spaces.
        {"ar_AE", "\xc2\xa0\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a\xc2\xa0", true},
        {"cs_CZ", "\xc4\x8d" "esky", false},
        {"de_DE", "Deutsch", false},
        {"en_US", "English", false},
        {"es_ES", "Espa\xc3\xb1ol", false},
        {"fr_FR", "Fran\xc3\xa7" "ais", false},
        {"it_IT", "Italiano", false},
        {"ja_JP", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", false},
        {"pl_PL", "Polski", false},
        {"pt_BR", "Portugu\xc3\xaas", false},
        {"tr_TR", "T\xc3\xbcrk dili", false},
        {"zh_CN", "\xe7\xae\x80\xe4\xbd\x93\xe4\xb8\xad\xe6\x96\x87", false},
        {"zh_TW", "\xe7\xb9\x81\xe9\xab\x94\xe4\xb8\xad\xe6\x96\x87", false},
    };
    for (const Row& r : rows)
        languages.append(DatLanguage{QString::fromLatin1(r.code), QString::fromUtf8(r.name), r.noColon});
}

void DataMgr::initMaterials()
{
    // The names live with the translation catalogues, which collect them in
    // the context "material".
    for (const DataName& r : kMaterialNames)
        materials.append(DatMaterial{r.id, QString::fromUtf8(r.name)});
}

const DatLanguage& DataMgr::language(const QString& code)
{
    for (const DatLanguage& l : data().languages)
        if (l.code == code)
            return l;
    throw std::runtime_error("invalid language");
}

const DatMachine& DataMgr::machine(int id)
{
    for (const DatMachine& m : data().machines)
        if (m.id == id)
            return m;
    throw std::runtime_error("invalid machine id");
}

const DatMaterial& DataMgr::materialDLP(int id)
{
    for (const DatMaterial& m : data().materials)
        if (m.id == id)
            return m;
    throw std::runtime_error("invalid material id");
}

const QVector<SlicePrefDLP>& DataMgr::solutionDLP(int machineId, int materialId)
{
    for (const DatDLPSln& s : machine(machineId).solution.dlp)
        if (s.material == materialId)
            return s.presets;
    throw std::runtime_error("invalid material id");
}

const SupportPref& DataMgr::solutionSupport(int machineId, SupportSlnId id)
{
    for (const DatSupportSln& s : machine(machineId).solution.support)
        if (s.id == id)
            return s.pref;
    throw std::runtime_error("invalid support solution id");
}

bool DataMgr::findSolutionDLP(int machineId, const QString& materialName)
{
    for (const DatDLPSln& s : machine(machineId).solution.dlp)
        if (materialDLP(s.material).name == materialName)
            return true;
    return false;
}

bool DataMgr::findSolutionSupport(int machineId, const QString& name)
{
    for (const DatSupportSln& s : machine(machineId).solution.support)
        if (s.name == name)
            return true;
    return false;
}
