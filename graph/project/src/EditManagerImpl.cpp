// The edit manager's state and lifecycle, the model drag, undo and redo and
// the selection queries. The model edits are in EditManagerModels.cpp and
// EditManagerPlacing.cpp, the later families in files of their own.
#include "graph/EditManagerImpl.h"

#include <QFile>

#include "graph/CommandManager.h"
#include "graph/Model.h"
#include "graph/PickContainer.h"
#include "graph/PublicFunc.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "qvmesh/MeshBoolean.h"

namespace graph {

EditManagerImpl::EditManagerImpl()
    : m_modelManipulation(nullptr)
{
    // The defaults of automatic support generation; they differ from the
    // support engine's own record in the support type only.
    m_defaultSupportParam.type = support::SupportType(0);
    m_defaultSupportParam.overhagThresh = 45.0f;
    m_defaultSupportParam.space = 3.6f;
    m_defaultSupportParam.layerHeight = 0.2f;
    m_defaultSupportParam.reservedFlag = true;
    m_defaultSupportParam.exteriorSupport = true;
    m_defaultSupportParam.linkPosts = false;
    m_defaultSupportParam.bottomSupport = false;
    m_defaultSupportParam.yConnection = true;
    m_defaultSupportParam.bottomThickness = 0.1f;
    m_defaultSupportParam.raiseHeight = 0.0f;
    m_defaultSupportParam.trunkMergeFactor = 1.5f;
    m_defaultSupportParam.structureParam = support::SupportStructureParam{};
}

EditManagerImpl::~EditManagerImpl()
{
    // The scene is process-wide and draws its manipulator every frame: it
    // must not keep a pointer into a freed manager.
    Scene* s = Singleton<Scene>::existing();
    if (s && s->modelManipulation() == &m_modelManipulation)
        s->setModelManipulation(nullptr);
    if (s && s->cutPlane() == &m_cutPlane)
        s->setCutPlane(nullptr);
}

Scene* EditManagerImpl::scene() { return Singleton<Scene>::instance(); }
PickContainer* EditManagerImpl::picks() { return Singleton<PickContainer>::instance(); }
CommandManager* EditManagerImpl::commands() { return Singleton<CommandManager>::instance(); }

bool EditManagerImpl::record(Command* command)
{
    return commands()->callCommand(command, true);
}

void EditManagerImpl::refreshManipulation()
{
    if (scene()->modelManipulation() == &m_modelManipulation)
        m_modelManipulation.update();
}

bool EditManagerImpl::canEdit() const
{
    return scene()->renderMode() == 0 && !picks()->getModel().empty();
}

bool EditManagerImpl::isSupportMode() const { return scene()->renderMode() == 2; }

bool EditManagerImpl::initialize(const QString& dir)
{
    // The argument is the kit library's full path, in the local 8-bit
    // encoding of file names.
    return qvmesh::MeshBoolean::init(QFile::encodeName(dir).toStdString());
}

void EditManagerImpl::uninitialize() { qvmesh::MeshBoolean::uninit(); }

void EditManagerImpl::setDraggingMode(const DraggingMode& mode)
{
    if (mode >= 1 && mode <= 3) {
        // Attached first, so the rings take their size from the scene's frame.
        scene()->setModelManipulation(&m_modelManipulation);
        m_modelManipulation.setDraggingMode(mode);
    } else {
        m_modelManipulation.setDraggingMode(0);
        scene()->setModelManipulation(nullptr);
    }
    // A press begun under the old kind ends with the kind change.
    m_modelDragStarted = false;
    // Kind 4 is the cut tool: the scene draws and picks the plane only then.
    if (mode == 4)
        scene()->setCutPlane(&m_cutPlane);
    else if (scene()->cutPlane() == &m_cutPlane)
        scene()->setCutPlane(nullptr);
}

void EditManagerImpl::setRotatingMode(const RotatingMode& mode)
{
    m_modelManipulation.setRotatingMode(mode);
}

DraggingMode EditManagerImpl::getDraggingMode() { return m_modelManipulation.draggingMode(); }

void EditManagerImpl::beginDragPickedModel(int x, int y)
{
    if (m_modelManipulation.draggingMode() == 0)
        return;
    m_dragPressX = x;
    m_dragPressY = y;
    m_modelDragStarted = false;
}

void EditManagerImpl::dragPickedModel(int x, int y, bool vertical)
{
    // A drag without a kind is the caller's error: refused without effect.
    if (!canEdit() || m_modelManipulation.draggingMode() == 0)
        return;
    if (!m_modelDragStarted && (x != m_dragPressX || y != m_dragPressY)) {
        m_modelManipulation.beginDrag(qvmesh::Vector2(float(m_dragPressX), float(m_dragPressY)));
        m_modelDragStarted = true;
    }
    m_modelManipulation.drag(qvmesh::Vector2(float(x), float(y)), vertical);
}

void EditManagerImpl::getDragTextInfo(TextInfo& a, TextInfo& b, TextInfo& c)
{
    if (m_modelManipulation.draggingMode() == 0)
        return;
    a = m_modelManipulation.xText();
    b = m_modelManipulation.yText();
    c = m_modelManipulation.zText();
}

void EditManagerImpl::endDragPickedModel()
{
    if (m_modelManipulation.draggingMode() == 0 || !m_modelDragStarted)
        return;
    m_modelManipulation.endDrag();
    m_modelDragStarted = false;
}

bool EditManagerImpl::canUndo() { return commands()->canUndo(); }
bool EditManagerImpl::canRedo() { return commands()->canRedo(); }

bool EditManagerImpl::undo()
{
    if (scene()->renderMode() == 1)
        return false;
    const bool done = commands()->undo();
    m_modelManipulation.update();
    return done;
}

bool EditManagerImpl::redo()
{
    if (scene()->renderMode() == 1)
        return false;
    const bool done = commands()->redo();
    m_modelManipulation.update();
    return done;
}

int EditManagerImpl::getPickedModelCount() { return static_cast<int>(picks()->getModel().size()); }

int EditManagerImpl::getPickedModelSize(float& sx, float& sy, float& sz)
{
    if (!canEdit())
        return 0;
    const qvmesh::Vector3 size = picks()->getModelAABB().getSize();
    sx = size.x;
    sy = size.y;
    sz = size.z;
    return getPickedModelCount();
}

int EditManagerImpl::getPickedModelPosition(float& px, float& py, float& pz)
{
    if (!canEdit())
        return 0;
    const qvmesh::AABB box = picks()->getModelAABB();
    const qvmesh::Vector3 centre = box.getCenter();
    px = centre.x;
    py = centre.y;
    pz = box.min.z;
    return getPickedModelCount();
}

int EditManagerImpl::getPickedModelSupportCount()
{
    int count = 0;
    for (const ModelPtr& model : picks()->getModel())
        if (model)
            count += static_cast<int>(model->supports().size());
    return count;
}

int EditManagerImpl::getPickedSlcModelCount()
{
    int count = 0;
    for (const ModelPtr& model : picks()->getModel())
        if (PublicFunc::isSlcModel(model))
            ++count;
    return count;
}

} // namespace graph
