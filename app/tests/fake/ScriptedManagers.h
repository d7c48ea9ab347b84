// Stand-in graph managers for tests of the real scene facade: each call the
// tests look for is noted in fakegraph::state() and each query answers what
// the test scripted there. Installed as the facade's factory by
// ScriptedFactory.cpp, which every such test program links.
#pragma once

#include "back/facade/GraphManagerFactory.h"

#include <QString>

#include <string>

namespace fakegraph {

graph::SceneManager* newScriptedSceneManager();
graph::MaterialManager* newScriptedMaterialManager();
graph::ModelManager* newScriptedModelManager();
graph::ProjectManager* newScriptedProjectManager();
graph::EditManager* newScriptedEditManager();

// A preview load queues its installation on the GUI thread; the scene notes
// the installed file in load order.
void previewLoaded(const QString& file);
std::string takeInstalledPreview();

// Which list the facade asked for last: the picked models (true) or all.
void setPickedListAsked(bool picked);
bool pickedListAsked();

} // namespace fakegraph
