#pragma once
// The preview handle: an owning raw pointer to a preview model and its
// kind. The kind is tested before the pointer is used. Whoever receives a
// loaded handle owns the model: the scene for kind 1; a kind-0 model is
// deleted by its receiver (releaseGcodeId).
#include <QMetaType>

namespace graph {

class GcodeModel;
class SvgModel;

struct GcodeId {
    enum Kind : int { Gcode = 0, Svg = 1 };
    void* model = nullptr;
    int kind = Gcode;
};

// The pointer as the kind's model, unchecked: test the kind first.
inline GcodeModel* getGcodeFromGcodeId(const GcodeId& id) { return static_cast<GcodeModel*>(id.model); }
inline SvgModel* getSvgFromGcodeId(const GcodeId& id) { return static_cast<SvgModel*>(id.model); }

// Deletes the model the handle owns, by its kind, and empties the handle.
void releaseGcodeId(GcodeId& id);

} // namespace graph

Q_DECLARE_METATYPE(graph::GcodeId)
