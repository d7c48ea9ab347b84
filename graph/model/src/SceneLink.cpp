/*
 * Gives every caller the same SceneLink, built on the first call.
 */
#include "graph/SceneLink.h"

namespace graph {

SceneLink& sceneLink()
{
    static SceneLink link;
    return link;
}

} // namespace graph
