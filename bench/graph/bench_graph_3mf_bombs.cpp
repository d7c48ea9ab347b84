// 3MF component bombs of about a kilobyte (ten components of ten components,
// up to 12 levels: 10^12 meshes) under names and padding that must not
// hide them from the package measurement: the root part named through the
// relationship only, the package padded past the entry bound (refused
// unread) and up to it (measured), the bomb in a related part reached by a
// production path, the object numbers spelt as the library reads them alike
// ("02", " 2", "+2", "2 ", 2 + 2^32) in the definitions or the references;
// and packages of a few hundred kilobytes that unpack to what is costly to
// read (10 million build items, 2 million components of one object, a 500 MB
// attribute, 500 MB and 1.1 GB of white space); bombs of object numbers past
// the range of strtoul ("-1", "18446744073709551615"), of an element of
// another namespace named object among the components, and below a chain of
// 70 objects; and packages of what the scan does not count (512 MiB of empty
// foreign elements, 1 GiB of white space broken by an empty comment every
// MiB). Each load must be refused;
// the time per refusal and the peak resident memory of the process are
// reported (run one filter at a time for the memory of one case; the files
// are written by a child process).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <zip.h>

#include <QString>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "graph/_3mfParser.h"
#include "testsupport/RepeatZip.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

std::string rels(const std::string& target)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Target=")" + target + R"(" Id="rel0" Type="http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel"/>
</Relationships>)";
}

std::string model(const std::string& resources, const std::string& build)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<model unit="millimeter" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02" xmlns:p="http://schemas.microsoft.com/3dmanufacturing/production/2015/06">
<resources>)" + resources + "</resources><build>" + build + "</build></model>";
}

// Object depth + 1 places 10^depth copies of the one-triangle object 1.
std::string tenfold(int depth)
{
    std::string r = R"(<object id="1" type="model"><mesh><vertices><vertex x="0" y="0" z="0"/><vertex x="1" y="0" z="0"/><vertex x="0" y="1" z="0"/></vertices><triangles><triangle v1="0" v2="1" v3="2"/></triangles></mesh></object>)";
    for (int level = 2; level <= depth + 1; ++level) {
        r += "<object id=\"" + std::to_string(level) + "\" type=\"model\"><components>";
        for (int i = 0; i < 10; ++i)
            r += "<component objectid=\"" + std::to_string(level - 1) + "\"/>";
        r += "</components></object>";
    }
    return r;
}

using Spell = std::string (*)(int);
std::string plain(int n) { return std::to_string(n); }

// tenfold with the numbers of the objects spelt by define, of the
// components and the build item by refer.
std::string tenfoldSpelt(int depth, Spell define, Spell refer)
{
    std::string r = "<object id=\"" + define(1) + R"(" type="model"><mesh><vertices><vertex x="0" y="0" z="0"/><vertex x="1" y="0" z="0"/><vertex x="0" y="1" z="0"/></vertices><triangles><triangle v1="0" v2="1" v3="2"/></triangles></mesh></object>)";
    for (int level = 2; level <= depth + 1; ++level) {
        r += "<object id=\"" + define(level) + "\" type=\"model\"><components>";
        for (int i = 0; i < 10; ++i)
            r += "<component objectid=\"" + refer(level - 1) + "\"/>";
        r += "</components></object>";
    }
    return model(r, "<item objectid=\"" + refer(depth + 1) + "\"/>");
}

std::string item(int depth) { return "<item objectid=\"" + std::to_string(depth + 1) + "\"/>"; }

bool writeZip(const std::string& path, const Entries& entries, int padding)
{
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    for (const auto& e : entries) {
        zip_source_t* s = zip_source_buffer(zip, e.second.data(), e.second.size(), 0);
        if (!s || zip_file_add(zip, e.first.c_str(), s, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(s);
            zip_discard(zip);
            return false;
        }
    }
    for (int i = 0; i < padding; ++i) {
        zip_source_t* s = zip_source_buffer(zip, nullptr, 0, 0);
        if (!s || zip_file_add(zip, ("pad/" + std::to_string(i)).c_str(), s, 0) < 0) {
            zip_source_free(s);
            zip_discard(zip);
            return false;
        }
    }
    return zip_close(zip) == 0;
}

enum Kind {
    RootNamedXml,
    PaddedPastBound,
    PaddedToBound,
    InRelatedPart,
    LeadingZero,
    LeadingSpace,
    PlusSign,
    TrailingSpace,
    Past2To32,
    Overflowing,
    ForeignObject,
    UnderChain,
};

Spell spelling(Kind kind)
{
    switch (kind) {
    case LeadingZero: return [](int n) { return "0" + std::to_string(n); };
    case LeadingSpace: return [](int n) { return " " + std::to_string(n); };
    case PlusSign: return [](int n) { return "+" + std::to_string(n); };
    case TrailingSpace: return [](int n) { return std::to_string(n) + " "; };
    case Past2To32: return [](int n) { return std::to_string(n + 4294967296ull); };
    default: return plain;
    }
}

Entries bomb(Kind kind, int depth)
{
    const std::string types =
        R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="model" ContentType="application/vnd.ms-package.3dmanufacturing-3dmodel+xml"/></Types>)";
    switch (kind) {
    case RootNamedXml:
        return {{"[Content_Types].xml", types},
                {"_rels/.rels", rels("/3D/3dmodel.xml")},
                {"3D/3dmodel.xml", model(tenfold(depth), item(depth))}};
    case PaddedPastBound:
    case PaddedToBound:
        return {{"[Content_Types].xml", types},
                {"_rels/.rels", rels("/3D/3dmodel.model")},
                {"3D/3dmodel.model", model(tenfold(depth), item(depth))}};
    case LeadingZero:
    case LeadingSpace:
    case PlusSign:
    case TrailingSpace:
    case Past2To32:
        // Spelt in the definitions; the references are spelt plainly.
        return {{"[Content_Types].xml", types},
                {"_rels/.rels", rels("/3D/3dmodel.model")},
                {"3D/3dmodel.model", tenfoldSpelt(depth, spelling(kind), plain)}};
    case Overflowing: {
        std::string r = tenfold(depth);
        const std::string top = "<object id=\"" + std::to_string(depth + 1) + "\"";
        r.replace(r.find(top), top.size(), "<object id=\"-1\"");
        return {{"[Content_Types].xml", types},
                {"_rels/.rels", rels("/3D/3dmodel.model")},
                {"3D/3dmodel.model", model(r, "<item objectid=\"18446744073709551615\"/>")}};
    }
    case ForeignObject: {
        std::string r = tenfold(depth);
        for (size_t at = r.find("<components>"); at != std::string::npos; at = r.find("<components>", at + 1))
            r.insert(at + 12, R"(<x:object id="99"/>)");
        std::string part = model(r, item(depth));
        part.insert(part.find("<model ") + 7, R"(xmlns:x="urn:other" )");
        return {{"[Content_Types].xml", types}, {"_rels/.rels", rels("/3D/3dmodel.model")}, {"3D/3dmodel.model", part}};
    }
    case UnderChain: {
        std::string r = tenfold(depth);
        const int top = depth + 1, last = top + 70;
        for (int id = top + 1; id <= last; ++id)
            r += "<object id=\"" + std::to_string(id) + "\" type=\"model\"><components><component objectid=\""
                + std::to_string(id - 1) + "\"/></components></object>";
        return {{"[Content_Types].xml", types},
                {"_rels/.rels", rels("/3D/3dmodel.model")},
                {"3D/3dmodel.model", model(r, "<item objectid=\"" + std::to_string(last) + "\"/>")}};
    }
    case InRelatedPart:
        return {{"[Content_Types].xml", types},
                {"_rels/.rels", rels("/3D/3dmodel.model")},
                {"3D/_rels/3dmodel.model.rels", rels("/3D/other.model")},
                {"3D/other.model", model(tenfold(depth), "")},
                {"3D/3dmodel.model",
                 model("", "<item p:path=\"/3D/other.model\" objectid=\"" + std::to_string(depth + 1) + "\"/>")}};
    }
    return {};
}

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Times the refused loads of the package write makes at path; the peak
// memory counted is the loads' (the package is written by a child process).
template <typename Write>
void refuseWritten(benchmark::State& state, Write write)
{
    const std::string path = (std::filesystem::temp_directory_path()
                              / ("bench-3mf-bomb-" + std::to_string(::getpid()) + ".3mf"))
                                 .string();
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(write(path) ? 0 : 1);
    int status = 1;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        state.SkipWithError("could not write the package");
        return;
    }
    state.counters["file_KB"] = double(std::filesystem::file_size(path)) / 1024;
    const long before = peakMegabytes();
    // The reader's lines go nowhere; the report still goes to standard output.
    std::fflush(stdout);
    const int saved = ::dup(1);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 1);
    for (auto _ : state) {
        std::vector<std::shared_ptr<graph::MeshModel>> models;
        const int result = graph::_3mfParser().loadModels(models, QString::fromStdString(path));
        if (result == 0 || !models.empty()) {
            state.SkipWithError("a bomb was loaded");
            break;
        }
    }
    std::fflush(stdout);
    ::dup2(saved, 1);
    ::close(saved);
    ::close(null);
    state.counters["peak_MB"] = double(peakMegabytes());
    state.counters["peak_before_MB"] = double(before);
    std::filesystem::remove(path);
}

void refuse(benchmark::State& state, Kind kind)
{
    const int depth = int(state.range(0));
    const int padding = kind == PaddedPastBound ? 100001 : kind == PaddedToBound ? 100000 - 3 : 0;
    refuseWritten(state, [&](const std::string& path) { return writeZip(path, bomb(kind, depth), padding); });
}

enum Large { BuildItems, Components, LongAttribute, WhiteSpace, MoreWhiteSpace, EmptyForeign, BrokenSpace };

// A model part of head, piece repeated, tail; never held whole.
std::vector<lumitest::RepeatEntry> large(Large kind)
{
    const std::string types =
        R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="model" ContentType="application/vnd.ms-package.3dmanufacturing-3dmodel+xml"/></Types>)";
    const std::string mesh = R"(<object id="1" type="model"><mesh><vertices><vertex x="0" y="0" z="0"/><vertex x="1" y="0" z="0"/><vertex x="0" y="1" z="0"/></vertices><triangles><triangle v1="0" v2="1" v3="2"/></triangles></mesh></object>)";
    const std::string head = R"(<?xml version="1.0" encoding="UTF-8"?>
<model unit="millimeter" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02">)";
    const std::string build = R"(<build><item objectid="1"/></build></model>)";
    const auto times = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    };
    const std::string space(1 << 20, ' ');
    std::vector<lumitest::RepeatPiece> part;
    switch (kind) {
    case BuildItems:
        part = {{head + "<resources>" + mesh + "</resources><build>", 1},
                {times(R"(<item objectid="1"/>)", 1000), 10000},
                {"</build></model>", 1}};
        break;
    case Components:
        part = {{head + "<resources>" + mesh + R"(<object id="2" type="model"><components>)", 1},
                {times(R"(<component objectid="1"/>)", 1000), 2000},
                {"</components></object></resources>" + build, 1}};
        break;
    case LongAttribute:
        part = {{head + "<resources>" + mesh + R"(<object id="2" type="model" name=")", 1},
                {std::string(1 << 20, 'n'), 500},
                {R"("><components><component objectid="1"/></components></object></resources>)" + build, 1}};
        break;
    case WhiteSpace:
        part = {{head + "<resources>", 1}, {space, 500}, {mesh + "</resources>" + build, 1}};
        break;
    case MoreWhiteSpace:
        part = {{head + "<resources>", 1}, {space, 1100}, {mesh + "</resources>" + build, 1}};
        break;
    case EmptyForeign:
        part = {{head + R"(<resources xmlns:x="urn:other">)" + mesh, 1},
                {times("<x:a/>", 1 << 16), 1400},
                {"</resources>" + build, 1}};
        break;
    case BrokenSpace:
        part = {{head + "<resources>", 1}, {space + "<!---->", 1024}, {mesh + "</resources>" + build, 1}};
        break;
    }
    return {{"[Content_Types].xml", {{types, 1}}}, {"_rels/.rels", {{rels("/3D/3dmodel.model"), 1}}},
            {"3D/3dmodel.model", part}};
}

void refuseLarge(benchmark::State& state, Large kind)
{
    refuseWritten(state, [&](const std::string& path) { return lumitest::writeRepeatZip(path, large(kind)); });
}

} // namespace

BENCHMARK_CAPTURE(refuse, root_named_3dmodel_xml, RootNamedXml)->Arg(9)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuse, padded_past_entry_bound, PaddedPastBound)->Arg(9)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuse, padded_to_entry_bound, PaddedToBound)->Arg(9)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuse, in_related_part, InRelatedPart)->Arg(9)->Arg(12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuse, id_leading_zero, LeadingZero)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuse, id_leading_space, LeadingSpace)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuse, id_plus_sign, PlusSign)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuse, id_trailing_space, TrailingSpace)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuse, id_past_2_to_32, Past2To32)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuse, id_overflowing, Overflowing)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuse, foreign_object_in_components, ForeignObject)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuse, under_chain_of_70, UnderChain)->Arg(8)->Arg(9)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuseLarge, build_items_10M, BuildItems)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuseLarge, components_2M_in_one_object, Components)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuseLarge, name_attribute_500MB, LongAttribute)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuseLarge, white_space_500MB, WhiteSpace)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuseLarge, white_space_1100MB, MoreWhiteSpace)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuseLarge, empty_foreign_elements_525MB, EmptyForeign)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(refuseLarge, white_space_1GB_broken_by_comments, BrokenSpace)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
