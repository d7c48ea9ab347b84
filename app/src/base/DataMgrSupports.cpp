/*
 * Builds the support solutions of each machine as DatSupportSln records. Each DataMgr method hands
 * one or more rows to add(), which looks up the name by id, copies the row's values, sets the
 * fields common to all and appends the result to the caller's vector. Solution 0 goes in first
 * everywhere, and the first entry is the default choice, so the order of the rows matters.
 */
#include "base/DataMgr.h"

#include "base/DataNames.h"


// The factory support solutions. Fields not listed per row are the same in
// all: linkPosts on, trunk 2 mm, trunk base 3 mm wide and 2 mm high, no
// bottom-only mode.

namespace {

struct Row
{
    // Rows are filled by position, so the order of these members must match every initializer; two
    // swapped doubles would still compile.
    SupportSlnId id;
    double overhagThresh, space, raiseHeight;
    bool exteriorSupport, yConnection;
    double tipSize, tipLen, bottomTipSize, postSize, baseSize, baseHeight;
    bool tipBall;
    double tipBallSize, bottomThickness;
    int bottomContectCount;
};

// The names live with the translation catalogues (context "resolution").
QString solutionName(SupportSlnId id)
{
    for (const DataName& n : kSupportSolutionNames)
        if (n.id == id)
            return QString::fromUtf8(n.name);
    // An id without an entry in the name table gives an empty name, and add() still appends the
    // solution. A new row therefore needs a name there too.
    return QString();
}

void add(QVector<DatSupportSln>& support, const Row& r)
{
    DatSupportSln sln;
    sln.id = r.id;
    sln.name = solutionName(r.id);
    SupportPref& p = sln.pref;
    p.overhagThresh = r.overhagThresh;
    p.space = r.space;
    p.raiseHeight = r.raiseHeight;
    p.exteriorSupport = r.exteriorSupport;
    p.yConnection = r.yConnection;
    p.tipSize = r.tipSize;
    p.tipLen = r.tipLen;
    p.bottomTipSize = r.bottomTipSize;
    p.postSize = r.postSize;
    p.baseSize = r.baseSize;
    p.baseHeight = r.baseHeight;
    p.tipBall = r.tipBall;
    p.tipBallSize = r.tipBallSize;
    p.bottomThickness = r.bottomThickness;
    p.bottomContectCount = r.bottomContectCount;
    p.linkPosts = true;
    p.trunkSize = 2.0;
    p.trunkBaseSize = 3.0;
    p.trunkBaseHeight = 2.0;
    p.bottomSupport = false;
    support.append(sln);
}

const Row kGeneral{0, 15, 4, 0, false, false, 0.6, 2, 0.6, 1, 1.25, 0, false, 0.6, 1, 1};

} // namespace

void DataMgr::initTarselSupportSln(QVector<DatSupportSln>& support)
{
    // There is no solution 2.
    static const Row rows[] = {
        kGeneral,
        {1, 15, 3, 2, true, false, 0.6, 2, 0.6, 1, 1.25, 0, false, 0.6, 1, 1},
        {3, 15, 3.5, 2, true, false, 0.6, 2, 0.6, 1, 1.25, 0, false, 0.6, 1, 1},
        {4, 45, 4, 0, false, false, 1, 2, 0.5, 1.5, 2, 1, false, 1, 1, 1},
        {5, 45, 8, 0, false, false, 1.5, 2, 0.5, 2, 2.5, 1, false, 1, 1, 1},
        {6, 45, 2, 0, false, false, 0.6, 2, 0.5, 1, 1.25, 1, false, 1, 1, 1},
        {7, 45, 4, 0, false, false, 1.25, 2, 0.5, 1.5, 2, 1, false, 1, 1, 1},
        {8, 45, 2.5, 0, false, false, 0.6, 2, 0.5, 1, 1.25, 1, false, 1, 1, 1},
        {9, 45, 2, 0, false, false, 0.75, 2, 0.5, 1, 1.25, 1, false, 1, 1, 1},
    };
    for (const Row& r : rows)
        add(support, r);
}

void DataMgr::initTarsel69SupportSln(QVector<DatSupportSln>& support)
{
    add(support, kGeneral);
}

void DataMgr::initQuendSupportSln(QVector<DatSupportSln>& support)
{
    add(support, kGeneral);
}

void DataMgr::initQuend89SupportSln(QVector<DatSupportSln>& support)
{
    // Keeps id 0 and so the name "General", but with its own values: space is 2.8 instead of 4,
    // for instance, and yConnection and tipBall are on.
    add(support, {0, 15, 2.8, 0, false, true, 0.6, 1.2, 1.5, 1.5, 3, 1, true, 0.6, 0.8, 3});
}
