// Object interface of the mesh boolean kit, loaded at run time with dlopen.
//
// The kit hands out a boolean processor from its C entry "ivCreateBoolean".
// The processor owns one source object per input channel (0 and 1) and one
// result object; callers fill the sources, run Process and read the result.
// Every method is noexcept: no exception crosses the library boundary.
#pragma once

#include <cstdint>

namespace ivkit {

// One face of a kit object: its corner indices into the object's points.
struct IvFace
{
    const uint32_t* corners = nullptr;
    uint32_t count = 0;
};

// A polygon mesh owned by the kit (a source channel or the result).
class IIvObject
{
public:
    // Replaces the points; `points` holds `count` triples of floats (x, y, z).
    virtual bool SetPoints(const float* points, uint32_t count) noexcept = 0;
    // Drops the faces and announces how many will follow (a capacity hint).
    virtual bool SetNumFaces(uint32_t count) noexcept = 0;
    // Appends a face with `cornerCount` corners (at least three).
    virtual bool NewFace(uint32_t cornerCount, const uint32_t* corners) noexcept = 0;
    // Points owned by the object, valid until it is changed or destroyed.
    virtual bool GetPoints(const float** points, uint32_t* count) const noexcept = 0;
    virtual uint32_t GetNumFaces() const noexcept = 0;
    // Face `index`; false when the index is out of range.
    virtual bool GetFace(uint32_t index, IvFace* face) const noexcept = 0;

protected:
    ~IIvObject() = default; // owned by the processor, never deleted by callers
};

// Boolean modes understood by Process.
enum IvBooleanMode : int
{
    IV_UNION = 1,
    IV_INTERSECTION = 2,
    IV_DIFFERENCE = 3, // channel 0 minus channel 1
};

// One boolean processor; released with Destroy.
class IIvBoolean
{
public:
    // Source object of `channel`. The caller passes null for `object` and
    // fills the object it gets back; null is returned for an unknown channel.
    virtual IIvObject* AddSource(int channel, IIvObject* object) noexcept = 0;
    // Runs the operation on both channels; blocks until it is done.
    virtual bool Process(int mode, int pass) noexcept = 0;
    // Result of the last successful Process, or null.
    virtual IIvObject* GetResult() noexcept = 0;
    // Empties both channels and the result.
    virtual void Reset() noexcept = 0;
    // Releases the processor and everything it owns.
    virtual void Destroy() noexcept = 0;

protected:
    ~IIvBoolean() = default; // released through Destroy only
};

} // namespace ivkit

extern "C" {
// Entry points looked up with dlsym by these names.
typedef ivkit::IIvBoolean* (*IvCreateBooleanFn)();
typedef void (*Iv3dDoneFn)();

ivkit::IIvBoolean* ivCreateBoolean();
void iv3dDone();
}
