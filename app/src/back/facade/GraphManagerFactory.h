// Where the scene's managers come from: the scene facade's five and, through
// the engine's seam, each slicing run's four. The program uses the scene
// library's own; a test installs stand-in managers before the facade is
// first made, so the facade's own code runs over them.
#pragma once

#include "graph/ManagerFactory.h"

// Installs the factory (not owned; it must outlive the facade and every
// engine) before the facade is made; nullptr goes back to the scene
// library's.
void setGraphManagerFactory(graph::ManagerFactory* factory);
// The installed factory, else the scene library's.
graph::ManagerFactory* graphManagerFactory();
