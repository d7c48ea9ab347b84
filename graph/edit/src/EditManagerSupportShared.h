#pragma once
// What the support-editing files of EditManagerSupport share: the render
// mode in which supports are edited, the support tolerance and the scene's
// process-wide objects they work on.
#include "graph/DataCache.h"
#include "graph/PickContainer.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"

namespace graph {
namespace supportedit {

// The scene's render mode while supports are edited.
inline constexpr int kSupportEditing = 2;
inline constexpr float kTol = 0.001f;

inline Scene* scene()
{
    return Singleton<Scene>::instance();
}

inline DataCache* cache()
{
    return Singleton<DataCache>::instance();
}

inline PickContainer* picks()
{
    return Singleton<PickContainer>::instance();
}

} // namespace supportedit
} // namespace graph
