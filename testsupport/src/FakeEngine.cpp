// Stand-in for qvslicer-dlp: reads its command file as the engine does and
// behaves as FAKE_ENGINE_MODE says. With FAKE_ENGINE_DUMP set it first writes
// its argument list (one per line), "PATH=" and the command file's tokens there.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Splits at blanks, tabs and newlines outside double quotes. Quotes are dropped and may sit inside
// a word, so `--svg "a b.svg" ""` gives three tokens, the last one empty. There is no escape
// character, and an unclosed quote runs to the end of the text.
std::vector<std::string> tokens(const std::string& text)
{
    std::vector<std::string> out;
    std::string cur;
    // any marks a token as begun even while cur is empty: "" then counts as a token, while a run
    // of blanks adds none.
    bool quoted = false, any = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t' || c == '\n')) {
            if (any)
                out.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any)
        out.push_back(cur);
    return out;
}

// Flushes each line because stdout into a pipe is block buffered; without it a reader would see
// nothing during "hang" and lose the line in "segv".
void progress(double v)
{
    std::printf("progress: %g\n", v);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    const char* modeEnv = std::getenv("FAKE_ENGINE_MODE");
    const std::string mode = modeEnv ? modeEnv : "normal";
    std::string text;
    if (argc > 1) {
        std::ifstream in(argv[1], std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::vector<std::string> toks = tokens(text);
    if (const char* dump = std::getenv("FAKE_ENGINE_DUMP")) {
        std::ofstream out(dump, std::ios::binary);
        for (int i = 0; i < argc; ++i)
            out << "ARG=" << argv[i] << '\n';
        const char* path = std::getenv("PATH");
        out << "PATH=" << (path ? path : "<unset>") << '\n';
        for (const std::string& t : toks)
            out << "TOK=" << t << '\n';
    }
    std::string output;
    // Writing the bound as i + 1 keeps toks[i + 1] in range and avoids unsigned wrap-around when
    // toks is empty. Token 0 is never taken as an option, and the last match wins.
    for (size_t i = 1; i + 1 < toks.size(); ++i)
        if (toks[i] == "--svg" || toks[i] == "--jxs")
            output = toks[i + 1];

    std::puts("Slice start!");
    if (mode == "exit1") {
        std::puts("fail to open file x");
        std::fflush(stdout);
        // The parent sees exit status 255, the low eight bits of -1.
        return -1;
    }
    if (mode == "segv") {
        progress(0.2);
        std::raise(SIGSEGV);
    }
    if (mode == "hang") {
        progress(0.1);
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    if (mode == "badprogress") {
        for (const char* l : {"progress: 0.5", "progress: abc", "progress: 0.25 : x",
                              "progress 0.9", "progress: inf", "progress: nan",
                              "progress: 3", "progress: -2"}) {
            std::puts(l);
            std::fflush(stdout);
        }
    }
    // 1024 bytes times 65536 lines. If stderr is a pipe nobody drains, fwrite blocks here and the
    // progress lines below never come.
    if (mode == "stderrflood") {
        std::string line(1023, 'e');
        line += '\n';
        for (int i = 0; i < 64 * 1024; ++i) // 64 MiB
            std::fwrite(line.data(), 1, line.size(), stderr);
    }
    if (mode == "normal" || mode == "stderrflood") {
        for (int i = 1; i <= 10; ++i)
            progress(i / 10.0);
        std::puts("Slice finished! 3ms");
    }
    // "badprogress" and unknown modes also get here and write the file, though without the finish
    // line.
    if (mode != "nooutput" && !output.empty()) {
        std::ofstream out(output, std::ios::binary);
        out << "<?xml version=\"1.0\"?><svg>fake " << mode << "</svg>";
    }
    std::fflush(stdout);
    // Let the reader take every line before the exit is seen.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    return 0;
}
