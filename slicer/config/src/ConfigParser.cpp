/*
 * Loads, clamps and saves an engine configuration as INI text. Loading reads the file into memory,
 * parses it into a property tree, resets the record to defaults, overlays what the tree holds,
 * adds the numbered mixed items and clamps the result last. Saving works on a clamped copy, except
 * for the mixed items, which come from the caller's record. The visit() calls drive Reader,
 * Clamper and Writer over the fields of a record, so the three share its keys and ranges. The
 * tables of colours and mode names are process-wide and must be filled before use, which the
 * constructor sees to.
 */
#include "qvslicer/ConfigParser.h"

#include <locale>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>

#include <boost/io/ios_state.hpp>
#include <boost/property_tree/ini_parser.hpp>

#include "ConfigFields.h"

namespace qvslicer {

namespace {

// An engine configuration is a few kilobytes; anything this big is not one.
constexpr size_t kMaxConfigFileSize = 16 * 1024 * 1024;


using namespace fields;

void clamp(float& v, FRange r)
{
    // NaN compares false both ways and stays as it is.
    if (v < r.lo)
        v = r.lo;
    else if (v > r.hi)
        v = r.hi;
}

void clamp(int32_t& v, IRange r)
{
    if (v < r.lo)
        v = r.lo;
    else if (v > r.hi)
        v = r.hi;
}

// Visitor that forces fields into their ranges. The range type picks the overload, so a field with
// NoRange keeps its value, as raftName.thickness = -3 does in the tests.
struct Clamper {
    template <class T> void operator()(const char*, T&, NoRange) const {}
    void operator()(const char*, float& v, FRange r) const { clamp(v, r); }
    void operator()(const char*, int32_t& v, IRange r) const { clamp(v, r); }
    void operator()(const char*, config_pair_list_t& l, PairRange r) const
    {
        for (auto& p : l) {
            clamp(p.first, r.first);
            clamp(p.second, r.second);
        }
    }
    void operator()(const char*, config_triple_list_t& l, TripleRange r) const
    {
        for (auto& t : l) {
            clamp(t.first, r.first);
            clamp(t.second, r.second);
            clamp(t.third, r.third);
        }
    }
    // A colour outside the table becomes its first entry, as the reader does.
    void operator()(const char*, std::string& v, ColorRange) const
    {
        for (const std::string& c : g_svgColors)
            if (c == v)
                return;
        // The literal serves an empty table, where front() would be undefined.
        v = g_svgColors.empty() ? std::string("red") : g_svgColors.front();
    }
};

// Visitor that overlays the tree on a record. Except for colours, the current field value is the
// fallback, so the record must hold its defaults before the visit.
struct Reader {
    const config_tree_t& pt;
    std::string section;

    std::string name(const char* key) const { return section + '.' + key; }
    template <class T, class R> void operator()(const char* key, T& v, R) const
    {
        v = get_config_value(pt, name(key), v);
    }
    // Chosen over the template for colours: an absent or unknown one becomes the first table
    // entry, not the current value.
    void operator()(const char* key, std::string& v, ColorRange) const
    {
        v = get_config_value(pt, name(key), g_svgColors);
    }
};

struct Writer {
    std::ostream& out;
    template <class T, class R> void operator()(const char* key, const T& v, R) const
    {
        out << key << " = " << v << '\n';
    }
};

template <class S> void write_section(std::ostream& out, const std::string& name, S& rec)
{
    out << '\n' << '[' << name << "]\n";
    visit(rec, Writer{out});
}

// For example, group "DlpBase" and index 0 give "mixedDlpBase0". Loading and saving both build
// their names here, so the two stay in step.
std::string mixed_section(const char* group, size_t index)
{
    return std::string("mixed") + group + std::to_string(index);
}

// call_once lets several threads build parsers at the same time; later calls touch nothing. The
// first colour is also the default and the fallback, so its place in the list matters.
void fill_tables()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (g_svgColors.empty())
            g_svgColors = {"red", "white"};
        if (g_printModes.empty()) {
            g_printModes.insert({PRINT_MODE_DLP_BASE, "dlpBase"});
            g_printModes.insert({PRINT_MODE_DLP_EXT, "dlpExt"});
            g_printModes.insert({PRINT_MODE_CLIP, "clip"});
            g_printModes.insert({PRINT_MODE_MIXED, "mixed"});
        }
    });
}

// Closes the file when an error leaves the function early.
struct CloseGuard {
    IVirtualFile& file;
    ~CloseGuard() { file.close(); }
};

} // namespace

ConfigParser::ConfigParser() { fill_tables(); }

// The kept lists move from cfg into the fresh record before that record replaces cfg as a whole.
// For load() this means that lists already in cfg remain when the file has no key for them.
void ConfigParser::set_default(slicer_config_t& cfg)
{
    // Everything but the two gradual lists and the mixed items.
    slicer_config_t defaults;
    defaults.dlpBaseParam.color = g_svgColors.empty() ? std::string("red") : g_svgColors.front();
    defaults.dlpExtParamBase.gradualTimeLayers = std::move(cfg.dlpExtParamBase.gradualTimeLayers);
    defaults.clipParamBase.gradualTimeLayers = std::move(cfg.clipParamBase.gradualTimeLayers);
    defaults.mixedParams = std::move(cfg.mixedParams);
    cfg = std::move(defaults);
}

void ConfigParser::set_range(slicer_config_t& cfg)
{
    clamp(cfg.precision, FRange{0.01f, 0.4f});
    clamp(cfg.layerHeight, FRange{0.01f, 0.4f});
    visit_sections(cfg, [](const char*, auto& rec) { visit(rec, Clamper{}); });
    set_mixed_params_value_range(cfg);
}

// Clamps first, then puts the items in order in two passes. With {0,10} and {5,20} the second item
// starts at 10; with {0,10} and {30,20} its start drops to 20. Items of modes other than clip and
// dlpExt are not clamped but still take part in both passes.
void ConfigParser::set_mixed_params_value_range(slicer_config_t& cfg)
{
    auto& items = cfg.mixedParams;
    for (auto& m : items) {
        if (m.printMode == PRINT_MODE_CLIP) {
            clamp(m.beginZ, kZ);
            clamp(m.endZ, kZ);
            visit(m.clipBase, Clamper{});
            visit(m.clipDlpLoop, Clamper{});
        } else if (m.printMode == PRINT_MODE_DLP_EXT) {
            clamp(m.beginZ, kZ);
            clamp(m.endZ, kZ);
            visit(m.dlpBase, Clamper{});
            visit(m.dlpMotion, Clamper{});
        }
    }
    for (auto& m : items)
        if (m.beginZ > m.endZ)
            m.beginZ = m.endZ;
    // Runs once after the pass above, so an item may end with beginZ above its
    // endZ when its predecessor ends higher.
    for (size_t i = 1; i < items.size(); ++i)
        if (items[i - 1].endZ > items[i].beginZ)
            items[i].beginZ = items[i - 1].endZ;
}

// Throws on a null file, an open error, an oversized file or bad syntax, in each case before cfg
// is touched.
void ConfigParser::load(const std::shared_ptr<IVirtualFile>& file, slicer_config_t& cfg)
{
    if (!file)
        throw std::runtime_error("fail to open file ");
    config_tree_t pt;
    {
        file->open(OPEN_READ);
        CloseGuard guard{*file};
        // Read in blocks up to the bound, as the command file is: a device or
        // a pipe has no size to ask for and may never end.
        std::string text;
        char block[4096];
        for (;;) {
            const int n = file->read(block, sizeof block);
            if (n <= 0)
                break;
            text.append(block, static_cast<size_t>(n));
            // Checked after the append, so the text passes the bound by one block at most; exactly
            // 16 MiB is still accepted.
            if (text.size() > kMaxConfigFileSize)
                throw std::runtime_error("configuration file too large: " + file->path());
        }
        std::istringstream in(text);
        in.imbue(std::locale::classic());
        boost::property_tree::ini_parser::read_ini(in, pt);
    }

    // cfg may change only now that the parse has succeeded. The defaults must be in place before
    // the reads below, which fall back on them.
    set_default(cfg);
    cfg.precision = get_config_value(pt, "precision", cfg.precision);
    cfg.layerHeight = get_config_value(pt, "layerHeight", cfg.layerHeight);
    cfg.printMode = get_config_value(pt, "printMode", g_printModes, cfg.printMode);
    visit_sections(cfg, [&pt](const char* name, auto& rec) { visit(rec, Reader{pt, name}); });
    load_mixed_params(pt, cfg);
    set_range(cfg);
}

// Numbering starts at the count cfg already holds, so a record with two items reads on from
// mixedItem2. The first index whose mode is absent or neither dlpExt nor clip ends the loop, and
// higher numbers are not looked at.
void ConfigParser::load_mixed_params(const config_tree_t& pt, slicer_config_t& cfg)
{
    for (size_t i = cfg.mixedParams.size();; ++i) {
        const std::string item = mixed_section("Item", i);
        const std::string mode = get_config_value(pt, item + ".printMode", "");
        config_mixed_param_t m;
        if (mode == "dlpExt") {
            m.printMode = PRINT_MODE_DLP_EXT;
            visit(m.dlpBase, Reader{pt, mixed_section("DlpBase", i)});
            visit(m.dlpMotion, Reader{pt, mixed_section("DlpMotion", i)});
        } else if (mode == "clip") {
            m.printMode = PRINT_MODE_CLIP;
            visit(m.clipBase, Reader{pt, mixed_section("ClipBase", i)});
            visit(m.clipDlpLoop, Reader{pt, mixed_section("ClipDlpLoop", i)});
        } else {
            return;
        }
        m.beginZ = get_config_value(pt, item + ".beginZ", 0.0f);
        m.endZ = get_config_value(pt, item + ".endZ", 1000.0f);
        cfg.mixedParams.push_back(std::move(m));
    }
}

void ConfigParser::save(const std::shared_ptr<IVirtualFile>& file, const slicer_config_t& cfg)
{
    if (!file)
        throw std::runtime_error("fail to write file ");
    slicer_config_t c = cfg;
    set_range(c);

    file->open(OPEN_WRITE);
    CloseGuard guard{*file};
    std::ostream out(file->rdbuf());
    // Numbers in the C locale whatever the process locale says.
    out.imbue(std::locale::classic());
    out << std::boolalpha;

    out << "precision = " << c.precision << '\n';
    out << "layerHeight = " << c.layerHeight << '\n';
    // at() throws std::out_of_range for a mode outside the table. The lookup stands before the
    // output so that no half line is written, and the guard closes the file.
    const std::string& modeName = g_printModes.left.at(c.printMode);
    out << "printMode = " << modeName << '\n';
    visit_sections(c, [&out](const char* name, auto& rec) { write_section(out, name, rec); });
    // Takes cfg and not the clamped c: an endZ of 5000 is written as 5000, and the next load()
    // clamps it to 1000.
    save_mixed_params(out, cfg);

    // All three are evaluated before the test, so the file is closed whichever fails. Buffered
    // data may be refused only at the flush or the close, so a good stream alone does not prove
    // success. The guard closes once more afterwards, which DiskFile answers with 0.
    const bool streamOk = out.good();
    const bool flushOk = file->flush() == 0;
    const bool closeOk = file->close() == 0;
    if (!streamOk || !flushOk || !closeOk)
        throw std::runtime_error("fail to write file " + file->path());
}

void ConfigParser::save_mixed_params(std::ostream& out, const slicer_config_t& cfg)
{
    // The caller's stream may carry another locale or number format: write in
    // the C locale with the default notation, and give the stream back as it was.
    // (Not ios_all_saver: it would also restore the state and hide a write error.)
    boost::io::ios_flags_saver savedFlags(out);
    boost::io::ios_precision_saver savedPrecision(out);
    boost::io::ios_locale_saver savedLocale(out);
    out.imbue(std::locale::classic());
    out.unsetf(std::ios_base::floatfield);
    out.precision(6);
    // Items of other modes are skipped without using up a number: the reader
    // stops at the first missing index.
    size_t index = 0;
    for (const config_mixed_param_t& item : cfg.mixedParams) {
        const char* mode = nullptr;
        if (item.printMode == PRINT_MODE_DLP_EXT)
            mode = "dlpExt";
        else if (item.printMode == PRINT_MODE_CLIP)
            mode = "clip";
        else
            continue;
        config_mixed_param_t m = item;
        out << '\n' << '[' << mixed_section("Item", index) << "]\n";
        out << "printMode = " << mode << '\n';
        out << "beginZ = " << m.beginZ << '\n';
        out << "endZ = " << m.endZ << '\n';
        if (m.printMode == PRINT_MODE_DLP_EXT) {
            write_section(out, mixed_section("DlpBase", index), m.dlpBase);
            write_section(out, mixed_section("DlpMotion", index), m.dlpMotion);
        } else {
            write_section(out, mixed_section("ClipBase", index), m.clipBase);
            write_section(out, mixed_section("ClipDlpLoop", index), m.clipDlpLoop);
        }
        ++index;
    }
}

} // namespace qvslicer
