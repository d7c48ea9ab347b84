#pragma once

#include "graph/GradualLayer.h"
#include "graph/GradualTexture.h"
#include "graph/GraphTypes.h"

namespace graph {

// The one colour store of the scene (graph::Singleton<ColorManager>). Colours
// kept per extruder exist twice: extruder 1 reads and writes the second set,
// every other value the first. Getters return references into the store.
class ColorManager {
public:
    ColorManager() = default;
    ColorManager(const ColorManager&) = delete;
    ColorManager& operator=(const ColorManager&) = delete;

    void setModelColor(ExtruderType extruder, const Color& color);
    const Color& getModelColor(ExtruderType extruder) const;
    void setPickedModelColor(ExtruderType extruder, const Color& color);
    const Color& getPickedModelColor(ExtruderType extruder) const;
    void setModelHoverColor(ExtruderType extruder, const Color& color);
    const Color& getModelHoverColor(ExtruderType extruder) const;
    void setPickedModelHoverColor(ExtruderType extruder, const Color& color);
    const Color& getPickedModelHoverColor(ExtruderType extruder) const;
    void setGcodeModelColor(ExtruderType extruder, const Color& color);
    const Color& getGcodeModelColor(ExtruderType extruder) const;
    void setGcodeSupportColor(ExtruderType extruder, const Color& color);
    const Color& getGcodeSupportColor(ExtruderType extruder) const;

    void setModelOutlineColor(const Color& color) { m_modelOutlineColor = color; }
    const Color& getModelOutlineColor() const { return m_modelOutlineColor; }
    void setSteepSurfaceColor(const Color& color) { m_steepSurfaceColor = color; }
    const Color& getSteepSurfaceColor() const { return m_steepSurfaceColor; }
    void setTouchFloorSurfaceColor(const Color& color) { m_touchFloorSurfaceColor = color; }
    const Color& getTouchFloorSurfaceColor() const { return m_touchFloorSurfaceColor; }
    void setModelErrorColor(const Color& color) { m_modelErrorColor = color; }
    const Color& getModelErrorColor() const { return m_modelErrorColor; }

    // Height of the current-layer line (the lowest float: no line) and its colour.
    void setModelCurrentHeightColor(float height, const Color& color);
    void modelCurrentHeightColor(float& height, Color& color) const;
    void setModelCurrentColorForSupport(const Color& color) { m_currentColorForSupport = color; }
    const Color& modelCurrentColorForSupport() const { return m_currentColorForSupport; }

    // The variable-layer-height bands and their 1D texture for the gradual
    // program (a current GL context is needed). Setting the bands copies them
    // and uploads one texel per band, making the texture first when there is
    // none or it was deleted; deleting keeps the stored name.
    bool generateGradualTexture() { return m_gradualTexture.generate(); }
    void deleteGradualTexture() { m_gradualTexture.remove(); }
    void setModelGradualColors(const GradualLayers& layers);
    const GradualLayers& gradualLayers() const { return m_gradualLayers; }
    unsigned gradualTexture() const { return m_gradualTexture.name(); }

    // Read and written directly by the material manager and the renderers.
    Color cutPlaneColor{0.4f, 0.0f, 0.0f, 0.5f};
    Color cutPlanePickedColor{0.75f, 0.0f, 0.0f, 0.5f};
    Color supportColor{0.0f, 0.7f, 0.0f, 1.0f};
    Color pickedSupportColor{0.0f, 1.0f, 1.0f, 1.0f};
    Color supportHoverColor{0.0f, 0.7f, 0.7f, 1.0f};
    Color pickedSupportHoverColor{0.0f, 1.0f, 1.0f, 1.0f};
    Color supportPreviewColor{0.0f, 0.7f, 0.0f, 1.0f};
    Color supportPreviewErrorColor{1.0f, 0.0f, 0.0f, 1.0f};
    Color selectedSupportPartColor{1.0f, 0.1f, 0.1f, 1.0f};
    float supportBackAlpha = 0.2f;
    float rotationBallRadius = 0.5f; // mm

private:
    // Index of the colour set an extruder selects.
    static int setOf(ExtruderType extruder) { return extruder == 1 ? 1 : 0; }

    Color m_modelColor[2] = {{0.5f, 0.5f, 0.5f, 1.0f}, {0.4f, 0.4f, 0.7f, 1.0f}};
    Color m_pickedModelColor[2] = {{0.6f, 0.6f, 0.7f, 1.0f}, {0.5f, 0.5f, 0.8f, 1.0f}};
    Color m_modelHoverColor[2] = {{0.7f, 0.7f, 0.8f, 1.0f}, {0.6f, 0.6f, 0.9f, 1.0f}};
    Color m_pickedModelHoverColor[2] = {{0.7f, 0.7f, 0.8f, 1.0f}, {0.6f, 0.6f, 0.9f, 1.0f}};
    Color m_gcodeModelColor[2] = {{0.4f, 0.4f, 0.5f, 1.0f}, {0.4f, 0.4f, 0.7f, 1.0f}};
    Color m_gcodeSupportColor[2] = {{0.25f, 0.25f, 0.67f, 1.0f}, {0.25f, 0.4f, 0.05f, 1.0f}};
    Color m_modelOutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color m_steepSurfaceColor{1.0f, 0.0f, 0.0f, 1.0f};
    Color m_touchFloorSurfaceColor{0.0f, 0.0f, 1.0f, 1.0f};
    Color m_modelErrorColor{1.0f, 0.0f, 0.0f, 1.0f};
    float m_currentHeight = FLOAT_MIN;
    Color m_currentHeightColor{0.7f, 0.0f, 0.0f, 1.0f};
    Color m_currentColorForSupport{1.0f, 1.0f, 1.0f, 1.0f};
    GradualTexture m_gradualTexture;
    GradualLayers m_gradualLayers;
};

} // namespace graph
