/*
 * Declares the concrete class behind the MaterialManager interface, overriding each of its pure
 * virtual methods so that it can be instantiated. Callers can work through the base type alone,
 * since nothing public is added here. As neither class has data members, objects of this type are
 * interchangeable and copying or destroying one loses no colour.
 */
#pragma once

#include "graph/MaterialManager.h"

namespace graph {

// The material manager: no state of its own; a facade over the colour store
// that tells from the scene and the selection whether a change shows.
class MaterialManagerImpl : public MaterialManager {
public:
    // With override, a signature that drifts from the base fails to compile; without it, the
    // change would declare a new method and leave the pure virtual one unimplemented. A new colour
    // therefore needs its declarations in both classes.
    bool setModelColor(ExtruderType extruder, float r, float g, float b, float a) override;
    void getModelColor(ExtruderType extruder, float& r, float& g, float& b, float& a) override;
    bool setPickedModelColor(ExtruderType extruder, float r, float g, float b, float a) override;
    void getPickedModelColor(ExtruderType extruder, float& r, float& g, float& b,
                             float& a) override;
    bool setModelHoverColor(ExtruderType extruder, float r, float g, float b, float a) override;
    void getModelHoverColor(ExtruderType extruder, float& r, float& g, float& b, float& a) override;
    // Separate from the picked and the hover setter: changing either of those does not go through
    // this call, so a new colour scheme has to set all the states it wants to alter.
    bool setPickedModelHoverColor(ExtruderType extruder, float r, float g, float b,
                                  float a) override;
    void getPickedModelHoverColor(ExtruderType extruder, float& r, float& g, float& b,
                                  float& a) override;
    // From here the presence of an extruder parameter tells how far a change reaches: outline,
    // steep surface and touch-floor colours have one value for all extruders, while the two gcode
    // pairs below are set per extruder.
    bool setModelOutlineColor(float r, float g, float b, float a) override;
    void getModelOutlineColor(float& r, float& g, float& b, float& a) override;
    bool setSteepSurfaceColor(float r, float g, float b, float a) override;
    void getSteepSurfaceColor(float& r, float& g, float& b, float& a) override;
    bool setTouchFloorSurfaceColor(float r, float g, float b, float a) override;
    void getTouchFloorSurfaceColor(float& r, float& g, float& b, float& a) override;
    bool setGcodeModelColor(ExtruderType extruder, float r, float g, float b, float a) override;
    void getGcodeModelColor(ExtruderType extruder, float& r, float& g, float& b, float& a) override;
    bool setGcodeSupportColor(ExtruderType extruder, float r, float g, float b, float a) override;
    void getGcodeSupportColor(ExtruderType extruder, float& r, float& g, float& b,
                              float& a) override;
    bool setModelErrorColor(float r, float g, float b, float a) override;
    void getModelErrorColor(float& r, float& g, float& b, float& a) override;
    bool setSupportColor(float r, float g, float b, float a) override;
    void getSupportColor(float& r, float& g, float& b, float& a) override;
    bool setSupportBackAlpha(float alpha) override;
    // Returns by value, as there is one number to give; the colour getters need reference
    // parameters for their four.
    float getSupportBackAlpha() override;
    bool setPickedSupportColor(float r, float g, float b, float a) override;
    void getPickedSupportColor(float& r, float& g, float& b, float& a) override;
    bool setSupportHoverColor(float r, float g, float b, float a) override;
    void getSupportHoverColor(float& r, float& g, float& b, float& a) override;
    bool setPickedSupportHoverColor(float r, float g, float b, float a) override;
    void getPickedSupportHoverColor(float& r, float& g, float& b, float& a) override;
    bool setSupportPreviewColor(float r, float g, float b, float a) override;
    void getSupportPreviewColor(float& r, float& g, float& b, float& a) override;
    bool setSupportPreviewErrorColor(float r, float g, float b, float a) override;
    void getSupportPreviewErrorColor(float& r, float& g, float& b, float& a) override;
    // Shares the bool answer of the colour setters, so a caller can handle a new radius in the
    // same way as a new colour.
    bool setRotationBallRadius(float radius) override;
    bool setCutPlaneColor(float r, float g, float b, float a) override;
    void getCutPlaneColor(float& r, float& g, float& b, float& a) override;
    bool setCutPlanePickedColor(float r, float g, float b, float a) override;
    void getCutPlanePickedColor(float& r, float& g, float& b, float& a) override;
    // The context rule of the base method holds here too, also for calls made through a base
    // pointer: make the view's context current first. The layers come as a const reference, so the
    // caller's list is not changed, and no redraw answer comes back.
    void setModelGraudalLayerColors(const GradualLayers& layers) override;
    void setModelCurrentColor(float r, float g, float b, float a) override;
    void getModelCurrentColor(float& r, float& g, float& b, float& a) override;
};

} // namespace graph
