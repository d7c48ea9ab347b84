/*
 * Feeds short INI texts through Boost's reader and checks what the configuration getters make of
 * each value: the parsed result, the caller's default or an exception. Most tests are tables of
 * text and expected result, with the text printed on a mismatch so that the failing row can be
 * found. The later tests cover the cut at the hash sign and the bracketed number lists, both
 * reading them and writing them back as text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include <boost/property_tree/ini_parser.hpp>

#include "qvslicer/ConfigParser.h"
#include "qvslicer/ConfigValue.h"

using namespace qvslicer;

namespace {

// Values pass through the real read_ini, which trims the blanks around them, so the getters see
// what a configuration file would give them. Malformed INI text throws and fails the test.
config_tree_t tree(const std::string& ini)
{
    std::istringstream in(ini);
    config_tree_t pt;
    boost::property_tree::ini_parser::read_ini(in, pt);
    return pt;
}

} // namespace

TEST(ConfigValueTest, FloatValues)
{
    struct Case { const char* text; float expect; };
    const float def = 0.18f;
    // The default 0.18 differs from every parsed result here, so a fallback can't pass for a
    // successful parse. One bad trailing character rejects the whole number: "0.05mm" gives 0.18,
    // not 0.05. Only a hash starts a comment, hence "7 ; note" falls back too.
    const Case cases[] = {
        {"0.05 # thin layers", 0.05f}, {"0.05mm", def}, {"1", 1.0f}, {"-2.5e-1", -0.25f},
        {"+.5", 0.5f}, {"5.", 5.0f}, {"", def}, {"abc", def}, {"1,5", def}, {"+-1", def},
        {"0x10", def}, {"1e", def}, {"inf", std::numeric_limits<float>::infinity()},
        {"-inf", -std::numeric_limits<float>::infinity()},
        {"nan", def}, {"-nan", def}, // NaN takes the default
        {"0.2;x", def}, {"7 ; note", def},
    };
    for (const Case& c : cases) {
        const auto pt = tree(std::string("[s]\nv = ") + c.text + "\n");
        // Exact comparison also guards the NaN rows: a NaN that slipped through equals nothing,
        // not even itself, and would fail here.
        EXPECT_EQ(get_config_value(pt, "s.v", def), c.expect) << c.text;
    }
    EXPECT_EQ(get_config_value(tree("[s]\n"), "s.v", def), def);
}

TEST(ConfigValueTest, IntValues)
{
    struct Case { const char* text; int32_t expect; };
    // The two large values lie one step outside the int32_t range at either end. They must give
    // the default 9 instead of wrapping or being clamped.
    const Case cases[] = {
        {"40", 40}, {"-5", -5}, {"+7", 7}, {"2147483647", 2147483647},
        {"2147483648", 9}, {"-2147483649", 9}, {"1.5", 9}, {"12a", 9}, {"", 9}, {"+-3", 9},
        {"30 # degrees", 30},
    };
    for (const Case& c : cases) {
        const auto pt = tree(std::string("[s]\nv = ") + c.text + "\n");
        EXPECT_EQ(get_config_value(pt, "s.v", int32_t(9)), c.expect) << c.text;
    }
}

TEST(ConfigValueTest, BoolAndNamedValues)
{
    struct Case { const char* text; bool def; bool expect; };
    // An empty value, or one with only a comment, keeps the default. Other text is true or false
    // by itself: "trueish" counts as true, while "1" and "TRUE" are false even with a default of
    // true.
    const Case cases[] = {
        {"true", false, true}, {"trueish", false, true}, {"false", true, false},
        {"0", true, false}, {"1", true, false}, {"", true, true}, {"", false, false},
        {"TRUE", true, false}, {"# only comment", true, true},
    };
    for (const Case& c : cases) {
        const auto pt = tree(std::string("[s]\nv = ") + c.text + "\n");
        EXPECT_EQ(get_config_value(pt, "s.v", c.def), c.expect) << c.text;
    }

    ConfigParser parser; // fills the name tables
    const auto pt = tree("printMode = Mixed\n[a]\nm = clip\nc = blue\nd = white\n");
    EXPECT_EQ(get_config_value(pt, "printMode", g_printModes, PRINT_MODE_DLP_BASE),
              PRINT_MODE_DLP_BASE);
    EXPECT_EQ(get_config_value(pt, "a.m", g_printModes, PRINT_MODE_DLP_BASE), PRINT_MODE_CLIP);
    // The colour lookup takes no default from the caller: the unknown "blue" and a missing key
    // both end as "red".
    EXPECT_EQ(get_config_value(pt, "a.c", g_svgColors), "red");
    EXPECT_EQ(get_config_value(pt, "a.d", g_svgColors), "white");
    EXPECT_EQ(get_config_value(pt, "a.missing", g_svgColors), "red");
    EXPECT_EQ(get_config_value(pt, "a.missing", ""), "");
    EXPECT_EQ(get_config_value(pt, "a.m", "x"), "clip");
}

TEST(ConfigValueTest, GetConfigStringCutsAtHash)
{
    // The hash cuts with or without a blank before it, and the blanks left in front of it go as
    // well: "a; b  # c" becomes "a; b". The semicolon stays, since lists need it as a separator.
    const auto pt = tree("[s]\nv = a; b  # c\nw = x#y\n");
    EXPECT_EQ(get_config_string(pt, "s.v"), "a; b");
    EXPECT_EQ(get_config_string(pt, "s.w"), "x");
    EXPECT_THROW(get_config_string(pt, "s.none"), boost::property_tree::ptree_error);
    EXPECT_EQ(trim_string_copy(" \t a b \r\n"), "a b");
}

TEST(ConfigValueTest, PairAndTripleLists)
{
    const config_pair_list_t defPairs{{9, 9}};
    struct Case { const char* text; config_pair_list_t expect; };
    // An empty list is a valid value and stays empty, whereas a single malformed entry discards
    // the whole list for the default, even if the entries before it were fine, as in "[2.5,80;]".
    const Case cases[] = {
        {"[ 2.5 , 80 ; 2 , 60 ]", {{2.5f, 80}, {2, 60}}},
        {"[]", {}},
        {"[  ]", {}},
        {"[2.5,80;]", defPairs},
        {"2.5,80", defPairs},
        {"[2.5,80", defPairs},
        {"[1,2,3]", defPairs},
        {"[1,x]", defPairs},
        {"[1,nan]", defPairs}, // a NaN anywhere gives the default list
        {"[1,2] # comment", {{1, 2}}},
    };
    for (const Case& c : cases) {
        const auto pt = tree(std::string("[s]\nv = ") + c.text + "\n");
        EXPECT_EQ(get_config_value(pt, "s.v", defPairs), c.expect) << c.text;
    }
    const config_triple_list_t defTriples{{1, 1, 1}};
    const auto pt = tree("[s]\na = [0,5,0; 1,2,3]\nb = [1,2]\nc = [1,2,3;;4,5,6]\n");
    EXPECT_EQ(get_config_value(pt, "s.a", defTriples),
              (config_triple_list_t{{0, 5, 0}, {1, 2, 3}}));
    EXPECT_EQ(get_config_value(pt, "s.b", defTriples), defTriples);
    EXPECT_EQ(get_config_value(pt, "s.c", defTriples), defTriples);
}

TEST(ConfigValueTest, ListWriterUsesNineDigits)
{
    std::ostringstream out;
    out << config_pair_list_t{{2.0f, 0.1f}, {655.34f, 1e-5f}} << ' ' << config_pair_list_t{}
        << ' ' << config_triple_list_t{{1.0f, std::numeric_limits<float>::infinity(), 1234567890.0f}};
    // Nine significant digits are enough to tell any two floats apart, so a written list can be
    // read back without loss. The price is visible rounding, such as 0.1f appearing as
    // 0.100000001.
    EXPECT_EQ(out.str(), "[2,0.100000001;655.340027,9.99999975e-06] [] [1,inf,1.23456794e+09]");
    EXPECT_EQ(format_list_number(std::nanf("")), "nan");
}
