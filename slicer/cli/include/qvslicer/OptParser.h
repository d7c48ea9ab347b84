#pragma once
// The engine's command line and command file.
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include <boost/program_options/options_description.hpp>

#include "qvslicer/OptData.h"

namespace qvslicer {

class OptParser {
public:
    // Messages go to out (standard output in the program).
    explicit OptParser(std::ostream& out = std::cout);

    // Each parse answers nothing when the run goes on, or the exit code the
    // process must end with (0 after --help or --version, -1 after a failure,
    // whose message has then been printed). No exception leaves them.
    std::optional<int> parse(const char* cmdFile, opt_data_t& data);
    // argv[0] is the program name and is ignored.
    std::optional<int> parse(int argc, const char* const argv[], opt_data_t& data);
    std::optional<int> parse(const std::vector<std::string>& args, opt_data_t& data);

    void set_default(opt_data_t& data);

    // Value syntaxes; each failure prints its message and throws OptExit.
    void parse_model(const std::string& value, opt_model_t& model);
    obj_type_t parse_modelType(const std::string& text);
    obj_format_type_t parse_modelFormat(const std::string& text);
    void parse_platHoles(const std::string& value, std::vector<opt_plat_hole_t>& holes);
    void parse_dieHoleParams(const std::string& value, std::vector<opt_die_hole_param_t>& params);

    // Ends parsing with an exit code; caught inside parse.
    struct OptExit {
        int code;
    };

    const boost::program_options::options_description& options() const { return m_desc; }

private:
    [[noreturn]] void fail(const std::string& message);
    // Refuses an output that is the same file as one of the run's inputs.
    void check_outputs(const opt_data_t& data);

    std::ostream& m_out;
    boost::program_options::options_description m_desc;   // shown by --help
    boost::program_options::options_description m_hidden; // collects stray tokens
    std::string m_commandFile;  // while a command file is parsed
};

} // namespace qvslicer
