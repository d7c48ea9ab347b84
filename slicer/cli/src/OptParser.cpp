/*
 * Turns a command line, given as argv or as a command file, into opt_data_t. Both forms are
 * reduced to a list of tokens and meet in one parse, which lets the option library sort them,
 * hands the structured values to the parse_ methods and checks last that no output would replace
 * an input. A refused value prints its message and throws OptExit from any depth, and that parse
 * turns it into the exit code. The data is complete only when the answer is nullopt; after a
 * failure it may be partly filled.
 */
#include "qvslicer/OptParser.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <sys/stat.h>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/program_options/parsers.hpp>
#include <boost/program_options/positional_options.hpp>
#include <boost/program_options/variables_map.hpp>

#include "binio/TextNumber.h"
#include "qvslicer/CommandFile.h"
#include "qvslicer/DiskFile.h"
#include "qvslicer/ErrorReport.h"
#include "qvslicer/OutputFile.h"

namespace po = boost::program_options;

namespace qvslicer {

namespace {

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 4;
constexpr int kVersionPatch = 2;
// A command file holds one command line; anything bigger is not one.
constexpr size_t kMaxCommandFileSize = 16 * 1024 * 1024;
// Hidden option that collects stray tokens; its name cannot be typed as a
// prefix of an option, so "--st" stays an unknown option.
const char* const kStrayTokens = "\x7fstray-tokens";

std::shared_ptr<IVirtualFile> disk_file(const std::string& path)
{
    return std::make_shared<DiskFile>(path);
}

// Outputs are written beside their final name and put in place when whole.
std::shared_ptr<IVirtualFile> output_file(const std::string& path)
{
    return std::make_shared<OutputFile>(path);
}

// The C library's atof rule (leading blanks skipped, the longest numeric prefix
// read, 0 without a number, infinity past the range) in the C locale whatever
// the process locale.
float read_atof(const std::string& text)
{
    return static_cast<float>(binio::text::atofC(text));
}

// Trailing ';' removed, split at each ';' (empty items kept), each item split
// at each ','.
std::vector<std::vector<std::string>> split_items(std::string value)
{
    // "1,2;3,4;;" gives two items, but "1,2;;3,4" gives three, the middle one empty. An empty
    // value still gives one item with one empty field, which the callers refuse by its field
    // count.
    while (!value.empty() && value.back() == ';')
        value.pop_back();
    std::vector<std::string> items;
    boost::algorithm::split(items, value, boost::algorithm::is_any_of(";"));
    std::vector<std::vector<std::string>> out;
    for (const std::string& item : items) {
        std::vector<std::string> fields;
        boost::algorithm::split(fields, item, boost::algorithm::is_any_of(","));
        out.push_back(std::move(fields));
    }
    return out;
}

// The same file on disk: device and inode after following links. A path that
// does not exist yet cannot be the same as an input.
bool same_file(const std::string& a, const std::string& b)
{
    // A path that cannot be examined counts as different, so an output still to be created passes.
    struct stat sa, sb;
    return !a.empty() && !b.empty() && ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0
           && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool starts_with(const std::string& s, const char* prefix, std::string& rest)
{
    const std::string p(prefix);
    // compare stops at the end of a shorter s, which then differs from the prefix. On a mismatch
    // rest is left as it was.
    if (s.compare(0, p.size(), p) != 0)
        return false;
    rest = s.substr(p.size());
    return true;
}

} // namespace

OptParser::OptParser(std::ostream& out)
    : m_out(out), m_desc("qvslicer options", 80, 40)
{
    // "eixt" is the program's own text.
    m_desc.add_options()
        ("version,V", "print version and eixt")
        ("config,C", po::value<std::string>()->default_value("./default.cfg"), "engine configuration file (INI)")
        ("die-hole-params", po::value<std::string>(), "die hole parameters: area,offset;area,offset...")
        ("plat-holes", po::value<std::string>(), "platform holes in mm: x,y,r;x,y,r...")
        ("material-name", po::value<std::string>(), "material name")
        ("small-thumb", po::value<std::string>(), "small thumbnail file")
        ("normal-thumb", po::value<std::string>(), "normal thumbnail file")
        ("model,M", po::value<std::vector<std::string>>(),
         "model: file:<path>[*type:<type>][*format:<format>][*name:<path>]; may be repeated")
        ("svg", po::value<std::string>(), "write an SVG slice file")
        ("jxs", po::value<std::string>(), "write a jxs print file")
        ("die-info", po::value<std::string>(), "write only the die information SVG")
        ("help", "print this option list");
    // Kept apart from m_desc so that --help, which prints m_desc alone, does not show it.
    m_hidden.add_options()(kStrayTokens, po::value<std::vector<std::string>>(), "");
}

void OptParser::fail(const std::string& message)
{
    m_out << message << std::endl;
    throw OptExit{-1};
}

void OptParser::set_default(opt_data_t& data)
{
    data.configFile = disk_file("./default.conf");
}

std::optional<int> OptParser::parse(const char* cmdFile, opt_data_t& data)
{
    // A null name becomes the empty path, which fails to open and is reported like any other.
    const std::string path = cmdFile ? cmdFile : "";
    std::error_code ec;
    std::ifstream in(path);
    // Opening a directory for reading can succeed on Linux, so it is refused by name. The
    // error-code form is used because this code stands outside the try block and must not throw
    // for a path it cannot examine.
    if (!in || std::filesystem::is_directory(path, ec)) {
        m_out << "can't open file " << path << std::endl;
        return -1;
    }
    // Read in blocks up to the bound: a pipe has no size to ask for.
    std::string text;
    char block[4096];
    // The last block is usually short: read then reports failure although gcount is above 0, and
    // the second condition keeps those bytes. The next read gets nothing and ends the loop.
    while (in.read(block, sizeof block) || in.gcount() > 0) {
        text.append(block, static_cast<size_t>(in.gcount()));
        // Tested after each block, so the text never grows more than one block past the bound,
        // even from an endless pipe.
        if (text.size() > kMaxCommandFileSize) {
            m_out << "command file too large: " << path << std::endl;
            return -1;
        }
    }
    // End of file also leaves the stream in a failed state, so only bad() tells a real read error
    // from the normal end.
    if (in.bad()) {
        m_out << "can't open file " << path << std::endl;
        return -1;
    }
    // Set only around the inner parse, where check_outputs counts the command file among the
    // inputs. It is cleared afterwards so that a later parse of argv does not compare against it.
    m_commandFile = path;
    // The first token is dropped as the program name, just like argv[0], so a command file must
    // begin with one: in "qvslicer --svg a.svg" parsing starts at --svg.
    std::optional<int> rc = parse(split_command_file(text), data);
    m_commandFile.clear();
    return rc;
}

std::optional<int> OptParser::parse(int argc, const char* const argv[], opt_data_t& data)
{
    std::vector<std::string> args;
    // A std::string must not be built from a null pointer, so a null entry becomes an empty token.
    for (int i = 0; i < argc; ++i)
        args.emplace_back(argv[i] ? argv[i] : "");
    return parse(args, data);
}

std::optional<int> OptParser::parse(const std::vector<std::string>& args, opt_data_t& data)
{
    try {
        po::options_description all;
        all.add(m_desc).add(m_hidden);
        // Tokens that are neither options nor values are collected and ignored.
        po::positional_options_description positional;
        // -1 sets no limit on how many stray tokens are taken.
        positional.add(kStrayTokens, -1);
        // With no arguments at all, begin() + 1 would lie past the end.
        const std::vector<std::string> tokens(args.empty() ? args.begin() : args.begin() + 1,
                                              args.end());
        po::variables_map vm;
        // Repeated --model values gather in one vector; a second use of a single-valued option
        // such as --svg throws and ends in the last handler below.
        po::store(po::command_line_parser(tokens).options(all).positional(positional).run(), vm);
        po::notify(vm);

        // Help and version are answered before data is touched and before the required options are
        // checked, so they work alone; help wins when both are given.
        if (vm.count("help")) {
            m_out << m_desc << std::endl;
            return 0;
        }
        if (vm.count("version")) {
            char version[32];
            std::snprintf(version, sizeof version, "%d.%d.%d", kVersionMajor, kVersionMinor,
                          kVersionPatch);
            // "vesion" is the program's own text; the parent may match it.
            m_out << "qvslicer vesion: " << version << std::endl;
            return 0;
        }
        set_default(data);
        // The option has a default value, so this lookup finds a string even when --config is not
        // given.
        data.configFile = disk_file(vm["config"].as<std::string>());
        if (vm.count("die-hole-params"))
            parse_dieHoleParams(vm["die-hole-params"].as<std::string>(), data.dieHoleParams);
        if (vm.count("plat-holes"))
            parse_platHoles(vm["plat-holes"].as<std::string>(), data.platHoles);
        if (vm.count("material-name"))
            data.materialName = vm["material-name"].as<std::string>();
        if (vm.count("small-thumb"))
            data.smallThumbFile = disk_file(vm["small-thumb"].as<std::string>());
        if (vm.count("normal-thumb"))
            data.normalThumbFile = disk_file(vm["normal-thumb"].as<std::string>());
        if (!vm.count("model"))
            fail("not specify any stl models.");
        for (const std::string& value : vm["model"].as<std::vector<std::string>>()) {
            // The entry is added first and filled in place, so a value that fails leaves its
            // unfinished model in data. The models keep their order on the command line.
            data.models.emplace_back();
            parse_model(value, data.models.back());
        }
        if (vm.count("svg"))
            data.svgFile = output_file(vm["svg"].as<std::string>());
        if (vm.count("jxs"))
            data.jxsFile = output_file(vm["jxs"].as<std::string>());
        if (vm.count("die-info"))
            data.dieInfoFile = output_file(vm["die-info"].as<std::string>());
        // Only the jxs output asks for the two thumbnails; --svg or --die-info alone does without
        // them.
        if (data.jxsFile && (!data.smallThumbFile || !data.normalThumbFile))
            fail("not specify thumbnail file.");
        if (!data.svgFile && !data.jxsFile && !data.dieInfoFile)
            fail("not specify any output.");
        // Must come after every file has been set, since it compares each output with all the
        // inputs.
        check_outputs(data);
        return std::nullopt;
    } catch (const OptExit& e) {
        // The message is already printed. Without this handler the last one would catch OptExit
        // too and add "unknown exception".
        return e.code;
    } catch (const po::unknown_option& e) {
        // Built here: the option library's own message substitutes %...%
        // placeholders again in the user's text, which never ends for a token
        // that holds one.
        m_out << "unrecognised option '" << e.get_option_name() << "'" << std::endl;
        return -1;
    } catch (...) {
        report_current_exception(m_out);
        return -1;
    }
}

// Collects the paths of all inputs, then tests each requested output against each of them. The
// comparison is by file and not by spelling, so "./a.stl" and a link to a.stl are both recognised
// as a.stl.
void OptParser::check_outputs(const opt_data_t& data)
{
    std::vector<std::string> inputs;
    auto add = [&inputs](const std::shared_ptr<IVirtualFile>& f) {
        // Files that were not given are null and have no path to compare.
        if (f)
            inputs.push_back(f->path());
    };
    add(data.configFile);
    add(data.smallThumbFile);
    add(data.normalThumbFile);
    for (const opt_model_t& m : data.models) {
        add(m.file);
        add(m.nameFile);
    }
    if (!m_commandFile.empty())
        inputs.push_back(m_commandFile);
    for (const auto& out : {data.svgFile, data.jxsFile, data.dieInfoFile}) {
        if (!out)
            continue;
        for (const std::string& in : inputs)
            if (same_file(out->path(), in))
                fail("output file is also an input: " + out->path());
    }
}

// Splits the value at each '*' and reads every part by its prefix, in any order:
// "file:a.stl*type:dental-die" sets the file and the type. A repeated key replaces the earlier
// one, and a key left out keeps what the model already holds. A path cannot contain '*', and a
// trailing '*' leaves an empty part, which is refused.
void OptParser::parse_model(const std::string& value, opt_model_t& model)
{
    std::vector<std::string> parts;
    boost::algorithm::split(parts, value, boost::algorithm::is_any_of("*"));
    for (const std::string& part : parts) {
        std::string rest;
        if (starts_with(part, "file:", rest))
            model.file = disk_file(rest);
        else if (starts_with(part, "type:", rest))
            model.type = parse_modelType(rest);
        else if (starts_with(part, "format:", rest))
            model.format = parse_modelFormat(rest);
        else if (starts_with(part, "name:", rest))
            model.nameFile = disk_file(rest);
        else
            fail("unrecognised model option: " + part);
    }
    // The loaders need a file: refuse the model here, naming the whole value.
    if (!model.file)
        fail("unrecognised model option: " + value);
}

// The match is exact, including case: "dental-die" is known, "Dental-Die" is refused.
obj_type_t OptParser::parse_modelType(const std::string& text)
{
    static const std::pair<const char*, obj_type_t> kTypes[] = {
        {"general", OBJ_TYPE_GENERAL},
        {"dental-die", OBJ_TYPE_DENTAL_DIE},
        {"post-support", OBJ_TYPE_POST_SUPPORT},
        {"post-support-tip", OBJ_TYPE_POST_SUPPORT_TIP},
        {"post-support-bottom", OBJ_TYPE_POST_SUPPORT_BOTTOM},
        {"make-hole", OBJ_TYPE_MAKE_HOLE},
    };
    for (const auto& t : kTypes)
        if (text == t.first)
            return t.second;
    // fail never returns, so the function needs no return value here.
    fail("unrecognised part type: " + text);
}

obj_format_type_t OptParser::parse_modelFormat(const std::string& text)
{
    static const std::pair<const char*, obj_format_type_t> kFormats[] = {
        {"stl", OBJ_FORMAT_STL},
        {"slc", OBJ_FORMAT_SLC},
        {"qvm", OBJ_FORMAT_QVM},
    };
    for (const auto& f : kFormats)
        if (text == f.first)
            return f.second;
    fail("unrecognised part format type: " + text);
}

// "10,20,3;-5,0,2.5;" adds two holes. Holes are appended as they are read, so those before a
// faulty item stay in the list when it is refused.
void OptParser::parse_platHoles(const std::string& value, std::vector<opt_plat_hole_t>& holes)
{
    for (const auto& fields : split_items(value)) {
        if (fields.size() != 3)
            fail("unrecognised platform hole option: " + value);
        // Only the number of fields is checked: a field without a number reads as 0, so "a,2,3"
        // gives 0, 2, 3.
        holes.push_back({read_atof(fields[0]), read_atof(fields[1]), read_atof(fields[2])});
    }
}

void OptParser::parse_dieHoleParams(const std::string& value,
                                    std::vector<opt_die_hole_param_t>& params)
{
    for (const auto& fields : split_items(value)) {
        // "4,0.5;9,1" gives two pairs, while "4;9,1" is refused at its first item, which has one
        // field.
        if (fields.size() != 2)
            fail("unrecognised die hole param option: " + value);
        params.push_back({read_atof(fields[0]), read_atof(fields[1])});
    }
}

} // namespace qvslicer
