/*
 * Holds the drawing colours of models and G-code paths by extruder, one colour tied to a height,
 * and the gradual layers with their texture. Every per-extruder setter and getter finds its entry
 * through setOf, so extruders that it maps to one index share a colour. Those getters return
 * references to the stored entries, so a later set shows through a reference the caller kept.
 * Setters only store, except the one for gradual layers, which also uploads the texture.
 */
#include "graph/ColorManager.h"

namespace graph {

void ColorManager::setModelColor(ExtruderType extruder, const Color& color)
{
    m_modelColor[setOf(extruder)] = color;
}

const Color& ColorManager::getModelColor(ExtruderType extruder) const
{
    return m_modelColor[setOf(extruder)];
}

void ColorManager::setPickedModelColor(ExtruderType extruder, const Color& color)
{
    m_pickedModelColor[setOf(extruder)] = color;
}

const Color& ColorManager::getPickedModelColor(ExtruderType extruder) const
{
    return m_pickedModelColor[setOf(extruder)];
}

void ColorManager::setModelHoverColor(ExtruderType extruder, const Color& color)
{
    m_modelHoverColor[setOf(extruder)] = color;
}

const Color& ColorManager::getModelHoverColor(ExtruderType extruder) const
{
    return m_modelHoverColor[setOf(extruder)];
}

void ColorManager::setPickedModelHoverColor(ExtruderType extruder, const Color& color)
{
    m_pickedModelHoverColor[setOf(extruder)] = color;
}

const Color& ColorManager::getPickedModelHoverColor(ExtruderType extruder) const
{
    return m_pickedModelHoverColor[setOf(extruder)];
}

void ColorManager::setGcodeModelColor(ExtruderType extruder, const Color& color)
{
    m_gcodeModelColor[setOf(extruder)] = color;
}

const Color& ColorManager::getGcodeModelColor(ExtruderType extruder) const
{
    return m_gcodeModelColor[setOf(extruder)];
}

void ColorManager::setGcodeSupportColor(ExtruderType extruder, const Color& color)
{
    m_gcodeSupportColor[setOf(extruder)] = color;
}

const Color& ColorManager::getGcodeSupportColor(ExtruderType extruder) const
{
    return m_gcodeSupportColor[setOf(extruder)];
}

void ColorManager::setModelCurrentHeightColor(float height, const Color& color)
{
    m_currentHeight = height;
    m_currentHeightColor = color;
}

void ColorManager::modelCurrentHeightColor(float& height, Color& color) const
{
    height = m_currentHeight;
    color = m_currentHeightColor;
}

void ColorManager::setModelGradualColors(const GradualLayers& layers)
{
    // Handing in the manager's own layers skips the copy but still uploads them again.
    if (&layers != &m_gradualLayers)
        m_gradualLayers = layers;
    // Uploads from the member, so the texture matches the stored layers.
    m_gradualTexture.upload(m_gradualLayers);
}

} // namespace graph
