#pragma once
// Reader of x3g files, the binary command stream of the s3g printer
// protocol, into the layer commands of the G-code reader. Only the queued
// extended point becomes a move; every other command is skipped by its
// known length, and the slicer's comments arrive as display messages.
#include <cstdint>
#include <string>
#include <vector>

#include "graph/GcodeTypes.h"

namespace graph {

class X3gParser {
public:
    using ProgressFunc = void (*)(int percent, void* user);

    X3gParser();

    // Appends to layers (the caller passes an empty vector). 0 on success;
    // -1 when the file does not open, cannot be read or holds a command
    // without a known length. A command cut off by the end of the file is
    // dropped and the load succeeds.
    int loadX3g(const std::string& path, std::vector<LayerCommand>& layers, ProgressFunc progress, void* user);

    // Text bound of display messages and build names.
    static constexpr int kMaxText = 64;

private:
    struct Cursor;
    enum class Step { Ok, Fail, End };

    Step parseCmd(Cursor& in, unsigned char code);
    Step parseQueuePoint(Cursor& in);
    Step parseSetExtruder(Cursor& in);
    Step parseShowMsg(Cursor& in);
    Step parseStartNotification(Cursor& in);
    Step parseToolCmd(Cursor& in);
    // Reads bytes until a zero byte or max bytes into text, which has room
    // for max + 1 and is always terminated.
    static void parseString(Cursor& in, char* text, int max);
    void onMessage(const char* text);

    float m_lastA = 0;  // mm of filament, extruder type 2
    float m_lastB = 0;  // extruder type 1
    float m_layerHeight = 0.2f;
    float m_ratio = 1.0f;
    int m_tool = 0;
    bool m_firstLayer = true;
    uint8_t m_model = 1;  // kept across loads
    std::vector<LayerCommand>* m_layers = nullptr;
    unsigned char m_lengths[256];
    unsigned char m_toolLengths[256];
};

} // namespace graph
