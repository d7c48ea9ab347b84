#pragma once

// Defaults of the drain-hole tool (settings group "makeHole").
struct CfgMakeHole
{
    int holeShape = 0;
    double holeSize = 1.0;
    double holeBottomSize = 1.3;
    double holeDepth = 3.0;
    int holeDirection = 0;
    bool keepHolePart = false;
};

// Defaults of the raised-platform tool (settings group "bracket").
struct CfgBracket
{
    double platformHeight = 48.0;
    double platformThickness = 2.0;
    int platformShape = 1;
    double postDiameter = 3.0;
    double postTopDiameter = 25.0;
    double postTopHeight = 4.0;
    double postBottomDiameter = 6.0;
    double postBottomHeight = 4.0;
};

// Defaults of hollowing (settings group "extractShell").
struct CfgExtractShell
{
    double shellThickness = 2.5;
    // The single-precision 0.2 widened, as the hollowing dialog keeps it.
    double precision = static_cast<double>(0.2f);
};
