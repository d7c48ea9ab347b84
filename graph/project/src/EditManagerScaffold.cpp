// The edit manager's raised plates: levels, their plates and columns. Until
// the plate editing is built here it refuses without effect.
#include "graph/EditManagerImpl.h"

namespace graph {

int EditManagerImpl::addScaffold(const ScaffoldPlaneParam&) { return -1; }
int EditManagerImpl::removeScaffold(int) { return -1; }
int EditManagerImpl::duplicateScaffold(int) { return -1; }
int EditManagerImpl::addScaffoldPlane(const ScaffoldPlaneParam&) { return -1; }
int EditManagerImpl::removeScaffoldPlane() { return -1; }
int EditManagerImpl::updateScaffoldPlane(const ScaffoldPlaneParam&) { return -1; }
int EditManagerImpl::addScaffoldSupport(int, int, const ScaffoldSupportParam&, bool) { return -1; }
int EditManagerImpl::removeScaffoldSupport(int, int) { return -1; }
int EditManagerImpl::clearScaffoldSupport() { return -1; }

} // namespace graph
