#pragma once
// The package the 3MF library reads, written by the package scan as it reads:
// one stored (uncompressed) zip archive of three parts in a temporary file
// that has no name, so nothing of it outlives the load, however the process
// ends. The model text goes to the file as it is made and is never held
// whole; the library reads it back from the file (path()), by the path of its
// descriptor. Where that path cannot be opened (no /proc), the file keeps a
// name of ours (".lumi-3mf-XXXXXX", locked while it is in use) until the
// writer goes; a later open removes such names that no running writer holds.
#include <QString>

#include <cstdint>
#include <string>

namespace graph {
namespace package3mf {

// The model part written stays below what a zip archive without its 64-bit
// records takes, the two small parts and the directory included.
constexpr uint64_t kMaxWrittenModelBytes = 0xFFFFFFFFull - (uint64_t(1) << 16);

class PackageWriter {
public:
    PackageWriter() = default;
    ~PackageWriter();
    PackageWriter(const PackageWriter&) = delete;
    PackageWriter& operator=(const PackageWriter&) = delete;

    // Makes the temporary in folder; false (with error()) when it cannot.
    bool open(const QString& folder);
    // The folder given to open.
    const QString& folder() const { return m_folder; }

    // Appends mesh objects to the model part; the first call writes the
    // part's head with unit, which is known before any mesh is read.
    bool appendMeshes(const std::string& unit, const std::string& text);
    // The model part's bytes so far.
    uint64_t modelBytes() const { return m_modelBytes; }

    // Ends the model part with rest (the components objects and the build,
    // up to the end of the model), then writes the two small parts and the
    // archive's directory.
    bool finish(const std::string& unit, const std::string& rest);

    // The size of the finished archive.
    uint64_t size() const { return m_size; }
    // A path that opens the file while the writer holds it open.
    QString path() const;

    // Why open, appendMeshes or finish failed, for the log: what failed and
    // the system's word.
    const QString& error() const { return m_error; }
    // The system's word alone ("No space left on device").
    const QString& cause() const { return m_cause; }
    // Whether the failure was the model reaching kMaxWrittenModelBytes.
    bool tooLarge() const { return m_tooLarge; }

    // Where the descriptors of this process are opened by path ("/proc/self/fd");
    // a test gives a folder that does not exist to stand for a system without /proc.
    static void setDescriptorFolder(const QString& folder);

private:
    // The unit, the namespace and the resources element that begin the model.
    static std::string head(const std::string& unit);

    bool write(const void* data, size_t bytes);
    bool fail(const char* what);
    QString descriptorPath() const;
    bool descriptorOpens() const;
    bool makeNamed(const QByteArray& dir);

    int m_fd = -1;
    QString m_folder;
    QByteArray m_name; // of a file that keeps its name while it is read; empty for none
    bool m_tooLarge = false;
    bool m_headWritten = false;
    uint64_t m_modelBytes = 0;
    uint64_t m_size = 0; // of the finished archive; 0 before
    unsigned long m_crc = 0;
    QString m_error;
    QString m_cause;
};

} // namespace package3mf
} // namespace graph
