#pragma once
// Small stateless helpers: log lines with their source position, progress
// within a sub-range, layer arithmetic and text operations.
#include <string>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Vector3.h"
#include "support/ProgressCallback.h"
#include "support/SupportParam.h"

namespace support {

class SupportUtils {
public:
    // "[file, line]: " and the formatted message on standard output.
    static void printLog(const char* file, int line, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

    static void updateProgress(ProgressCallback callback, void* context, int start, int end,
                               float fraction);
    static int calcEndProcess(int start, int end, float fraction);
    static int mmToLayerCount(float length, float layerHeight);
    static float calcTipLength(const SupportStructureParam& param);
    static ClipperLib::IntPoint calcInterPoint(const ClipperLib::IntPoint& a, int la,
                                               const ClipperLib::IntPoint& b, int lb, int l);
    static qvmesh::AABB calcAABB(const std::vector<qvmesh::Vector3>& points,
                                 const qvmesh::Matrix4& matrix);

    // In place on a NUL-terminated buffer; each returns the buffer.
    static char* leftTrim(char* text);
    static char* rightTrim(char* text);
    static char* trim(char* text);
    // Spaces only (tabs stay).
    static void trim(std::string& text);
    static std::vector<std::string> split(const std::string& text, const std::string& delimiters);
    static std::string toUpper(const std::string& text);
    static std::string toLower(const std::string& text);
    static std::string getFileExt(const std::string& path);
    static std::string getFilePath(const std::string& path);
};

} // namespace support

#define SUPPORT_LOG(...) ::support::SupportUtils::printLog(__FILE__, __LINE__, __VA_ARGS__)
