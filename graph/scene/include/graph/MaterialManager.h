/*
 * Declares the abstract interface through which callers change and read the scene's drawing
 * colours without touching the store behind it. Colours cross it as four separate floats, taken by
 * value in setters and written through references in getters. Colours that differ between
 * extruders take the extruder on each call, the others have a single value. A caller that changes
 * a colour passes it to the setter and then uses the returned bool, where there is one, to decide
 * whether to ask for a redraw.
 */
#pragma once

#include "graph/GradualLayer.h"
#include "graph/GraphTypes.h"

namespace graph {

// Sets and reads the colours of the colour store. A setter's answer says
// whether the scene must be redrawn for the change to show.
class MaterialManager {
public:
    // Virtual, so that deleting an implementation through a MaterialManager pointer runs the
    // derived destructor.
    virtual ~MaterialManager() = default;

    // False does not mean that the colour was refused, only that nothing on screen depends on it
    // now.
    virtual bool setModelColor(ExtruderType extruder, float r, float g, float b, float a) = 0;
    // The four outputs share one type, so arguments passed in the wrong order still compile; keep
    // r, g, b, a.
    virtual void getModelColor(ExtruderType extruder, float& r, float& g, float& b, float& a) = 0;
    virtual bool setPickedModelColor(ExtruderType extruder, float r, float g, float b, float a) = 0;
    virtual void getPickedModelColor(ExtruderType extruder, float& r, float& g, float& b,
                                     float& a) = 0;
    virtual bool setModelHoverColor(ExtruderType extruder, float r, float g, float b, float a) = 0;
    virtual void getModelHoverColor(ExtruderType extruder, float& r, float& g, float& b,
                                    float& a) = 0;
    // Picked and hovered combine into four model states, each with its own setter: neither,
    // picked, hovered, and both as here.
    virtual bool setPickedModelHoverColor(ExtruderType extruder, float r, float g, float b,
                                          float a) = 0;
    virtual void getPickedModelHoverColor(ExtruderType extruder, float& r, float& g, float& b,
                                          float& a) = 0;
    virtual bool setModelOutlineColor(float r, float g, float b, float a) = 0;
    virtual void getModelOutlineColor(float& r, float& g, float& b, float& a) = 0;
    virtual bool setSteepSurfaceColor(float r, float g, float b, float a) = 0;
    virtual void getSteepSurfaceColor(float& r, float& g, float& b, float& a) = 0;
    virtual bool setTouchFloorSurfaceColor(float r, float g, float b, float a) = 0;
    virtual void getTouchFloorSurfaceColor(float& r, float& g, float& b, float& a) = 0;
    virtual bool setGcodeModelColor(ExtruderType extruder, float r, float g, float b, float a) = 0;
    virtual void getGcodeModelColor(ExtruderType extruder, float& r, float& g, float& b,
                                    float& a) = 0;
    virtual bool setGcodeSupportColor(ExtruderType extruder, float r, float g, float b,
                                      float a) = 0;
    virtual void getGcodeSupportColor(ExtruderType extruder, float& r, float& g, float& b,
                                      float& a) = 0;
    virtual bool setModelErrorColor(float r, float g, float b, float a) = 0;
    virtual void getModelErrorColor(float& r, float& g, float& b, float& a) = 0;
    virtual bool setSupportColor(float r, float g, float b, float a) = 0;
    virtual void getSupportColor(float& r, float& g, float& b, float& a) = 0;
    // Takes an alpha alone, so no red, green or blue can be passed for it.
    virtual bool setSupportBackAlpha(float alpha) = 0;
    virtual float getSupportBackAlpha() = 0;
    virtual bool setPickedSupportColor(float r, float g, float b, float a) = 0;
    virtual void getPickedSupportColor(float& r, float& g, float& b, float& a) = 0;
    virtual bool setSupportHoverColor(float r, float g, float b, float a) = 0;
    virtual void getSupportHoverColor(float& r, float& g, float& b, float& a) = 0;
    virtual bool setPickedSupportHoverColor(float r, float g, float b, float a) = 0;
    virtual void getPickedSupportHoverColor(float& r, float& g, float& b, float& a) = 0;
    virtual bool setSupportPreviewColor(float r, float g, float b, float a) = 0;
    virtual void getSupportPreviewColor(float& r, float& g, float& b, float& a) = 0;
    virtual bool setSupportPreviewErrorColor(float r, float g, float b, float a) = 0;
    virtual void getSupportPreviewErrorColor(float& r, float& g, float& b, float& a) = 0;
    // A length rather than a colour, and the one setter for a single value here without a getter:
    // a caller that needs the radius later must keep it.
    virtual bool setRotationBallRadius(float radius) = 0;
    virtual bool setCutPlaneColor(float r, float g, float b, float a) = 0;
    virtual void getCutPlaneColor(float& r, float& g, float& b, float& a) = 0;
    virtual bool setCutPlanePickedColor(float r, float g, float b, float a) = 0;
    virtual void getCutPlanePickedColor(float& r, float& g, float& b, float& a) = 0;
    // The name keeps its historical spelling. Needs a current GL context.
    virtual void setModelGraudalLayerColors(const GradualLayers& layers) = 0;
    // Gives no redraw answer, unlike the other single-colour setters, so the caller must decide on
    // the redraw itself.
    virtual void setModelCurrentColor(float r, float g, float b, float a) = 0;
    virtual void getModelCurrentColor(float& r, float& g, float& b, float& a) = 0;

    // Splits a colour into its four components.
    static void getColorComponent(const Color& color, float& r, float& g, float& b, float& a)
    {
        // A plain copy without clamping or scaling: a colour of (1, 0.5, 0, 0.25) gives r = 1, g =
        // 0.5, b = 0 and a = 0.25.
        r = color.r;
        g = color.g;
        b = color.b;
        a = color.a;
    }
};

} // namespace graph
