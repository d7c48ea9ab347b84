#pragma once
// The seam through which an engine gets the scene layer's managers. The
// program installs the scene facade's factory at start-up; without one an
// engine works without managers (the process road and the converters do not
// need them).
#include "graph/ManagerFactory.h"

namespace engine {

// Installs the factory (not owned; it must outlive every engine). nullptr removes it.
void setManagerFactory(graph::ManagerFactory* factory);
graph::ManagerFactory* managerFactory();

} // namespace engine
