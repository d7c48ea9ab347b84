/*
 * Passes colour settings on to the ColorManager singleton and, for most setters, reports whether
 * the scene as it is now calls for a redraw. A setter stores its value first and then looks at the
 * Scene or the selection; it never starts a redraw itself, so acting on the result is left to the
 * caller. Getters read the stored Color and split it into four floats. No state is kept here, so
 * two instances would work on the same colours.
 */
#include "graph/MaterialManagerImpl.h"

#include "graph/ColorManager.h"
#include "graph/PickContainer.h"
#include "graph/Scene.h"
#include "graph/SceneManipulator.h"
#include "graph/Singleton.h"

namespace graph {

namespace {

ColorManager* colours() { return Singleton<ColorManager>::instance(); }
Scene* scene() { return Singleton<Scene>::instance(); }
PickContainer* selection() { return Singleton<PickContainer>::instance(); }

// The redraw tests used by the setters below. They look at the scene and the selection at the
// moment of the call, so the same setter can answer differently later.
bool topLevelHoldsModel() { return !scene()->getModel(true).empty(); }
bool anyModelPicked() { return !selection()->getModel().empty(); }
bool objectHovered() { return selection()->hoverObject() != nullptr; }

void split(const Color& c, float& r, float& g, float& b, float& a)
{
    MaterialManager::getColorComponent(c, r, g, b, a);
}

} // namespace

// Reports true as soon as the scene lists a model; it does not check whether one uses this
// extruder, so a redraw may be asked for without a visible change.
bool MaterialManagerImpl::setModelColor(ExtruderType extruder, float r, float g, float b, float a)
{
    colours()->setModelColor(extruder, Color{r, g, b, a});
    return topLevelHoldsModel();
}

void MaterialManagerImpl::getModelColor(ExtruderType extruder, float& r, float& g, float& b, float& a)
{
    split(colours()->getModelColor(extruder), r, g, b, a);
}

// The picked colour matters only while a model is selected. With an empty selection the value is
// stored and the result is false.
bool MaterialManagerImpl::setPickedModelColor(ExtruderType extruder, float r, float g, float b,
                                              float a)
{
    colours()->setPickedModelColor(extruder, Color{r, g, b, a});
    return anyModelPicked();
}

void MaterialManagerImpl::getPickedModelColor(ExtruderType extruder, float& r, float& g, float& b,
                                              float& a)
{
    split(colours()->getPickedModelColor(extruder), r, g, b, a);
}

// Depends on the hovered object, not on the model list. The test does not ask what kind of object
// is hovered.
bool MaterialManagerImpl::setModelHoverColor(ExtruderType extruder, float r, float g, float b,
                                             float a)
{
    colours()->setModelHoverColor(extruder, Color{r, g, b, a});
    return objectHovered();
}

void MaterialManagerImpl::getModelHoverColor(ExtruderType extruder, float& r, float& g, float& b,
                                             float& a)
{
    split(colours()->getModelHoverColor(extruder), r, g, b, a);
}

// Uses the same hover test as setModelHoverColor(), without checking that the hovered object is
// also picked.
bool MaterialManagerImpl::setPickedModelHoverColor(ExtruderType extruder, float r, float g, float b,
                                                   float a)
{
    colours()->setPickedModelHoverColor(extruder, Color{r, g, b, a});
    return objectHovered();
}

void MaterialManagerImpl::getPickedModelHoverColor(ExtruderType extruder, float& r, float& g,
                                                   float& b, float& a)
{
    split(colours()->getPickedModelHoverColor(extruder), r, g, b, a);
}

// Needs both a model and outlines switched on: with three models and outlines off the result is
// false, though the colour is stored.
bool MaterialManagerImpl::setModelOutlineColor(float r, float g, float b, float a)
{
    colours()->setModelOutlineColor(Color{r, g, b, a});
    return topLevelHoldsModel() && scene()->isOutlineShown();
}

void MaterialManagerImpl::getModelOutlineColor(float& r, float& g, float& b, float& a)
{
    split(colours()->getModelOutlineColor(), r, g, b, a);
}

// Like the outline colour, this counts only while its display is switched on in the scene and a
// model is there.
bool MaterialManagerImpl::setSteepSurfaceColor(float r, float g, float b, float a)
{
    colours()->setSteepSurfaceColor(Color{r, g, b, a});
    return topLevelHoldsModel() && scene()->isSteepShown();
}

void MaterialManagerImpl::getSteepSurfaceColor(float& r, float& g, float& b, float& a)
{
    split(colours()->getSteepSurfaceColor(), r, g, b, a);
}

// No display switch is consulted here, in contrast to the steep surface colour; a model in the
// scene is enough.
bool MaterialManagerImpl::setTouchFloorSurfaceColor(float r, float g, float b, float a)
{
    colours()->setTouchFloorSurfaceColor(Color{r, g, b, a});
    return topLevelHoldsModel();
}

void MaterialManagerImpl::getTouchFloorSurfaceColor(float& r, float& g, float& b, float& a)
{
    split(colours()->getTouchFloorSurfaceColor(), r, g, b, a);
}

// The scene shows no tool-path preview yet: stored, nothing to redraw.
bool MaterialManagerImpl::setGcodeModelColor(ExtruderType extruder, float r, float g, float b,
                                             float a)
{
    colours()->setGcodeModelColor(extruder, Color{r, g, b, a});
    // A redraw only matters while a preview is shown.
    return Singleton<Scene>::instance()->gcodeModel() != nullptr;
}

void MaterialManagerImpl::getGcodeModelColor(ExtruderType extruder, float& r, float& g, float& b,
                                             float& a)
{
    split(colours()->getGcodeModelColor(extruder), r, g, b, a);
}

// Same rule as setGcodeModelColor(): what counts is whether the scene has a G-code model, not
// whether that model contains supports.
bool MaterialManagerImpl::setGcodeSupportColor(ExtruderType extruder, float r, float g, float b,
                                               float a)
{
    colours()->setGcodeSupportColor(extruder, Color{r, g, b, a});
    return Singleton<Scene>::instance()->gcodeModel() != nullptr;
}

void MaterialManagerImpl::getGcodeSupportColor(ExtruderType extruder, float& r, float& g, float& b,
                                               float& a)
{
    split(colours()->getGcodeSupportColor(extruder), r, g, b, a);
}

// True with a model in the scene, whether or not one is in an error state.
bool MaterialManagerImpl::setModelErrorColor(float r, float g, float b, float a)
{
    colours()->setModelErrorColor(Color{r, g, b, a});
    return topLevelHoldsModel();
}

void MaterialManagerImpl::getModelErrorColor(float& r, float& g, float& b, float& a)
{
    split(colours()->getModelErrorColor(), r, g, b, a);
}

// From here to the preview error colour the support setters write straight to ColorManager's
// fields and return true without looking at the scene. The caller is thus told to redraw even if
// there are no supports.
bool MaterialManagerImpl::setSupportColor(float r, float g, float b, float a)
{
    colours()->supportColor = Color{r, g, b, a};
    return true;
}

void MaterialManagerImpl::getSupportColor(float& r, float& g, float& b, float& a)
{
    split(colours()->supportColor, r, g, b, a);
}

// Kept apart from the alpha of supportColor, so setting one leaves the other as it is. The value
// is stored as given, without limiting it to 0 to 1.
bool MaterialManagerImpl::setSupportBackAlpha(float alpha)
{
    colours()->supportBackAlpha = alpha;
    return true;
}

float MaterialManagerImpl::getSupportBackAlpha() { return colours()->supportBackAlpha; }

// A field of its own: picked, hovered and picked-and-hovered supports have separate colours, and
// changing one does not affect the others.
bool MaterialManagerImpl::setPickedSupportColor(float r, float g, float b, float a)
{
    colours()->pickedSupportColor = Color{r, g, b, a};
    return true;
}

void MaterialManagerImpl::getPickedSupportColor(float& r, float& g, float& b, float& a)
{
    split(colours()->pickedSupportColor, r, g, b, a);
}

bool MaterialManagerImpl::setSupportHoverColor(float r, float g, float b, float a)
{
    colours()->supportHoverColor = Color{r, g, b, a};
    return true;
}

void MaterialManagerImpl::getSupportHoverColor(float& r, float& g, float& b, float& a)
{
    split(colours()->supportHoverColor, r, g, b, a);
}

// Reports true even when no support is both picked and hovered, unlike setPickedModelHoverColor(),
// which checks for a hovered object.
bool MaterialManagerImpl::setPickedSupportHoverColor(float r, float g, float b, float a)
{
    colours()->pickedSupportHoverColor = Color{r, g, b, a};
    return true;
}

void MaterialManagerImpl::getPickedSupportHoverColor(float& r, float& g, float& b, float& a)
{
    split(colours()->pickedSupportHoverColor, r, g, b, a);
}

bool MaterialManagerImpl::setSupportPreviewColor(float r, float g, float b, float a)
{
    colours()->supportPreviewColor = Color{r, g, b, a};
    return true;
}

void MaterialManagerImpl::getSupportPreviewColor(float& r, float& g, float& b, float& a)
{
    split(colours()->supportPreviewColor, r, g, b, a);
}

// Separate from supportPreviewColor, so both preview colours have to be set to change the look of
// the preview in either state.
bool MaterialManagerImpl::setSupportPreviewErrorColor(float r, float g, float b, float a)
{
    colours()->supportPreviewErrorColor = Color{r, g, b, a};
    return true;
}

void MaterialManagerImpl::getSupportPreviewErrorColor(float& r, float& g, float& b, float& a)
{
    split(colours()->supportPreviewErrorColor, r, g, b, a);
}

// The rings' tube follows the radius at their next draw: a redraw is due
// only while the rotate rings are the manipulator's handle.
bool MaterialManagerImpl::setRotationBallRadius(float radius)
{
    colours()->rotationBallRadius = radius;
    // The manipulator can be null, in which case no redraw is reported; the radius has already
    // been stored by then.
    const SceneManipulator* manipulator = scene()->modelManipulation();
    return manipulator && manipulator->draggingMode() == 2;
}

// A redraw is due only when the scene shows a cut plane.
bool MaterialManagerImpl::setCutPlaneColor(float r, float g, float b, float a)
{
    colours()->cutPlaneColor = Color{r, g, b, a};
    return scene()->cutPlane() != nullptr;
}

void MaterialManagerImpl::getCutPlaneColor(float& r, float& g, float& b, float& a)
{
    split(colours()->cutPlaneColor, r, g, b, a);
}

// Tests only that a cut plane exists, not that it is picked, so the answer is the same as for
// setCutPlaneColor().
bool MaterialManagerImpl::setCutPlanePickedColor(float r, float g, float b, float a)
{
    colours()->cutPlanePickedColor = Color{r, g, b, a};
    return scene()->cutPlane() != nullptr;
}

void MaterialManagerImpl::getCutPlanePickedColor(float& r, float& g, float& b, float& a)
{
    split(colours()->cutPlanePickedColor, r, g, b, a);
}

// Takes the whole set of layers at once and returns nothing, so the caller gets no hint about a
// redraw and has to decide that itself.
void MaterialManagerImpl::setModelGraudalLayerColors(const GradualLayers& layers)
{
    colours()->setModelGradualColors(layers);
}

// Goes to a colour of its own in ColorManager, apart from the per-extruder colours of
// setModelColor(). As with the gradual layers, no redraw hint is returned.
void MaterialManagerImpl::setModelCurrentColor(float r, float g, float b, float a)
{
    colours()->setModelCurrentColorForSupport(Color{r, g, b, a});
}

void MaterialManagerImpl::getModelCurrentColor(float& r, float& g, float& b, float& a)
{
    split(colours()->modelCurrentColorForSupport(), r, g, b, a);
}

} // namespace graph
