#pragma once

#include "base/DataRecords.h"
#include "base/Singleton.h"
#include "base/ToolCfgs.h"

#include <QString>
#include <QVector>

// Everything the program knows without reading a file: the interface
// languages, the machines with their factory presets and support solutions,
// the resins and the tool defaults. Built once on first use and never
// changed: the vectors are never copied, resized or written afterwards, since
// other parts (the UI state, the printer thread) keep references into them
// for the life of the program.
class DataMgr : public Singleton<DataMgr>
{
public:
    DataMgr();

    CfgMakeHole cfgMakeHole;
    CfgBracket cfgBracket;
    CfgExtractShell cfgExtractShell;
    QVector<DatLanguage> languages;
    QVector<DatMachine> machines;
    QVector<DatMaterial> materials;

    // Lookups; each throws std::runtime_error with the text given when
    // nothing matches ("invalid language", "invalid machine id", "invalid
    // material id", "invalid support solution id").
    static const DatLanguage& language(const QString& code);
    static const DatMachine& machine(int id);
    static const DatMaterial& materialDLP(int id);
    static const QVector<SlicePrefDLP>& solutionDLP(int machineId, int materialId);
    static const SupportPref& solutionSupport(int machineId, SupportSlnId id);
    static bool findSolutionDLP(int machineId, const QString& materialName);
    static bool findSolutionSupport(int machineId, const QString& name);

private:
    void initLanguages();
    void initMachines();
    void initMaterials();

    // Preset builders, one per machine family (DataMgrPresets.cpp).
    static void initTarselSln(QVector<DatDLPSln>& dlp);
    static void initTarsel69Sln(QVector<DatDLPSln>& dlp);
    static void initPlaxSln_6_0(QVector<DatDLPSln>& dlp);
    static void initPlaxSln_8_9(QVector<DatDLPSln>& dlp);
    static void initPlaxSln_13_3(QVector<DatDLPSln>& dlp);
    static void initQuend89Sln(QVector<DatDLPSln>& dlp);

    // Support builders (DataMgrSupports.cpp).
    static void initTarselSupportSln(QVector<DatSupportSln>& support);
    static void initTarsel69SupportSln(QVector<DatSupportSln>& support);
    static void initQuendSupportSln(QVector<DatSupportSln>& support);
    static void initQuend89SupportSln(QVector<DatSupportSln>& support);
};
