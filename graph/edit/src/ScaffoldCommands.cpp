/*
 * Changes the scene's scaffold levels, its scaffold plane and its scaffold supports in steps that
 * can be taken back. No full scene snapshot is saved: each command keeps just the values its
 * cancel() needs, some captured in the constructor and some in start(). cancel() therefore expects
 * the scene as its own start() left it, with later changes already undone.
 */
#include "graph/ScaffoldCommands.h"

#include "graph/ScaffoldPlane.h"
#include "graph/ScaffoldSupport.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"

namespace graph {

namespace {

Scene* scene() { return Singleton<Scene>::instance(); }

} // namespace

ScaffoldAddCommand::ScaffoldAddCommand(const ScaffoldInfo& level)
    : m_level(level)
{
}

void ScaffoldAddCommand::start() { scene()->addScaffold(m_level, -1); }

// Takes no index from start(): both use -1, so this matches the added level only while no other
// level has been added after it.
void ScaffoldAddCommand::cancel() { scene()->removeScaffold(-1); }

ScaffoldRemoveCommand::ScaffoldRemoveCommand(int index)
    : m_index(index)
{
}

void ScaffoldRemoveCommand::start()
{
    // Must be read before the removal, because removeScaffold() changes the list that is counted
    // here.
    m_wasOnly = scene()->scaffolds().size() <= 1;
    m_removed = scene()->removeScaffold(m_index);
}

void ScaffoldRemoveCommand::cancel()
{
    // The scene made a fresh platform level for the one removed: the level
    // goes back in its place instead of on top of it.
    if (m_wasOnly)
        scene()->resetScaffold({m_removed});
    else
        scene()->addScaffold(m_removed, m_index);
}

void ScaffoldUpdateCommand::setScaffoldInfo(const std::vector<ScaffoldInfo>& levels)
{
    // Passing the command's own list back in leaves it as it is.
    if (&levels != &m_after)
        m_after = levels;
}

void ScaffoldUpdateCommand::setPreScaffoldInfo(const std::vector<ScaffoldInfo>& levels)
{
    if (&levels != &m_before)
        m_before = levels;
}

void ScaffoldUpdateCommand::start() { scene()->resetScaffold(m_after); }

void ScaffoldUpdateCommand::cancel() { scene()->resetScaffold(m_before); }

// The scene's plane is captured here and not in start(), so the command has to be created before
// the new plate is put into the scene.
ScaffoldInfoAddCommand::ScaffoldInfoAddCommand(const std::shared_ptr<ScaffoldPlane>& plate)
    : m_plate(plate)
    , m_previousPlate(scene()->scaffoldPlane())
{
}

// m_plate stays null, so start() and cancel() leave the scene's plane alone and handle the column
// only.
ScaffoldInfoAddCommand::ScaffoldInfoAddCommand(const std::shared_ptr<ScaffoldSupport>& column)
    : m_previousPlate(scene()->scaffoldPlane())
    , m_columns{column}
{
}

ScaffoldInfoAddCommand::ScaffoldInfoAddCommand(
    const std::shared_ptr<ScaffoldPlane>& plate,
    const std::vector<std::shared_ptr<ScaffoldSupport>>& columns)
    : m_plate(plate)
    , m_previousPlate(scene()->scaffoldPlane())
    , m_columns(columns)
{
}

// Optional: without this call the plate's parameters are not touched. The two sets matter only
// when the command has a plate.
void ScaffoldInfoAddCommand::setPlaneParams(const ScaffoldPlaneParam& before,
                                            const ScaffoldPlaneParam& after)
{
    m_hasParams = true;
    m_paramBefore = before;
    m_paramAfter = after;
}

void ScaffoldInfoAddCommand::start()
{
    if (m_plate) {
        // The parameters are set before the plate is handed over, so the scene receives it in its
        // final form.
        if (m_hasParams)
            m_plate->setPlaneParam(m_paramAfter);
        scene()->setScaffoldPlane(m_plate);
    }
    for (const std::shared_ptr<ScaffoldSupport>& column : m_columns)
        scene()->addScaffoldSupport(column);
}

void ScaffoldInfoAddCommand::cancel()
{
    if (m_plate) {
        // The plate object is shared, so its own parameters are put back too; swapping the scene's
        // plane alone would leave it changed for other holders.
        if (m_hasParams)
            m_plate->setPlaneParam(m_paramBefore);
        scene()->setScaffoldPlane(m_previousPlate);
    }
    for (const std::shared_ptr<ScaffoldSupport>& column : m_columns)
        scene()->removeScaffoldSupport(column);
}

ScaffoldInfoRemoveCommand::ScaffoldInfoRemoveCommand(const std::shared_ptr<ScaffoldPlane>& plate)
    : m_plate(plate)
{
}

ScaffoldInfoRemoveCommand::ScaffoldInfoRemoveCommand(const std::shared_ptr<ScaffoldSupport>& column)
    : m_columns{column}
{
}

ScaffoldInfoRemoveCommand::ScaffoldInfoRemoveCommand(
    const std::shared_ptr<ScaffoldPlane>& plate,
    const std::vector<std::shared_ptr<ScaffoldSupport>>& columns)
    : m_plate(plate)
    , m_columns(columns)
{
}

void ScaffoldInfoRemoveCommand::start()
{
    if (m_plate)
        scene()->setScaffoldPlane(nullptr);
    // Each place is the index at the moment of removal, after the earlier columns have gone.
    // Removing A and then B from A, B, C records 0 and 0; cancel() puts B back at 0 and then A at
    // 0, which gives A, B, C again.
    m_places.clear();
    for (const std::shared_ptr<ScaffoldSupport>& column : m_columns)
        m_places.push_back(scene()->removeScaffoldSupport(column));
}

void ScaffoldInfoRemoveCommand::cancel()
{
    if (m_plate)
        scene()->setScaffoldPlane(m_plate);
    // Back in reverse order of removal, so every column finds its place.
    for (size_t i = m_columns.size(); i-- > 0;) {
        // A negative or unrecorded place means there is no index to return to, so the column is
        // added without one.
        const int place = i < m_places.size() ? m_places[i] : -1;
        if (place >= 0)
            scene()->addScaffoldSupport(m_columns[i], static_cast<size_t>(place));
        else
            scene()->addScaffoldSupport(m_columns[i]);
    }
}

ScaffoldInfoUpdateCommand::ScaffoldInfoUpdateCommand(
    const std::vector<std::shared_ptr<ScaffoldSupport>>& columns, float height)
    : m_height(height)
    , m_columns(columns)
{
}

void ScaffoldInfoUpdateCommand::start()
{
    // Rebuilt on each run, in the order of m_columns, since cancel() pairs heights and columns by
    // index.
    m_formerHeights.clear();
    for (const std::shared_ptr<ScaffoldSupport>& column : m_columns) {
        ScaffoldSupportParam p = column->supportParam();
        m_formerHeights.push_back(p.height);
        p.height = m_height;
        column->setSupportParam(p);
    }
    // The preview plane is looked up on the first run only. Later runs and cancel() keep working
    // on that same plate, even if the scene has another preview by then.
    if (!m_started)
        m_plate = scene()->previewScaffoldPlane();
    m_started = true;
    if (m_plate) {
        ScaffoldPlaneParam p = m_plate->planeParam();
        m_formerPlate = p;
        // The plate's height includes its thickness on top of the columns: columns of 50 and a
        // thickness of 2 give 52.
        p.height = m_height + p.thickness;
        m_plate->setPlaneParam(p);
    }
}

void ScaffoldInfoUpdateCommand::cancel()
{
    for (size_t i = 0; i < m_columns.size() && i < m_formerHeights.size(); ++i) {
        // The current parameters are read again and only the height is replaced, so other column
        // settings are kept. The plate below gets its whole former set back.
        ScaffoldSupportParam p = m_columns[i]->supportParam();
        p.height = m_formerHeights[i];
        m_columns[i]->setSupportParam(p);
    }
    if (m_plate)
        m_plate->setPlaneParam(m_formerPlate);
}

} // namespace graph
