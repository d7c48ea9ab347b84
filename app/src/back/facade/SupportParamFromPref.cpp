/*
 * Builds the record by value, mixing copied preferences with constants that no preference can
 * change. Later edits to the preferences do not reach a record already made.
 */
#include "back/facade/SupportParamFromPref.h"

support::SupportParam supportParamFromPref(const SupportPref& pref)
{
    // Field by field in the record's order; every double narrowed to float.
    support::SupportParam p;
    p.type = support::SupportType::Pillar;
    p.overhagThresh = static_cast<float>(pref.overhagThresh);
    p.space = static_cast<float>(pref.space);
    p.layerHeight = 0.1f;
    p.reservedFlag = false;
    p.exteriorSupport = pref.exteriorSupport;
    p.linkPosts = pref.linkPosts;
    p.bottomSupport = pref.bottomSupport;
    p.yConnection = pref.yConnection;
    p.bottomThickness = static_cast<float>(pref.bottomThickness);
    p.raiseHeight = static_cast<float>(pref.raiseHeight);
    p.trunkMergeFactor = 1.5f;
    // A reference into p, so that the writes below end up in the returned record.
    support::SupportStructureParam& s = p.structureParam;
    // Only tip types 1 and 2 can come from here; tipBallSize is passed on with either.
    s.tipType = pref.tipBall ? 1 : 2;
    s.postSize = static_cast<float>(pref.postSize);
    s.tipSize = static_cast<float>(pref.tipSize);
    s.tipLen = static_cast<float>(pref.tipLen);
    s.tipBallSize = static_cast<float>(pref.tipBallSize);
    s.bottomTipSize = static_cast<float>(pref.bottomTipSize);
    s.bottomContectCount = pref.bottomContectCount;
    s.baseSize = static_cast<float>(pref.baseSize);
    s.baseHeight = static_cast<float>(pref.baseHeight);
    return p;
}
