#pragma once

#include "graph/EditManager.h"
#include "graph/MaterialManager.h"
#include "graph/ModelManager.h"
#include "graph/ProjectManager.h"
#include "graph/SceneManager.h"

namespace graph {

// Makes and destroys the five managers. A stateless value: callers make one
// where they need it. The caller owns what a create operation returns and
// hands it back to the matching delete. Every set of managers works on the
// same process-wide singletons, which no manager owns, so deleting one set
// leaves the others working.
class GraphFactory {
public:
    // On failure each prints its message (no line end) and throws the
    // exception on.
    ModelManager* createModelManager();
    SceneManager* createSceneManager();
    EditManager* createEditManager();
    MaterialManager* createMaterialManager();
    ProjectManager* createProjectManager();

    // Destroy through the virtual destructor; null is ignored.
    void deleteModelManager(ModelManager* manager);
    void deleteSceneManager(SceneManager* manager);
    void deleteEditManager(EditManager* manager);
    void deleteMaterialManager(MaterialManager* manager);
    void deleteProjectManager(ProjectManager* manager);
};

} // namespace graph
