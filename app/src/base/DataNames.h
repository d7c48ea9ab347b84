// Display names of the built-in materials and support solutions, in one place:
// the built-in data tables take their names from here, and the translation
// catalogues collect them under the contexts "material" and "resolution".
#pragma once

#include <QtGlobal>

// Pairs numeric ids with English display names in two constant tables, one for materials and one
// for support solutions. QT_TRANSLATE_NOOP only marks a literal for the translation tools and
// yields it unchanged, so the tables hold source texts and a translation has to be looked up at
// run time with the same context and text. The support tables find their names by scanning for the
// id. Some texts, such as "Dental Model Beige", stand in both tables under different contexts, so
// the two can be translated separately.
struct DataName {
    // The key to search by; the position in a table is no substitute. After 1015 this material
    // table goes on with 1012, while the preset list of initTarselSln goes on with 1020. Material
    // and solution ids are separate ranges that share this one type, so an id has meaning only
    // together with its table. Ids must stay unique within a table, as the support lookup returns
    // the first match.
    int id;
    // Points to a string literal, which lives as long as the program, so nobody frees it and
    // copies of a DataName may share it. Editing a text changes the key under which its
    // translations are found, so the catalogues have to be updated along with it.
    const char* name;
};

// The material table in its order; -2 is the custom material and comes last.
constexpr DataName kMaterialNames[] = {
    {1001, QT_TRANSLATE_NOOP("material", "Standard Grey")},
    {1002, QT_TRANSLATE_NOOP("material", "Standard White")},
    {1011, QT_TRANSLATE_NOOP("material", "Tough Grey")},
    {1016, QT_TRANSLATE_NOOP("material", "Standard Black")},
    {1017, QT_TRANSLATE_NOOP("material", "Standard Clear")},
    {1018, QT_TRANSLATE_NOOP("material", "Standard Beige")},
    {1019, QT_TRANSLATE_NOOP("material", "Standard Blue")},
    {1005, QT_TRANSLATE_NOOP("material", "High Detail Grey")},
    {1006, QT_TRANSLATE_NOOP("material", "High Detail White")},
    {1007, QT_TRANSLATE_NOOP("material", "Water Washable Grey")},
    {1008, QT_TRANSLATE_NOOP("material", "Water Washable White")},
    {1009, QT_TRANSLATE_NOOP("material", "Water Washable Black")},
    {1015, QT_TRANSLATE_NOOP("material", "Flexible Black")},
    {1012, QT_TRANSLATE_NOOP("material", "Castable Wax")},
    {1013, QT_TRANSLATE_NOOP("material", "Castable Green")},
    {1014, QT_TRANSLATE_NOOP("material", "Elastic Clear")},
    {1020, QT_TRANSLATE_NOOP("material", "Dental Model Beige")},
    {1021, QT_TRANSLATE_NOOP("material", "Dental Model Grey")},
    {1022, QT_TRANSLATE_NOOP("material", "Dental Gingiva Pink")},
    {1023, QT_TRANSLATE_NOOP("material", "Dental Tray Blue")},
    {1024, QT_TRANSLATE_NOOP("material", "Dental Guide Clear")},
    {1025, QT_TRANSLATE_NOOP("material", "Dental Cast Orange")},
    {1026, QT_TRANSLATE_NOOP("material", "ABS-Like Grey")},
    {1027, QT_TRANSLATE_NOOP("material", "ABS-Like White")},
    {1028, QT_TRANSLATE_NOOP("material", "ABS-Like Black")},
    {1029, QT_TRANSLATE_NOOP("material", "High Temperature Amber")},
    {1030, QT_TRANSLATE_NOOP("material", "Jewelry Cast Red")},
    {1031, QT_TRANSLATE_NOOP("material", "Jewelry Cast Purple")},
    {1032, QT_TRANSLATE_NOOP("material", "Engineering Tough White")},
    {1033, QT_TRANSLATE_NOOP("material", "Engineering Durable Grey")},
    {1034, QT_TRANSLATE_NOOP("material", "Plant-Based Green")},
    {1035, QT_TRANSLATE_NOOP("material", "Plant-Based Beige")},
    {1036, QT_TRANSLATE_NOOP("material", "Skin Tone")},
    {2002, QT_TRANSLATE_NOOP("material", "Universal Grey")},
    {2003, QT_TRANSLATE_NOOP("material", "Universal White")},
    {2004, QT_TRANSLATE_NOOP("material", "Universal Black")},
    {2005, QT_TRANSLATE_NOOP("material", "Universal Clear")},
    {2006, QT_TRANSLATE_NOOP("material", "Universal Blue")},
    {2007, QT_TRANSLATE_NOOP("material", "Universal Red")},
    {2008, QT_TRANSLATE_NOOP("material", "Universal Yellow")},
    {2009, QT_TRANSLATE_NOOP("material", "Universal Green")},
    {2010, QT_TRANSLATE_NOOP("material", "Rapid Grey")},
    {2011, QT_TRANSLATE_NOOP("material", "Rapid White")},
    {2012, QT_TRANSLATE_NOOP("material", "Tough Black")},
    {2013, QT_TRANSLATE_NOOP("material", "Precision Grey")},
    {2014, QT_TRANSLATE_NOOP("material", "Precision Beige")},
    {2015, QT_TRANSLATE_NOOP("material", "Precision Clear")},
    {-2, QT_TRANSLATE_NOOP("material", "[Custom Material]")},
};

// The support solutions: 0 "General" of every machine, then the eight extra
// solutions of machine 4 in their order (there is no id 2).
constexpr DataName kSupportSolutionNames[] = {
    {0, QT_TRANSLATE_NOOP("resolution", "General")},
    {1, QT_TRANSLATE_NOOP("resolution", "Dental Model Beige")},
    {3, QT_TRANSLATE_NOOP("resolution", "Dental Model Grey")},
    {4, QT_TRANSLATE_NOOP("resolution", "Castable Wax")},
    {5, QT_TRANSLATE_NOOP("resolution", "Castable Green")},
    {6, QT_TRANSLATE_NOOP("resolution", "High Detail Grey")},
    {7, QT_TRANSLATE_NOOP("resolution", "Tough Grey")},
    {8, QT_TRANSLATE_NOOP("resolution", "Jewelry Cast Red")},
    {9, QT_TRANSLATE_NOOP("resolution", "Jewelry Cast Purple")},
};
