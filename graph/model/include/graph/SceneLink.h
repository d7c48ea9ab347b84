#pragma once

#include "graph/GraphTypes.h"
#include "graph/UpdateType.h"

namespace graph {

// How objects of the model area reach the scene they belong to without
// depending on the scene area above them: the scene installs these entries
// when it is constructed. An object with no scene link, or a process with no
// scene, notifies nobody.
struct SceneLink {
    void (*needRerender)(Scene* scene, const UpdateType& kind) = nullptr;
    void (*setDirty)(Scene* scene, bool dirty) = nullptr;
    int (*highlightType)(const Scene* scene) = nullptr;
    int (*renderMode)(const Scene* scene) = nullptr;
    bool (*visualSliceShown)(const Scene* scene) = nullptr;
};

// The process-wide entries (set once, before any object joins a scene).
SceneLink& sceneLink();

} // namespace graph
