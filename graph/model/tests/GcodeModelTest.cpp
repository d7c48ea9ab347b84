// The G-code preview model without a GL context: segments, height
// splitting, layers, box and estimate, and the ownership of its handle.
#include <gtest/gtest.h>

#include <QVariant>
#include <cmath>

#include "ToolPathFiles.h"
#include "graph/GcodeId.h"
#include "graph/GcodeModel.h"
#include "graph/GcodeParser.h"
#include "graph/SvgModel.h"

using graph::G1Command;
using graph::GcodeModel;
using graph::GcodePath;

namespace {

// The defaults describe the part itself, printed with extruder 2; a model value of 0 marks
// support. With one fixed feed, differences in time come from the lengths alone.
G1Command at(float x, float y, float z, double e, uint8_t extruder = 2, uint8_t model = 1)
{
    G1Command c;
    c.x = x;
    c.y = y;
    c.z = z;
    c.feed = 1200;
    c.e = e;
    c.extruder = extruder;
    c.model = model;
    return c;
}

float widthOf(const GcodePath& p)
{
    return (p.corners[2] - p.corners[0]).length();
}

} // namespace

// setPath() gives two answers. Its result tells whether a segment was made at all, and hidden
// tells whether a made segment is left undrawn. Retractions, travels and extruder changes are made
// but hidden, while the 0.0005 mm move is refused and hidden as well.
TEST(GcodeModel, Segments)
{
    struct Case {
        const char* name;
        G1Command a, b;
        float thickness;
        bool made, hidden;
        float width;
    };
    // The widths follow from the extruded volume. 0.5 mm of 1.75 mm filament is 0.5 * 2.40528 =
    // 1.20264 mm3, and over 10 mm of length and 0.2 mm of thickness that gives 0.60132 mm. With
    // thickness 0 the section of 0.120264 mm2 is taken as 1.5 times as wide as high, so the width
    // is sqrt(1.5 * 0.120264) = 0.424731. Over 0.1 mm of length the same volume would be about 60
    // mm wide, so that segment is hidden.
    const Case cases[] = {
        {"retraction", at(0, 0, 0.2f, 10), at(10, 0, 0.2f, 9), 0.2f, true, true, 0},
        {"travel", at(0, 0, 0.2f, 10), at(10, 0, 0.2f, 10), 0.2f, true, true, 0},
        {"extruder change", at(0, 0, 0.2f, 0, 1), at(10, 0, 0.2f, 0.5, 2), 0.2f, true, true, 0},
        {"thickness 0.2", at(0, 0, 0.2f, 0), at(10, 0, 0.2f, 0.5), 0.2f, true, false, 0.601320f},
        {"thickness 0", at(0, 0, 0.2f, 0), at(10, 0, 0.2f, 0.5), 0.0f, true, false, 0.424731f},
        {"too wide for its length", at(0, 0, 0.2f, 0), at(0.1f, 0, 0.2f, 0.5), 0.2f, true, true, 0},
        {"too short", at(0, 0, 0.2f, 0), at(0.0005f, 0, 0.2f, 0.5), 0.2f, false, true, 0},
    };
    for (const Case& c : cases) {
        GcodePath p;
        EXPECT_EQ(p.setPath(c.a, c.b, c.thickness), c.made) << c.name;
        EXPECT_EQ(p.hidden, c.hidden) << c.name;
        // Hidden rows carry a width of 0 as a filler, so their corners are not compared.
        if (!c.hidden) {
            EXPECT_NEAR(widthOf(p), c.width, 1e-4) << c.name;
        }
    }
    // The segment takes the extruder of its second command, and the shift of its start changes
    // sign with the direction of the change.
    GcodePath shift;
    shift.setPath(at(0, 0, 0.2f, 0, 1), at(50, 0, 0.2f, 1, 2), 0.2f);
    EXPECT_FLOAT_EQ(shift.start.x, 34) << "a change from type 1 to 2 moves the start 34 mm in +x";
    EXPECT_EQ(shift.extruder, 2);
    GcodePath back;
    back.setPath(at(0, 0, 0.2f, 0, 2), at(50, 0, 0.2f, 1, 1), 0.2f);
    EXPECT_FLOAT_EQ(back.start.x, -34);

    // The box: 0.2 mm past both ends, from the path's height down by the thickness.
    GcodePath box;
    ASSERT_TRUE(box.setPath(at(0, 0, 0.4f, 0), at(10, 0, 0.4f, 0.5), 0.2f));
    EXPECT_FLOAT_EQ(box.corners[0].x, -0.2f);
    EXPECT_FLOAT_EQ(box.corners[1].x, 10.2f);
    EXPECT_NEAR(box.corners[0].z, 0.2f, 1e-6);
    EXPECT_FLOAT_EQ(box.corners[4].z, 0.4f);
    // For a segment along +x, face 3 points up and face 0 towards -y; code that indexes the
    // normals relies on this order.
    EXPECT_FLOAT_EQ(box.normals[3].z, 1);
    EXPECT_FLOAT_EQ(box.normals[0].y, -1);
}

// One path holds the heights 0.2, 0.4, 0.4, 0.6 and 0.6. Cutting where z changes gives runs of
// one, two and two commands. A run needs two commands to form a segment, so the lone one at 0.2 is
// dropped and the layers at 0.4 and 0.6 remain.
TEST(GcodeModel, FilesWithoutLayerMarksAreSplitByHeight)
{
    graph::LayerCommand one{{0.2f,
                             {at(0, 0, 0.2f, 0.1), at(1, 0, 0.4f, 0.2), at(2, 0, 0.4f, 0.3), at(3, 0, 0.6f, 0.4),
                              at(4, 0, 0.6f, 0.5)}}};
    GcodeModel model("a.gcode");
    ASSERT_EQ(model.setCommands({one}, true, 0, 0, 0), 0);
    ASSERT_EQ(model.layerCount(), 2u) << "the first layer holds one command and is removed as empty";
    const auto& first = model.layer(0).modelGroups();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FLOAT_EQ(first[0].thickness, 0.2f);
    ASSERT_EQ(first[0].paths.size(), 1u);
    EXPECT_FLOAT_EQ(first[0].paths[0].start.z, 0.4f);
    const auto& last = model.layer(1).modelGroups();
    ASSERT_EQ(last.size(), 1u);
    ASSERT_EQ(last[0].paths.size(), 1u);
    // Segment thickness 0.6 - 0.4: the box reaches down to 0.4.
    EXPECT_NEAR(last[0].paths[0].corners[0].z, 0.4f, 1e-5);
    // After setCommands() the current layer equals the layer count, so the whole print is shown.
    EXPECT_EQ(model.currentLayer(), 2u);

    GcodeModel empty("b.gcode");
    empty.setCommands({graph::LayerCommand{}}, true, 0, 0, 0);
    EXPECT_EQ(empty.layerCount(), 0u) << "a single layer command without paths";
    // With nothing drawn, min stays greater than max, and a caller has to test for that before
    // using the box.
    EXPECT_GT(empty.aabb().min.x, empty.aabb().max.x) << "no drawn segment keeps the invalid box";
}

TEST(GcodeModel, SecondLayerOfADifferentThicknessJoinsTheFirst)
{
    // Heights 0.3, 0.35 (a second half of the first layer), then 0.2 steps.
    std::vector<G1Command> c;
    double e = 0;
    // Five heights with three commands each would make five layers. The step of 0.05 from 0.3 to
    // 0.35 does not match the 0.2 steps that follow, so these two heights share layer 0 as two
    // groups and four layers result. The second group's thickness is its full height of 0.35, not
    // the step. Since e grows with every command, no segment is hidden as a travel.
    for (float z : {0.3f, 0.35f, 0.55f, 0.75f, 0.95f})
        for (int i = 0; i < 3; ++i)
            c.push_back(at(float(i * 5), float(z * 10), z, e += 0.1));
    GcodeModel model("c.gcode");
    model.setCommands({graph::LayerCommand{{0.2f, c}}}, true, 0, 0, 0);
    ASSERT_EQ(model.layerCount(), 4u);
    ASSERT_EQ(model.layer(0).modelGroups().size(), 2u);
    EXPECT_NEAR(model.layer(0).modelGroups()[1].thickness, 0.35f, 1e-5);
}

TEST(GcodeModel, LayersCountsAndClamps)
{
    std::vector<graph::LayerCommand> layers(120);
    for (size_t i = 0; i < layers.size(); ++i) {
        const float z = 0.2f * float(i + 1);
        layers[i] = {{0.2f, {at(0, 0, z, double(i)), at(10, 0, z, double(i) + 0.5)}},
                     {0.2f, {at(10, 0, z, double(i) + 0.5, 2, 0), at(10, 10, z, double(i) + 0.9, 2, 0)}}};
    }
    GcodeModel model("d.gcode");
    // Passing false takes the time and the two amounts from the arguments, the amount for extruder
    // 2 before that for extruder 1. Passing true works them out from the commands instead.
    model.setCommands(layers, false, 42, 1.5f, 0.5f);
    // A layer number outside the range is clamped to 0 or to the layer count of 120.
    // getPathCount() differs for negative input, where -1 asks for the whole print.
    EXPECT_EQ(model.setCurrentLayer(-5), 0);
    EXPECT_EQ(model.setCurrentLayer(1000), 120);
    // The count is of groups, not segments. Each layer's two paths yield a model group and a
    // support group apiece, empty ones included, so a layer counts 4 and 120 layers give 480.
    EXPECT_EQ(model.getPathCount(-1), 480);
    EXPECT_EQ(model.getPathCount(0), 0);
    EXPECT_EQ(model.getPathCount(2), 8);
    EXPECT_EQ(model.getPathCount(5000), 480);
    EXPECT_FLOAT_EQ(model.getTimeConsume(), 42) << "the header's values";
    EXPECT_FLOAT_EQ(model.getExtrusionConsume(2), 1.5f);
    EXPECT_FLOAT_EQ(model.getExtrusionConsume(1), 0.5f);
    EXPECT_EQ(model.layer(0).supportGroups()[1].paths.size(), 1u);

    // The segments reach x 0 to 10 and z up to 24, so -50 and 70 can come only from the range
    // given to the constructor.
    GcodeModel ranged("e.gcode", qvmesh::Vector3(50, 60, 70));
    ranged.setCommands(layers, true, 0, 0, 0);
    EXPECT_FLOAT_EQ(ranged.aabb().min.x, -50) << "the print range is the box";
    EXPECT_FLOAT_EQ(ranged.aabb().max.z, 70);
}

TEST(GcodeModel, SmallFileEndToEnd)
{
    std::string text = ";layer:0.2\nG1 X0 Y0 Z0.2 F1800\n";
    double e = 0;
    for (int layer = 0; layer < 3; ++layer) {
        if (layer > 0)
            text += ";layer:0.2\nG1 Z" + std::to_string(0.2 * (layer + 1)) + "\n";
        // E is written as a running total, 4 * 0.5 + 1.0 = 3 mm per layer and 9 mm after three
        // layers. The last check expects that total times 0.001, which is 0.009.
        for (int i = 1; i <= 4; ++i)
            text += "G1 X" + std::to_string(i * 10) + " Y" + std::to_string(layer) + " E" +
                    std::to_string(e += 0.5) + "\n";
        text += ";support-start\nG1 X0 Y20 E" + std::to_string(e += 1.0) + "\n;support-end\n";
    }
    const std::string file = toolpath::write("small.gcode", text);
    graph::GcodeParser parser;
    std::vector<graph::LayerCommand> layers;
    ASSERT_EQ(parser.loadGcode(file, layers, nullptr, nullptr), 0);
    std::filesystem::remove(file);
    // The file is already removed: the model takes its path as a name and works from the commands
    // in memory.
    GcodeModel model(file);
    ASSERT_EQ(model.setCommands(layers, true, 0, 0, 0), 0);
    EXPECT_EQ(model.layerCount(), 3u);
    EXPECT_EQ(model.getPathCount(-1), 6);
    // The box is built from the ends of the segments, not from their corners, which reach 0.2 mm
    // further; otherwise min.x would be -0.2.
    EXPECT_NEAR(model.aabb().min.x, 0, 1e-5);
    EXPECT_NEAR(model.aabb().max.x, 40, 1e-5);
    EXPECT_NEAR(model.aabb().max.z, 0.6, 1e-5);
    const graph::GcodeConsume consume(layers);
    EXPECT_FLOAT_EQ(model.getTimeConsume(), consume.getTimeConsume());
    EXPECT_FLOAT_EQ(model.getExtrusionConsume(2), consume.getExtrusionConsume(2));
    EXPECT_NEAR(model.getExtrusionConsume(2), e * 0.001, 1e-6);
}

TEST(GcodeModel, HandlesOwnTheirModels)
{
    qRegisterMetaType<graph::GcodeId>();
    std::vector<graph::LayerCommand> layers(2);
    layers[0] = {{0.2f, {at(0, 0, 0.2f, 0), at(10, 0, 0.2f, 0.5)}}};
    layers[1] = {{0.2f, {at(0, 0, 0.4f, 0.5), at(10, 0, 0.4f, 1.0)}}};
    for (int round = 0; round < 3; ++round) {
        auto* model = new GcodeModel("f.gcode");
        model->setCommands(layers, true, 0, 0, 0);
        // A handle is a plain pointer with a kind, and copying it, as the QVariant does, copies
        // the pointer and not the model. One copy may be released. Release clears the handle
        // passed in, so id and carried still hold the old address and must not be used afterwards.
        graph::GcodeId id{model, graph::GcodeId::Gcode};
        const QVariant carried = QVariant::fromValue(id);  // as a queued signal carries it
        graph::GcodeId received = carried.value<graph::GcodeId>();
        ASSERT_EQ(received.kind, graph::GcodeId::Gcode);
        EXPECT_EQ(graph::getGcodeFromGcodeId(received)->layerCount(), 2u);
        graph::releaseGcodeId(received);  // the receiver does not hand it to the scene
        EXPECT_EQ(received.model, nullptr);
    }
    graph::svg_file_t file;
    file.layers.resize(1);
    auto* svg = new graph::SvgModel;
    svg->initialize("g.svgx", file, nullptr, nullptr);
    // The kind has to match the type of the pointed-to model, since the same handle type and
    // release call serve both G-code and SVG models.
    graph::GcodeId svgId{svg, graph::GcodeId::Svg};
    graph::releaseGcodeId(svgId);
}
